#include "backends/zip/ZipFileSource.h"

#include <cerrno>
#include <cstring>

#include <QByteArray>

#include "backends/zip/ZipIo.h"
#include "foundation/FileFactory.h"

namespace {

constexpr qint64 kChunk = 1048576;
constexpr qint64 kCannotReadFile = -11;

class CSource
{
public:
    CSource(const QString& path, qint64 size, qint64 mtime, CZipArchiveIo& io, std::function<void()> onOpen,
            std::function<void(qint64)> onChunk)
        : m_Path(path)
        , m_Size(size)
        , m_Mtime(mtime)
        , m_Io(io)
        , m_OnOpen(std::move(onOpen))
        , m_OnChunk(std::move(onChunk))
    {
        zip_error_init(&m_Error);
    }

    ~CSource() { zip_error_fini(&m_Error); }

    static zip_int64_t Callback(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        CSource* source = static_cast<CSource*>(self);
        if (command == ZIP_SOURCE_FREE) {
            delete source;
            return 0;
        }
        try {
            return source->Dispatch(data, length, command);
        } catch (long long code) {
            source->m_Io.SetPending(code);
        } catch (...) {
            source->m_Io.SetPending(-2);
        }
        zip_error_set(&source->m_Error, ZIP_ER_READ, EIO);
        return -1;
    }

private:
    zip_int64_t Fail(int zipError, qint64 code)
    {
        m_Io.SetPending(code);
        zip_error_set(&m_Error, zipError, EIO);
        return -1;
    }

    zip_int64_t Dispatch(void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        switch (command) {
        case ZIP_SOURCE_OPEN:
            return Open();
        case ZIP_SOURCE_READ:
            return Read(static_cast<char*>(data), qint64(length));
        case ZIP_SOURCE_CLOSE:
            if (m_File)
                m_File->close();
            m_Buffer.clear();
            return 0;
        case ZIP_SOURCE_STAT: {
            zip_stat_t* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &m_Error);
            if (!st)
                return -1;
            zip_stat_init(st);
            st->size = zip_uint64_t(qMax<qint64>(0, m_Size));
            st->mtime = time_t(m_Mtime);
            st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&m_Error, data, length);
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                  ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default:
            zip_error_set(&m_Error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }

    zip_int64_t Open()
    {
        if (!m_File)
            m_File = CFileFactory::GetInstance().GetNewFile(m_Path);
        if (m_File->isOpen())
            m_File->close();
        m_Buffer.clear();
        m_Used = 0;
        if (!m_File->open(QIODevice::ReadOnly))
            return Fail(ZIP_ER_OPEN, kCannotReadFile);
        if (m_OnOpen)
            m_OnOpen();
        return 0;
    }

    zip_int64_t Read(char* data, qint64 length)
    {
        if (m_Used >= m_Buffer.size()) {
            m_Buffer.resize(int(kChunk));
            const qint64 n = m_File->read(m_Buffer.data(), kChunk);
            if (n < 0) {
                m_Buffer.clear();
                return Fail(ZIP_ER_READ, kCannotReadFile);
            }
            m_Buffer.resize(int(n));
            m_Used = 0;
            if (n == 0)
                return 0;
            if (m_OnChunk)
                m_OnChunk(n);
        }
        const qint64 n = qMin<qint64>(length, m_Buffer.size() - m_Used);
        std::memcpy(data, m_Buffer.constData() + m_Used, size_t(n));
        m_Used += int(n);
        return n;
    }

    QString m_Path;
    qint64 m_Size;
    qint64 m_Mtime;
    CZipArchiveIo& m_Io;
    std::function<void()> m_OnOpen;
    std::function<void(qint64)> m_OnChunk;
    QSharedPointer<CRetryFile> m_File;
    QByteArray m_Buffer;
    int m_Used = 0;
    zip_error_t m_Error;
};

} // namespace

zip_source_t* CZipFileSource::Create(zip_t* zip, const QString& path, qint64 size, qint64 mtime, CZipArchiveIo& io,
                                     std::function<void()> onOpen, std::function<void(qint64 bytes)> onChunk)
{
    CSource* source = new CSource(path, size, mtime, io, std::move(onOpen), std::move(onChunk));
    zip_source_t* result = zip_source_function(zip, &CSource::Callback, source);
    if (!result)
        delete source;
    return result;
}
