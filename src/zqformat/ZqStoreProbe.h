#pragma once
// Judges by content whether a file is worth compressing: samples from its
// start and its middle are measured (byte entropy, then a fast LZMA pass on
// samples whose bytes look random). Content that does not shrink (media,
// compressed or encrypted data, whatever its name) is better stored: LZMA
// cannot store, and decoding such a stream is many times slower than
// copying it.
//
// Contract: any thread; blocks on reading the file; never throws. A file
// that cannot be read counts as compressible (the writer then reports the
// read failure itself).
#include <QString>
#include <QtGlobal>

class CZqStoreProbe
{
public:
    // Files smaller than this are not probed: their LZMA stream costs next
    // to nothing even when it does not shrink.
    static const qint64 MinSize = 64 * 1024;
    // Bytes of each sample.
    static const int SampleSize = 64 * 1024;

    // True when the samples of the file at path (size bytes long) do not
    // shrink; false for small, unreadable or compressible files.
    static bool IsIncompressible(const QString& path, qint64 size);
    // True when len bytes of data would not shrink by compression.
    static bool IsIncompressible(const char* data, qint64 len);
};
