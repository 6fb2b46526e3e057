/*
 * Opens one entry at a time and hands out its plain bytes through repeated reads. Opening picks
 * one of two paths: AE-2 entries are fetched raw, then decrypted, inflated where needed and
 * authenticated here, while the rest are left to libzip. Whether a decoder exists decides which
 * path a read takes. The raw path consumes the entry strictly front to back (salt, verification
 * value, data, code), and the count of data bytes left tells where the code begins. Errors of
 * libzip are turned into result codes in one place.
 */
#include "backends/zip/ZipEntryReader.h"

#include <QCoreApplication>

#include <cstring>

#include <zlib.h>

#include "backends/zip/ZipAesDecoder.h"
#include "backends/zip/ZipIo.h"
#include "backends/zip/ZipWTools.h"
#include "engine/Unarc.h"
#include "foundation/ResultCodes.h"

namespace {

constexpr int kMethodStore = 0;
constexpr int kMethodDeflate = 8;
constexpr int kAe2 = 2;
constexpr qint64 kInputChunk = 65536;

} // namespace

CZipEntryReader::CZipEntryReader(zip_t* zip, CZipArchiveIo& io, const CZipCentralDir& dir)
    : m_Zip(zip)
    , m_Io(io)
    , m_Dir(dir)
{
}

CZipEntryReader::~CZipEntryReader()
{
    Close();
}

// Brings the reader back to its unopened state and may be called repeatedly, as every handle is
// tested first. The encryption flags and m_Reason stay, so a caller can still ask about them after
// a failed Open.
void CZipEntryReader::Close()
{
    if (m_File) {
        zip_fclose(m_File);
        m_File = nullptr;
    }
    if (m_Inflate) {
        inflateEnd(m_Inflate.get());
        m_Inflate.reset();
    }
    m_Aes.reset();
    m_Deflated = false;
    m_StreamEnded = false;
    m_Finished = false;
    m_CipherLeft = 0;
    m_Input.clear();
    m_InputUsed = 0;
}

int CZipEntryReader::Error(int zipError)
{
    // A code caught by the archive I/O comes first: libzip knows such a failure only as a general
    // read error, which would hide a cancel, for instance.
    if (const qint64 code = m_Io.TakePending())
        return int(code);
    switch (zipError) {
    case ZIP_ER_WRONGPASSWD:
        m_Reason = IUnarc::VerifierMismatchReason();
        return Rc::kWrongPassword;
    case ZIP_ER_NOPASSWD:
        return Rc::kWrongPassword;
    case ZIP_ER_CRC:
        m_Reason = CDamageReport::CrcErrorText();
        return Rc::kDamaged;
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPRESSED_DATA:
        m_Reason = CDamageReport::DataErrorText();
        return Rc::kDamaged;
    case ZIP_ER_INCONS:
    case ZIP_ER_EOF:
        return Rc::kDamaged;
    default:
        return Rc::kFailed;
    }
}

int CZipEntryReader::Open(zip_uint64_t index, const QByteArray& password)
{
    Close();
    m_Reason.clear();
    // Drops a code left over from earlier I/O, which Error would otherwise report as the cause of
    // a failure in this entry.
    m_Io.TakePending();
    zip_error_clear(m_Zip);
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(m_Zip, index, 0, &st) != 0)
        return Error(zip_error_code_zip(zip_get_error(m_Zip)));
    m_Encrypted = (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE;
    m_Traditional = m_Encrypted && st.encryption_method == ZIP_EM_TRAD_PKWARE;

    // The central record is looked up by libzip's index, so its raw name must equal the one libzip
    // gives before its AES field is believed. Where the names differ or the field is not AE-2, the
    // entry takes the libzip path below.
    if (m_Encrypted && index < zip_uint64_t(m_Dir.Records().size())) {
        const char* record = m_Dir.Record(int(index));
        const char* name = zip_get_name(m_Zip, index, ZIP_FL_ENC_RAW);
        CZipAesField field;
        if (name && ZipRecordName(record) == QByteArray(name) && ZipReadAesField(record, m_Dir.End(), field)
            && field.vendorVersion == kAe2) {
            const int rc = OpenAes(index, password, field.strength, field.method);
            if (rc != 0)
                Close();
            return rc;
        }
    }

    // libzip serves an entry without stored data (or without content) as
    // empty, unchecked. That is sound only when the entry says it is empty:
    // content size 0 and the CRC of nothing, 0.
    const bool noData = (st.valid & ZIP_STAT_COMP_SIZE) && st.comp_size == 0;
    // For example, an entry with 0 stored bytes that states a content size of 120 is refused as
    // damaged, and so is one of size 0 whose CRC is not 0.
    const bool noContent = (st.valid & ZIP_STAT_SIZE) && st.size == 0;
    if ((noData || noContent)
        && (((st.valid & ZIP_STAT_SIZE) && st.size != 0) || ((st.valid & ZIP_STAT_CRC) && st.crc != 0)))
        return Rc::kDamaged;

    // libzip 1.7 leaks its half-built reading chain when it refuses an
    // entry's method, so an unsupported method is refused before it is asked.
    if (((st.valid & ZIP_STAT_COMP_METHOD) && !zip_compression_method_supported(st.comp_method, 0))
        || (m_Encrypted && !zip_encryption_method_supported(st.encryption_method, 0)))
        return Rc::kFailed;

    // Without a password an encrypted entry fails here with ZIP_ER_NOPASSWD, which Error turns
    // into kWrongPassword.
    m_File = password.isEmpty() ? zip_fopen_index(m_Zip, index, 0)
                                : zip_fopen_index_encrypted(m_Zip, index, 0, password.constData());
    if (!m_File)
        return Error(zip_error_code_zip(zip_get_error(m_Zip)));
    return 0;
}

// Reads the salt and verification value, then leaves m_File at the first byte of encrypted data.
// On failure it may leave things half open; Open then calls Close.
int CZipEntryReader::OpenAes(zip_uint64_t index, const QByteArray& password, int strength, int method)
{
    if (method != kMethodStore && method != kMethodDeflate)
        return Rc::kFailed;
    if (password.isEmpty())
        return Rc::kWrongPassword;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(m_Zip, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_COMP_SIZE))
        return Rc::kFailed;
    const int saltLength = CZipAesDecoder::SaltLength(strength);
    // The bytes around the data: with a 16-byte salt and a 10-byte code this is 16 + 2 + 10 = 28,
    // so a stored size of 1028 leaves 1000 bytes of data. A stored size equal to the overhead is
    // valid and means no data.
    const qint64 overhead = saltLength + 2 + CZipAesDecoder::kMacLength;
    if (st.comp_size < zip_uint64_t(overhead))
        return Rc::kDamaged;

    // The raw bytes: salt, verification value, data, authentication code.
    m_File = zip_fopen_index(m_Zip, index, ZIP_FL_ENCRYPTED);
    if (!m_File)
        return Error(zip_error_code_zip(zip_get_error(m_Zip)));
    char head[18];
    int rc = 0;
    if (!ReadRaw(head, saltLength + 2, rc))
        return rc;
    m_Aes.reset(new CZipAesDecoder);
    if (!m_Aes->Init(password, strength, reinterpret_cast<const uchar*>(head),
                     reinterpret_cast<const uchar*>(head + saltLength))) {
        m_Reason = IUnarc::VerifierMismatchReason();
        return Rc::kWrongPassword;
    }
    m_CipherLeft = qint64(st.comp_size) - overhead;
    m_Deflated = method == kMethodDeflate;
    if (m_Deflated) {
        m_Inflate.reset(new z_stream);
        std::memset(m_Inflate.get(), 0, sizeof(z_stream));
        // Negative window bits select raw deflate, as ZIP entries carry no zlib header. If this
        // fails, m_Inflate must be released at once, or Close would call inflateEnd on a stream
        // that was never set up.
        if (inflateInit2(m_Inflate.get(), -MAX_WBITS) != Z_OK) {
            m_Inflate.reset();
            return Rc::kFailed;
        }
    }
    return 0;
}

// Loops because zip_fread may return fewer bytes than asked for. An end before `length` bytes
// counts as damage, and `rc` is set only on failure.
bool CZipEntryReader::ReadRaw(char* buffer, qint64 length, int& rc)
{
    qint64 done = 0;
    while (done < length) {
        // Exactly the bytes the entry holds are asked for: libzip's check at
        // the end of the raw data would compare the CRC field.
        const zip_int64_t n = zip_fread(m_File, buffer + done, zip_uint64_t(length - done));
        if (n < 0) {
            rc = Error(zip_error_code_zip(zip_file_get_error(m_File)));
            return false;
        }
        if (n == 0) {
            rc = Rc::kDamaged;
            return false;
        }
        done += n;
    }
    return true;
}

// Must run only when m_CipherLeft is 0, since the next raw bytes are then the authentication code.
int CZipEntryReader::Finish()
{
    char mac[CZipAesDecoder::kMacLength];
    int rc = 0;
    if (!ReadRaw(mac, sizeof(mac), rc))
        return rc;
    m_Finished = true;
    return m_Aes->Verify(reinterpret_cast<const uchar*>(mac)) ? 0 : Rc::kDamaged;
}

qint64 CZipEntryReader::Read(char* buffer, qint64 maximum)
{
    if (m_Aes)
        return ReadAes(buffer, maximum);
    if (!m_File)
        return Rc::kFailed;
    const zip_int64_t n = zip_fread(m_File, buffer, zip_uint64_t(maximum));
    if (n < 0)
        return Error(zip_error_code_zip(zip_file_get_error(m_File)));
    return n;
}

// Replaces all of m_Input, so the caller must have used up the old bytes and must set m_InputUsed
// back to 0. The data has to pass through the decoder once and in order, because Verify judges
// what Decrypt was fed.
bool CZipEntryReader::DecryptNextChunk(int& rc)
{
    const qint64 take = qMin(kInputChunk, m_CipherLeft);
    m_Input.resize(int(take));
    if (!ReadRaw(m_Input.data(), take, rc))
        return false;
    m_Aes->Decrypt(m_Input.data(), take);
    m_CipherLeft -= take;
    return true;
}

// Here `maximum` must be above 0: for deflated data, a call that produces nothing is taken as the
// end of the data.
qint64 CZipEntryReader::ReadAes(char* buffer, qint64 maximum)
{
    if (m_Finished)
        return 0;
    int rc = 0;
    if (!m_Deflated) {
        if (m_CipherLeft == 0)
            return Finish();
        const qint64 n = qMin(maximum, m_CipherLeft);
        if (!ReadRaw(buffer, n, rc))
            return rc;
        m_Aes->Decrypt(buffer, n);
        m_CipherLeft -= n;
        return n;
    }

    z_stream& z = *m_Inflate;
    z.next_out = reinterpret_cast<Bytef*>(buffer);
    // zlib counts output in 32 bits, so one call yields at most 1 GiB; the caller simply reads
    // again for the rest.
    z.avail_out = uInt(qMin<qint64>(maximum, qint64(1) << 30));
    while (z.avail_out > 0 && !m_StreamEnded) {
        if (m_InputUsed >= m_Input.size()) {
            if (m_CipherLeft == 0)
                break;
            if (!DecryptNextChunk(rc))
                return rc;
            m_InputUsed = 0;
        }
        z.next_in = reinterpret_cast<Bytef*>(m_Input.data() + m_InputUsed);
        z.avail_in = uInt(m_Input.size() - m_InputUsed);
        const int result = inflate(&z, Z_NO_FLUSH);
        // What inflate left unread stays for the next round or call: of 65536 bytes with 5536
        // left, 60000 are used. Z_BUF_ERROR only means no progress was possible, so the loop goes
        // on to fetch more input.
        m_InputUsed = m_Input.size() - int(z.avail_in);
        if (result == Z_STREAM_END)
            m_StreamEnded = true;
        else if (result != Z_OK && result != Z_BUF_ERROR)
            return Rc::kDamaged;
    }
    // Output goes out before the end is judged, so the closing checks run in the following call,
    // which produces nothing.
    const qint64 produced = qint64(reinterpret_cast<char*>(z.next_out) - buffer);
    if (produced > 0)
        return produced;
    // The data ended before the compressed stream did.
    if (!m_StreamEnded)
        return Rc::kDamaged;
    // Bytes after the end of the stream still count for the code.
    while (m_CipherLeft > 0) {
        if (!DecryptNextChunk(rc))
            return rc;
    }
    return Finish();
}
