// Fuzz target: the ZIP entry reader over the libzip bridge. The input is the
// whole archive file; every entry is opened with the password "pw" and read
// to its end (at most kMaxEntry bytes of each, so that a small input of
// enormous content stays a quick input).
// Oracles: an entry that reads to its end without an error (every check
// passed) holds the content of the seed archives (FuzzKit::Pattern) and the
// CRC-32 that the directory names (but for AE-2 entries, which carry none).
#include <cstddef>
#include <cstdint>

#include <QFile>

#include <zlib.h>

#include "backends/zip/ZipEntryReader.h"
#include "backends/zip/ZipIo.h"
#include "backends/zip/ZipWTools.h"
#include "fuzzkit/FuzzKit.h"

namespace {
constexpr qint64 kMaxEntry = qint64(4) << 20;
constexpr int kMaxEntries = 64;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t len)
{
    FuzzKit::Init();
    const QString path = FuzzKit::Scratch() + "/entry.zip";
    if (!FuzzKit::WriteFile(path, QByteArray(reinterpret_cast<const char*>(bytes), int(len))))
        FuzzKit::Fail("cannot write the input");

    CZipReadImpl impl;
    if (impl.Open(path) != 0)
        return 0;
    CZipCentralDir dir;
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            dir.Load(file);
    }
    zip_t* zip = impl.Handle();
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    QByteArray chunk(64 * 1024, '\0');
    for (zip_int64_t i = 0; i < count && i < kMaxEntries; ++i)
    {
        CZipEntryReader entry(zip, impl.Io(), dir);
        if (entry.Open(zip_uint64_t(i), QByteArrayLiteral("pw")) != 0)
            continue;
        zip_stat_t st;
        zip_stat_init(&st);
        const bool stat = zip_stat_index(zip, zip_uint64_t(i), 0, &st) == 0;
        qint64 total = 0;
        uLong crc = crc32(0, nullptr, 0);
        bool pattern = true;
        qint64 n = 0;
        while ((n = entry.Read(chunk.data(), chunk.size())) > 0 && total < kMaxEntry)
        {
            if (n > chunk.size())
                FuzzKit::Fail("a read longer than asked");
            pattern = pattern && FuzzKit::IsPattern(chunk.constData(), n, total);
            crc = crc32(crc, reinterpret_cast<const Bytef*>(chunk.constData()), uInt(n));
            total += n;
        }
        if (n == 0)
        {
            if (!pattern)
                FuzzKit::Fail("an entry read to its end with content that was never written");
            // An AE-2 entry's CRC field means nothing (its writers leave it 0);
            // its authentication code was checked instead.
            CZipAesField aes;
            const bool ae2 = i < dir.Records().size() && ZipReadAesField(dir.Record(int(i)), dir.End(), aes)
                             && aes.vendorVersion == 2;
            if (stat && (st.valid & ZIP_STAT_CRC) && !ae2 && st.crc != crc)
                FuzzKit::Fail("an entry read to its end with a CRC other than its own");
        }
        entry.Close();
    }
    impl.Close();
    return 0;
}
