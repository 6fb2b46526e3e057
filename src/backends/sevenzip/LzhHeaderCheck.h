#pragma once
// Our own look at the file headers of an lzh archive that the plug-in
// opened. Every header carries a check of its own (a byte sum of the base
// header at levels 0 and 1, a CRC-16 of the whole header at level 2), and
// the plug-in checks none of them: a damaged size, method, CRC field or
// name is read as it stands. This walks the headers as the plug-in does,
// one after the other up to the zero byte that ends the archive, and tells
// which of them fail their check (and which of those give a name that a
// sound header also gives: their entries are left out). Where a header that fails its check is
// of a stored entry whose packed size leads nowhere while its original size
// leads to the next sound header (or the archive's end), the walk goes on
// there, and the packed size is given for the plug-in to read instead. A
// level-2 header holds a chain of extension headers, each with the size of
// the next, that ends (size 0) where the header ends; the plug-in reads the
// header by the chain alone and refuses an archive where a size in it is
// damaged. Such a header fails its check; the chain is given to the plug-in
// ended where it breaks, without the header's bytes after that. It
// also reads each entry's name as the header means it.
//
// Contract: plain function on the reader's thread; nothing thrown (a failed
// read of the device ends the walk). `device` is a readable random-access
// device over the archive; its position is left wherever the reads end.
// Bounded: each header is read once, at most kMaxLzhHeaderSize bytes of it
// (one whose chain of extension headers breaks once more, as far as its
// chain goes, within as many bytes).
#include "backends/sevenzip/LzhNames.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

constexpr int kMaxLzhHeaderSize = 1 << 16;

struct CLzhHeaderCheck
{
    // Whether each header found, in order, passed its check.
    QVector<bool> sound;
    // The name each header that could be read gives its entry, in order
    // (LzhNames.h).
    QVector<CLzhName> names;
    // Every header is sound and the walk met no zero byte where the next
    // header's size would stand, which ends an archive: it was cut after an
    // entry. (Where a header failed, the walk may have gone astray by it, and
    // a missing zero byte says nothing more.)
    bool cut = false;
    // Of the headers that failed their check, those whose entry is left
    // out, in order (false for the others): a failed header's name cannot
    // be trusted, and where a sound header gives the same name, the sound
    // one's entry is the one written.
    QVector<bool> leftOut;
    // Sizes mended: where they lie, and the bytes (a packed size's four;
    // two for a size in a level-2 header's chain of extension headers).
    QList<QPair<qint64, QByteArray>> sizeMends;
    // Bytes of level-2 headers whose chain of extension headers breaks
    // (where, how many): those after the size that breaks it, which is
    // mended to end the chain there. The plug-in reads an entry's data
    // right after the chain; it is to read them without these bytes.
    QList<QPair<qint64, qint64>> bytesLeftOut;
};

// The walk begins at `start`, where the archive's first header stands.
CLzhHeaderCheck CheckLzhHeaders(QIODevice& device, qint64 start = 0);

// Where an lzh archive whose first header does not read begins: the first
// header within the first kMostLzhFront bytes that reads whole, of a
// method the format has, with its own check passed (LzhHeaderCheck above).
// The bytes before it are either a program that unpacks the archive (a
// self-extracting one, which begins as an executable does) or what is left
// of a damaged first header and its entry, lost (`headerLost`): random
// bytes put in front cannot be told from the latter. `at` is -1 where no
// such header is found. Reads at most kMostLzhFront bytes plus one header
// for each of at most kMostLzhStartTries method ids (a hostile front full of
// them would otherwise have a header of up to 64 KiB read at every one).
constexpr qint64 kMostLzhFront = qint64(1) << 22;
constexpr int kMostLzhStartTries = 64;
struct CLzhArchiveStart
{
    qint64 at = -1;
    bool headerLost = false;
    // The lost entry's name, where its header at the file's start still
    // reads and leads to `at`; empty otherwise.
    QString lostName;
};
CLzhArchiveStart LzhArchiveStart(QIODevice& device);

// The CRC-16 that lzh archives use (reflected polynomial 0xA001, start 0).
quint16 LzhCrc16(const QByteArray& data);
