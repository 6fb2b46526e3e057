/*
 * Feeds libzip an entry's finished deflate stream through a callback that libzip drives with
 * commands. Creating a source for a file queues that file in the pipeline; libzip later opens the
 * source, reads it chunk by chunk and asks for its size and CRC, which are final once the last
 * chunk was taken. Entries without data use the same class with no pipeline and a fixed two-byte
 * stream. Exceptions raised along the way are stopped at the callback, where their code is kept in
 * the archive I/O object and libzip sees a read error.
 */
#include "backends/zip/ZipFileSource.h"

#include <cerrno>
#include <cstring>

#include <QByteArray>

#include "backends/zip/ZipDeflatePipeline.h"
#include "backends/zip/ZipIo.h"
#include "foundation/ResultCodes.h"
#include "foundation/Throwex.h"

namespace {

// Version 2.0 of the format brings deflate.
constexpr zip_uint8_t kVersionNeeded = 20;
// General-purpose bits 1 and 2 tell the deflate option the entry was made
// with: bit 1 alone for the maximum (levels 8 and 9), bit 2 alone for the
// fast levels 1 and 2.
constexpr zip_uint16_t kDeflateOptionMask = 0x0006;

// Levels 3 to 7 set neither bit: level 9 gives 0x0002, level 6 gives 0 and level 1 gives 0x0004.
zip_uint16_t DeflateOptionBits(int level)
{
    if (level > 7)
        return 0x0002;
    if (level < 3)
        return 0x0004;
    return 0;
}

// The state behind one libzip source, allocated on the heap and deleted by its own callback on
// ZIP_SOURCE_FREE. It can be read through only once, as chunks taken from the pipeline are not
// kept.
class CSource
{
public:
    // Without a pipeline the entry has no data: its stream is the empty one.
    CSource(const std::shared_ptr<CZipDeflatePipeline>& pipeline, int level, const QString& path, qint64 size,
            const QDateTime& listedTime, qint64 mtime, CZipArchiveIo& io, std::function<void()> onOpen,
            std::function<void(qint64)> onChunk)
        : m_Pipeline(pipeline)
        , m_Entry(pipeline ? pipeline->AddFile(path, size, listedTime) : -1)
        , m_Level(level)
        , m_Size(size)
        , m_Mtime(mtime)
        , m_Io(io)
        , m_OnOpen(std::move(onOpen))
        , m_OnChunk(std::move(onChunk))
    {
        zip_error_init(&m_Error);
    }

    ~CSource()
    {
        // Until m_End is set the pipeline still holds work for this entry. This covers a source
        // that was never opened, one that failed midway and one that libzip refused to create.
        if (!m_End && m_Pipeline)
            m_Pipeline->Drop(m_Entry);
        zip_error_fini(&m_Error);
    }

    static zip_int64_t Callback(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        CSource* source = static_cast<CSource*>(self);
        // Handled apart from the other commands because the object is gone afterwards, so neither
        // Dispatch nor the error handling below may touch it.
        if (command == ZIP_SOURCE_FREE) {
            delete source;
            return 0;
        }
        // No exception may leave this function, since its caller is C code. The thrown code goes
        // to the archive I/O object, while m_Error gets a plain read error for libzip to fetch
        // with ZIP_SOURCE_ERROR.
        try {
            return source->Dispatch(data, length, command);
        } catch (long long code) {
            source->m_Io.SetPending(code);
        } catch (...) {
            source->m_Io.SetPending(Rc::kFailed);
        }
        zip_error_set(&source->m_Error, ZIP_ER_READ, EIO);
        return -1;
    }

private:
    zip_int64_t Dispatch(void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        switch (command) {
        case ZIP_SOURCE_OPEN:
            if (m_Opened)
                Throwex(Rc::kFailed);
            m_Opened = true;
            if (m_OnOpen)
                m_OnOpen();
            return 0;
        case ZIP_SOURCE_READ:
            return Read(static_cast<char*>(data), qint64(length));
        case ZIP_SOURCE_CLOSE:
            // The chunk is given back before m_Keep lets go of the memory its bytes may lie in.
            // m_End stays as it is, so a later STAT still reports the final values.
            if (m_Pipeline)
                m_Pipeline->Recycle(std::move(m_Chunk));
            m_Chunk = QByteArray();
            m_Keep.reset();
            m_Used = 0;
            return 0;
        case ZIP_SOURCE_STAT: {
            zip_stat_t* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &m_Error);
            if (!st)
                return -1;
            zip_stat_init(st);
            // Already deflated: libzip takes the bytes as they are.
            st->comp_method = ZIP_CM_DEFLATE;
            st->mtime = time_t(m_Mtime);
            st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME | ZIP_STAT_COMP_METHOD;
            // Before the end only the listed size is known, and the CRC is left out of `valid` so
            // that libzip does not take it for a real one.
            if (m_End) {
                st->size = m_Pipeline ? zip_uint64_t(m_Pipeline->Size(m_Entry)) : 0;
                st->crc = m_Pipeline ? m_Pipeline->Crc(m_Entry) : 0;
                st->valid |= ZIP_STAT_CRC;
            } else {
                st->size = zip_uint64_t(qMax<qint64>(0, m_Size));
            }
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_GET_FILE_ATTRIBUTES: {
            zip_file_attributes_t* attributes = ZIP_SOURCE_GET_ARGS(zip_file_attributes_t, data, length, &m_Error);
            if (!attributes)
                return -1;
            attributes->valid |= ZIP_FILE_ATTRIBUTES_VERSION_NEEDED | ZIP_FILE_ATTRIBUTES_GENERAL_PURPOSE_BIT_FLAGS;
            attributes->version_needed = kVersionNeeded;
            // The mask limits libzip to these two bits; the other flags of the entry remain its
            // own to set.
            attributes->general_purpose_bit_mask = kDeflateOptionMask;
            attributes->general_purpose_bit_flags = DeflateOptionBits(m_Level);
            return sizeof(*attributes);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&m_Error, data, length);
        case ZIP_SOURCE_SUPPORTS:
            // The list ends with -1. It names no seek command, so libzip has to read the source
            // from front to back.
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                  ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                                  ZIP_SOURCE_GET_FILE_ATTRIBUTES, -1);
        default:
            zip_error_set(&m_Error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }

    // Hands out at most the rest of the current chunk, so a call may return less than `length`: a
    // chunk of 40000 bytes read 8192 at a time takes five calls, the last giving 7232. The loop
    // also passes over empty chunks, since returning 0 would mean the end.
    zip_int64_t Read(char* data, qint64 length)
    {
        while (m_Used >= m_Chunk.size()) {
            if (m_End)
                return 0;
            if (!m_Pipeline) {
                // The final empty fixed-code block: what deflate makes of
                // no data at all.
                m_Chunk = QByteArray("\x03\x00", 2);
                m_Used = 0;
                // Set while both bytes are still waiting: the loop ends because m_Used is below
                // the chunk's size, and the end is reported once they are used up.
                m_End = true;
                continue;
            }
            m_Pipeline->Recycle(std::move(m_Chunk));
            m_Chunk = QByteArray();
            m_Keep.reset();
            CZipDeflatePipeline::CChunk chunk;
            if (!m_Pipeline->Take(m_Entry, chunk)) {
                m_End = true;
                return 0;
            }
            m_Chunk = std::move(chunk.data);
            m_Keep = std::move(chunk.keep);
            m_Used = 0;
            m_End = chunk.last;
            // Runs before any byte of the chunk is copied; if it throws, this read fails through
            // Callback.
            if (m_OnChunk)
                m_OnChunk(chunk.inputBytes);
        }
        const qint64 n = qMin<qint64>(length, m_Chunk.size() - m_Used);
        std::memcpy(data, m_Chunk.constData() + m_Used, size_t(n));
        m_Used += int(n);
        return n;
    }

    std::shared_ptr<CZipDeflatePipeline> m_Pipeline;
    // The pipeline's number for this file, or -1 without a pipeline, where it is not used.
    int m_Entry;
    int m_Level;
    qint64 m_Size;
    qint64 m_Mtime;
    CZipArchiveIo& m_Io;
    std::function<void()> m_OnOpen;
    std::function<void(qint64)> m_OnChunk;
    QByteArray m_Chunk;
    std::shared_ptr<const void> m_Keep;   // what m_Chunk's bytes lie in
    // How many bytes of m_Chunk libzip already has.
    int m_Used = 0;
    bool m_Opened = false;
    // The last chunk was taken from the pipeline, though some of its bytes may still be waiting in
    // m_Chunk.
    bool m_End = false;
    zip_error_t m_Error;
};

} // namespace

zip_source_t* CZipFileSource::CreateEmpty(zip_t* zip, int level, qint64 mtime, CZipArchiveIo& io)
{
    CSource* source = new CSource(nullptr, level, QString(), 0, QDateTime(), mtime, io, nullptr, nullptr);
    zip_source_t* result = zip_source_function(zip, &CSource::Callback, source);
    // When libzip refuses the source it does not send ZIP_SOURCE_FREE, so the object is still
    // owned here.
    if (!result)
        delete source;
    return result;
}

zip_source_t* CZipFileSource::Create(zip_t* zip, const std::shared_ptr<CZipDeflatePipeline>& pipeline, int level,
                                     const QString& path, qint64 size, const QDateTime& listedTime, qint64 mtime,
                                     CZipArchiveIo& io, std::function<void()> onOpen,
                                     std::function<void(qint64 bytes)> onChunk)
{
    // The constructor queues the file at once, so the pipeline can work on it before libzip opens
    // the source. If creation fails, deleting the object drops the file from the pipeline again.
    CSource* source =
        new CSource(pipeline, level, path, size, listedTime, mtime, io, std::move(onOpen), std::move(onChunk));
    zip_source_t* result = zip_source_function(zip, &CSource::Callback, source);
    if (!result)
        delete source;
    return result;
}
