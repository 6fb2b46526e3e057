#pragma once
// Helpers for the volume and block-stream tests: drive a block writer the way
// the archive writer does (a full volume is closed, the next one started, and
// the rest written again), and make test data.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSharedPointer>
#include <QStringList>

#include <gtest/gtest.h>

#include "zqformat/BaseStorage.h"
#include "zqformat/ZqBasicPointer.h"
#include "zqformat/ZqBlockW.h"
#include "zqformat/ZqLZMABlockW.h"
#include "support/TestFiles.h"

namespace volkit {

using TestFiles::RandomBytes;

inline QByteArray TextBytes(int n, quint32 seed)
{
    static const char* words[] = {"archive", "volume", "block", "stream", "catalog", "zq", "data", "pointer",
                                  "LZMA", "stored", "checksum", "tail", "header", "the", "a", "of"};
    QRandomGenerator rng(seed);
    QByteArray b;
    b.reserve(n + 16);
    while (b.size() < n) {
        b += words[rng.bounded(16)];
        b += rng.bounded(9) == 0 ? '\n' : ' ';
    }
    b.truncate(n);
    return b;
}

// Starts the next volume after -19, as the archive writer does.
inline bool NextVolume(const IBaseStorageWPtr& s)
{
    if (s->GetErrorCode() != -19)
        return false;
    int r = s->CloseVolume();
    if (r == -18) {
        s->SetFPM(1);
        r = s->CloseVolume();
    }
    if (r != 0)
        return false;
    return s->CreateVolume(QString(), s->GetCurVolNum() + 1) == 0;
}

// Writes all of data, starting new volumes as needed; pieces of at most
// `piece` bytes. False on any failure.
inline bool WriteAll(CZqBlockW& w, const IBaseStorageWPtr& s, const QByteArray& data, int piece = 1 << 30)
{
    qint64 done = 0;
    int stuck = 0;
    while (done < data.size()) {
        const qint64 n = qMin<qint64>(piece, data.size() - done);
        const qint64 r = w.write(data.constData() + done, n);
        if (r < 0)
            return false;
        done += r;
        if (r < n) {
            if (!NextVolume(s) || ++stuck > 100000)
                return false;
        }
    }
    return true;
}

inline bool CloseAll(CZqBlockW& w, const IBaseStorageWPtr& s)
{
    for (int i = 0; i < 100000; ++i) {
        const int r = w.close(nullptr, 0);
        if (r == 0)
            return true;
        if (r != -19 || !NextVolume(s))
            return false;
    }
    return false;
}

inline QStringList Files(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files, QDir::Name);
}

inline QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// An item written through the block writer: its bytes and where they went.
struct Item
{
    QByteArray data;
    CZqBasicPointer ptr;
};

// The room reserved for the catalog after volume 1's header.
const int kCatalogRoom = 4096;

// A block writer on `s`: stored blocks for a negative level, else LZMA of
// that level.
inline QSharedPointer<CZqBlockW> MakeWriter(const IBaseStorageWPtr& s, int level)
{
    if (level < 0)
        return QSharedPointer<CZqBlockW>(new CZqPlainBlockW(s, 3000));
    return QSharedPointer<CZqBlockW>(new CZqLZMABlockW(s, 4096, 65536, level));
}

// One round trip through volume files: the block level (negative: stored)
// and how many volumes the archive spreads over.
struct RoundTripCase
{
    int level;
    int volumes;
};

} // namespace volkit
