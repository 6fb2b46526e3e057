#pragma once
// The name the new-archive dialog proposes for the selected rows of a folder
// view: one file gives its name without the last suffix (report.final.txt
// gives report.final), a folder or a name starting with "." is kept whole,
// and several rows give the name of the folder that holds them, unless
// that folder is a root, where the first row's name is used as for one.
//
// Contract: pure function of the listing entries given; any thread; never
// throws. An empty selection gives an empty name.
#include <QList>
#include <QString>

struct SelectedEntry
{
    QString folder; // the folder holding the entry, as the listing has it
    QString name;
    bool isFolder = false;
};

QString DefaultArchiveName(const QList<SelectedEntry>& entries);
