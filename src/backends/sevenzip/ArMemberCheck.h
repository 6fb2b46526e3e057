#pragma once
// Our own walk of the member headers of an ar archive (a Debian package is
// one). ar keeps no list of its members and no check of their data; each
// member is framed by a 60-byte header of fixed layout (name 16, date 12,
// owner 6, group 6, mode 8, size 10, the two bytes "`\n"), at an even
// offset, its data padded to an even length. The plug-in goes from header
// to header by the size fields and stops at the first one it cannot read:
// a damaged size sends it into a member's data (or past the end), and
// every member after it is lost, often without a word.
//
// The walk takes a header for sound where its layout holds (the end bytes,
// digits where numbers stand) and its size leads to the next sound header,
// or to the end of the file. Where one does not, it looks for the next
// header as the format places it: at the next even offset after the
// damaged header where a sound header stands (in a Debian package, one of
// its members: "debian-binary", "control.tar*", "data.tar*", or a
// signature "_gpg*"). The damaged header is then mended for the plug-in:
// its size is what lies between it and that header, its other numeric
// fields and end bytes as the layout wants them; its member is named as
// damaged, its data still written. A name field holds the name padded with
// spaces (a GNU name closed by "/"): where something else stands after the
// name, the header is damaged, and the plug-in reads the name without it.
// Where the size of a header that is
// otherwise sound leads short of that header, to bytes that are no header,
// the member's data tells which of the two is damaged where it ends by its
// own framing (MemberDataEnd.h): where it ends within the size (and what
// follows the size is not zeros a tar may be padded with), the size holds,
// and the bytes after the member (`leftOut`) are left out of what the
// plug-in reads; the member is named either way. Where no header follows, the walk ends:
// a size that runs past the end of the file cuts the last member, which is
// read as far as the file goes.
//
// Contract: plain function on the reader's thread; nothing thrown (a failed
// read ends the walk). `device` is a readable random-access device over the
// archive; its position is left wherever the reads end. Bounded by the size
// of the device: each header is read once, and the search for the next one
// reads the bytes after a damaged header once; a member whose size leads
// short of the next header has its data read (a compressed one decoded)
// once more.
#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QPair>
#include <QVector>

#include <cstdint>

struct CArScan
{
    bool isAr = false;          // the file begins with the ar magic
    // The first member is a Debian package's version member
    // ("debian-binary"), which the plug-in leaves out of a package it
    // lists as one: then `damaged` holds one member more than its list.
    bool deb = false;
    // The members' damage, in the order they stand (after the mends):
    // whether each member's header was damaged.
    QVector<bool> damaged;
    // Headers mended: where the 60 bytes lie, and the bytes.
    QList<QPair<qint64, QByteArray>> mends;
    // Bytes after a member that belong to no member (where, how many): left
    // out of what the plug-in reads.
    QList<QPair<qint64, qint64>> leftOut;
    // The members (indexes into `damaged`) whose size frames their data
    // whole, with such bytes after them.
    QList<int> bytesAfter;
    // The last member whose header is whole runs past the end of the file.
    bool lastMemberCut = false;
    // Members whose time, a number of seconds the format holds, is later
    // than the plug-in reads (it refuses the archive): the member (an index
    // into `damaged`) and its time. Their headers are given to the plug-in
    // (in `mends`) without it; their headers are not damaged.
    QList<QPair<int, qint64>> laterTimes;
};

CArScan ScanAr(QIODevice& device);

// The Unix mode a member is written with, of the mode its header holds. A
// member holds a file's bytes: no writer stores a link, a folder or a device
// in it, and ar itself writes every member back as a file. The mode gives
// the permissions; the file type the field also holds is not read (a
// damaged one would make a link of the member's data).
std::uint32_t ArMemberMode(std::uint64_t stored);
