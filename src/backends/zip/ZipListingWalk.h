#pragma once
// CZipListingWalk: the entries of a plain, sound ZIP archive read straight
// from its central directory for a listing, without the plug-in's open and
// its entries: the listing of a large archive then holds only what it
// prints. The directory and the local headers are read through windows, in
// the order they lie in, never whole.
//
// The walk takes only archives whose every entry it reads exactly as the
// plug-in and the open's own checks would: one file whose end record ends
// it, whose entries lie one right after another from its first byte up to
// the directory, every local header agreeing with its record (name,
// flags, method, CRC and sizes, or a data descriptor that gives them),
// made on a DOS or Unix system, with no extra fields but the Zip64, Unix
// owner and extended-timestamp ones, no encryption but the traditional
// one, and a folder flag that its name and its attributes agree on. Any
// other archive is left to the plug-in, which reads and checks it as
// before.
//
// Contract: plain functions on the calling thread over a readable
// random-access device; nothing thrown. A failed or short read ends the
// walk as a doubt.
#include <QDateTime>
#include <QIODevice>

#include <functional>

namespace ZipListingWalk {

// One entry as the listing takes it. `name` points into a window of the
// directory and is valid during the call only.
struct CEntry
{
    const char* name = nullptr;
    int nameSize = 0;
    // The high byte of "version made by".
    int host = 0;
    quint64 size = 0;
    quint64 packedSize = 0;
    quint32 crc = 0;
    quint32 externalAttributes = 0;
    bool dir = false;
    bool encrypted = false;
    QDateTime modified;
};

// Calls take(entry) for each entry in directory order. True when every
// entry was taken and the archive is one the walk lists (above); false at
// the first doubt, after which take is not called again (the entries taken
// so far are then no listing).
bool Walk(QIODevice& device, const std::function<void(const CEntry&)>& take);

} // namespace ZipListingWalk
