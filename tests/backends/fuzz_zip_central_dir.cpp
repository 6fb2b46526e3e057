// Fuzz target: our own reading of a ZIP central directory (end records,
// Zip64 records, file headers, the Zip64 and WinZip-AES extra fields, the
// local header behind each entry, the AES salt and verification value) and
// the lookup of entries by name. The input is the whole archive file. Any
// input must end in a result code: no crash, no read outside the input or
// the directory, no hang, no leak.
#include <cstddef>
#include <cstdint>

#include <QBuffer>

#include "backends/zip/ZipWTools.h"
#include "fuzzkit/FuzzKit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t len)
{
    FuzzKit::Init();
    QByteArray data(reinterpret_cast<const char*>(bytes), int(len));
    QBuffer file(&data);
    file.open(QIODevice::ReadOnly);

    CZipCentralDir dir;
    if (dir.Load(file) != 0)
        return 0;
    const int count = dir.Records().size();
    for (int i = 0; i < count && i < 256; ++i)
    {
        const char* record = dir.Record(i);
        const char* end = dir.End();
        if (record < dir.Bytes().constData() || record >= end)
            FuzzKit::Fail("a record outside the directory");
        const int size = ZipRecordSize(record);
        if (size <= 0 || size > end - record)
            FuzzKit::Fail("a record that does not fit the directory");
        (void)ZipRecordMethod(record);
        const QByteArray name = ZipRecordName(record);

        // Lookups by the record's own name must find this record or an
        // earlier one with the same name.
        const int found = dir.Find(name, false);
        if (found < 0 || found > i)
            FuzzKit::Fail("an entry is not found by its own name");
        (void)dir.Find(name.left(name.size() / 2), true, i);
        zip_fileinfo2 info;
        int index = -1;
        (void)ZipFindFile(info, dir, name, &index, i);

        CZipAesField aes;
        (void)ZipReadAesField(record, end, aes);
        CMyFileHdr hdr;
        if (LoadMyHdr(hdr, &file, record, end, true) == 0)
        {
            CZipAesPVInfo pv;
            if (ZipReadAesPVInfo(file, record, end, hdr, pv) == 1 && i < 4)
                (void)VerifyPass(file, record, end, hdr, QByteArrayLiteral("pw"));
        }
        (void)LoadMyHdr(hdr, nullptr, record, end, false);
    }
    return 0;
}
