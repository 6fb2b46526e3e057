#pragma once
// The own name and size of a sparse file of a pax archive. Such a file is
// stored under a stand-in name ("./GNUSparseFile.1234/name") with its data
// packed; its extended header holds its name and full size
// (GNU.sparse.name, and GNU.sparse.realsize or GNU.sparse.size), which the
// plug-in passes on as the item's comment, one "key=value" record a line.
//
// Contract: plain function, any thread; nothing thrown.
#include <QString>

struct CPaxSparseInfo
{
    QString name;      // empty when the records hold none
    qint64 size = -1;  // -1 when the records hold none
};

// True when `comment` holds the records of a sparse file; `info` gets what
// they say of it.
bool ReadPaxSparseInfo(const QString& comment, CPaxSparseInfo& info);
