#pragma once
// CZipEntryReader: reads the data of one entry of an open archive, checked.
// Entries are read through libzip, which checks the CRC-32 at their end;
// WinZip-AES entries of the AE-2 kind are decrypted and authenticated here
// (libzip 1.7 compares their CRC field, which AE-2 leaves 0, and so rejects
// every such entry that other tools write): their raw bytes come from libzip,
// the authentication code is checked at the end, deflated data is inflated
// with zlib and must end exactly where the entry does.
//
// Contract: one thread; the archive handle and its I/O object must outlive
// the reader. Results: Open gives 0, -6 (password missing or wrong), -3
// (damaged), -1 (entry cannot be opened: unsupported method) or a code that
// the archive I/O caught (-9, -1 from a declined retry). Read gives the
// bytes read, 0 once the entry ended and every check passed, or one of
// those negative codes (-3 for a CRC or authentication mismatch, damaged
// compressed data or an entry that ends early).
#include <memory>

#include <QByteArray>
#include <QString>

#include <zip.h>

class CZipArchiveIo;
class CZipCentralDir;
class CZipAesDecoder;
struct z_stream_s;

class CZipEntryReader
{
public:
    CZipEntryReader(zip_t* zip, CZipArchiveIo& io, const CZipCentralDir& dir);
    ~CZipEntryReader();

    int Open(zip_uint64_t index, const QByteArray& password);
    qint64 Read(char* buffer, qint64 maximum);
    void Close();

    // Whether the entry last opened uses traditional (ZipCrypto) encryption,
    // whose one-byte password check lets some wrong passwords through.
    bool TraditionalEncryption() const { return m_Traditional; }
    bool Encrypted() const { return m_Encrypted; }
    // What libzip found wrong with the data last read: "CRC error", "data
    // error" or "password verifier mismatch"; empty for anything else.
    const QString& FailureReason() const { return m_Reason; }

private:
    CZipEntryReader(const CZipEntryReader&) = delete;
    CZipEntryReader& operator=(const CZipEntryReader&) = delete;

    // The result code of libzip's error `zipError`.
    int Error(int zipError);
    int OpenAes(zip_uint64_t index, const QByteArray& password, int strength, int method);
    // Reads exactly `length` raw bytes of the entry; false when it ends early.
    bool ReadRaw(char* buffer, qint64 length, int& rc);
    // Reads and decrypts the next chunk of encrypted data into m_Input;
    // false (rc set) when the entry ends early.
    bool DecryptNextChunk(int& rc);
    qint64 ReadAes(char* buffer, qint64 maximum);
    // Checks the authentication code once all data was read: 0 or -3.
    int Finish();

    zip_t* m_Zip;
    CZipArchiveIo& m_Io;
    const CZipCentralDir& m_Dir;
    zip_file_t* m_File = nullptr;
    bool m_Encrypted = false;
    bool m_Traditional = false;
    QString m_Reason;

    // The AE-2 path.
    std::unique_ptr<CZipAesDecoder> m_Aes;
    std::unique_ptr<z_stream_s> m_Inflate;
    bool m_Deflated = false;
    bool m_StreamEnded = false;
    bool m_Finished = false;
    qint64 m_CipherLeft = 0;
    QByteArray m_Input;
    int m_InputUsed = 0;
};
