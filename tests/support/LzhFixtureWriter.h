#pragma once
// CLzhFixtureWriter: writes small lzh archives for tests, byte by byte, with
// headers of level 0, 1 or 2 as the archivers of that format write them:
// names as raw bytes (any code page, "\" or "/" between folders), a level-2
// folder extension with 0xFF separators, the UTF-16 name extensions (0x44
// file, 0x45 folder) beside the byte names, and a Unix mode (the Unix area
// of a level-0 header, extension 0x50 at levels 1 and 2), so that symbolic
// links can be written in their "name|target" form. Data is stored as it
// is ("-lh0-", or "-lhd-" for folders and links); the archive ends with its
// zero byte.
//
// Contract: pure byte work; any thread; never throws.
#include <QByteArray>
#include <QList>
#include <QString>

struct CLzhFixtureEntry
{
    int level = 2;
    QByteArray name;          // the base header's name (levels 0, 1) or the file extension's (level 2)
    QByteArray folder;        // level 2: the folder extension, 0xFF after each folder; empty: none
    QString name16;           // level 2: the UTF-16 file name extension; null: none
    QString folder16;         // level 2: the UTF-16 folder extension, U+FFFF after each folder; null: none
    QByteArray data;
    quint32 mode = 0;         // the Unix mode; 0: none kept
    QByteArray method = "-lh0-";
};

class CLzhFixtureWriter
{
public:
    static QByteArray Build(const QList<CLzhFixtureEntry>& entries);
    // A symbolic link of Unix archivers: no data, its text after "|" in its name.
    static CLzhFixtureEntry Link(int level, const QByteArray& nameAndTarget);
};
