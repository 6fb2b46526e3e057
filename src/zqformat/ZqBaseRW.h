#pragma once
// The two byte-stream contracts of the Zq format. Records serialise into an
// IZqBaseW and deserialise from an IZqBaseR; block streams implement both on
// top of a storage, storages on top of volume files.
//
// Contract shared by every implementation:
// - Used by one thread at a time (the worker that packs or unpacks); no locks.
// - Calls block on file I/O.
// - A read or write returns the number of bytes transferred; a negative value
//   is a result code (as a rule -1). Deep failures may also be thrown with
//   Throwex; the pack and unpack drivers catch them.
#include <QSharedPointer>
#include <QtGlobal>

class IZqBaseR
{
public:
    virtual ~IZqBaseR() = default;

    // Copies up to len bytes to dst. Returns the count, or a negative result
    // code. A volume reader goes on in the next volume by itself when the data
    // area of the current one is used up.
    virtual qint64 read(char* dst, qint64 len) = 0;
    // Bytes that can be read now without further work (block stream: decoded
    // bytes left in the current block; volume: data bytes left in it).
    virtual qint64 capacity() const = 0;
    // End of use. Readers ignore the arguments and return 0.
    virtual int close(char* data, int len) = 0;
    // The bytes the next read would begin with, where they lie in memory
    // already: a pointer to them, their count in avail. Null (avail 0) when
    // the stream shows none; the caller then reads. Records decode their
    // small fields in place this way, with a call per field rather than one
    // per byte, and take what they used with skip().
    virtual const char* peek(qint64& avail)
    {
        avail = 0;
        return nullptr;
    }
    // Takes n of the bytes the last peek showed (0 <= n <= its avail, no
    // read between the two).
    virtual void skip(qint64 n) { Q_UNUSED(n); }
};

class IZqBaseW
{
public:
    virtual ~IZqBaseW() = default;

    // Takes up to len bytes. Returns the count taken: fewer than len when the
    // storage is full (see IBaseStorageW::GetErrorCode), or a negative code.
    virtual qint64 write(const char* data, qint64 len) = 0;
    // Bytes that can be taken now without starting new work.
    virtual qint64 capacity() const = 0;
    // Writes data first when it is given (not null, len not 0), then writes
    // out everything pending. 0 (or a count where the implementation says so)
    // on success, a negative result code on failure.
    virtual int close(const char* data, int len) = 0;
};

typedef QSharedPointer<IZqBaseR> IZqBaseRPtr;
typedef QSharedPointer<IZqBaseW> IZqBaseWPtr;
