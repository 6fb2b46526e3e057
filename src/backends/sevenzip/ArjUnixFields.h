#pragma once
// What the file headers of an arj archive made on Unix keep beside what the
// plug-in reads of them. There the modification time is a Unix time, not a
// DOS one (the plug-in reads it as DOS: a file of 2100 lists as of 2102,
// most times as none), the access mode is the file's Unix mode, and a hard
// link is a header of file type 6 without data whose Unix extended header
// ('U') names the file it links to. This walks the headers as the plug-in
// does, from the archive's own header to the one of size 0 that ends it,
// and gives these fields for each file header, in order, with whether the
// entry is one part of a file that a multi-volume set splits.
//
// Contract: plain function on the reader's thread; nothing thrown; the walk
// ends at the first header it cannot read (`ended` stays false). `device`
// is a readable random-access device over the archive, which begins at its
// first byte; its position is left wherever the reads end. Bounded: each
// header is read once, basic headers up to 2,600 bytes.
#include <QByteArray>
#include <QIODevice>
#include <QVector>

struct CArjUnixFields
{
    bool unixHost = false;  // made on Unix: the fields below hold
    bool folder = false;    // file type 3
    // The entry's data runs on into the next volume of a set, or on from
    // the one before (its flags say so): this file holds only a part of it.
    bool otherVolume = false;
    qint64 modified = 0;    // seconds since 1970 (UTC)
    quint32 mode = 0;       // the permission bits (07777)
    // The name bytes of the file this entry links to, as its header names
    // it; empty: no hard link.
    QByteArray hardLinkTo;
    QByteArray name;        // the entry's own name bytes
};

struct CArjHeaders
{
    QVector<CArjUnixFields> entries;
    bool ended = false;     // the walk reached the header of size 0
};

CArjHeaders ReadArjHeaders(QIODevice& device);

// Where an arj archive whose first bytes are no arj header begins (the
// program of a self-extracting archive before it, or bytes put in): its
// main header, the first basic header within the first kMostArjFront bytes
// whose CRC-32 checks and whose file type is the archive's own, as arj
// finds it. -1 where none is found, or where the archive begins at byte 0.
// Reads at most kMostArjFront bytes plus one header.
constexpr qint64 kMostArjFront = qint64(1) << 22;
qint64 ArjArchiveStart(QIODevice& device);
