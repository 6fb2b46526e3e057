#include "backends/rar/RarArchive.h"

#include <cerrno>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QVector>

#include "backends/rar/RarDataSession.h"
#include "backends/rar/RarOutFile.h"
#include "engine/ExtractLinks.h"
#include "foundation/FailureNote.h"

#include <zlib.h>

namespace
{
constexpr qint64 kWriteChunk = 64 * 1024;
} // namespace

CRarArchive::CRarArchive(IRarEvents* events)
    : m_Events(events)
{
}

CRarArchive::~CRarArchive() = default;

int CRarArchive::Open(const QString& path)
{
    m_Session.reset();
    m_Next = 0;
    m_Current = -1;
    m_ReportedPart = 0;
    m_Stopped = false;
    return m_Scanner.Scan(path);
}

void CRarArchive::ReportParts(int part)
{
    while (m_ReportedPart < part && m_ReportedPart + 1 < m_Scanner.Parts().size())
    {
        ++m_ReportedPart;
        if (m_Events)
            m_Events->OnVolume(m_Scanner.Parts()[m_ReportedPart].path, false);
    }
}

int CRarArchive::ReadHeader(CRarHeader& header)
{
    m_Current = -1;
    if (m_Stopped)
        return RAR_END_OF_ARCHIVE;
    for (;;)
    {
        const QList<CRarEntry>& entries = m_Scanner.Entries();
        // An entry that lost some of its pieces, where the walk went on
        // past it: the reader's damage report names it.
        while (m_Next + 1 < entries.size() && !entries[m_Next].complete)
            ++m_Next;
        if (m_Next < entries.size() && entries[m_Next].complete)
        {
            const CRarEntry& entry = entries[m_Next];
            ReportParts(entry.lastPart);
            header = entry.header;
            m_Current = m_Next++;
            return RAR_OK;
        }
        // The walk's end, or an entry whose later pieces were not found.
        const CRarScanner::EEnd end = m_Scanner.End();
        if (end == CRarScanner::END_MISSING_PART)
        {
            ReportParts(m_Scanner.Parts().size() - 1);
            if (m_Events && m_Events->OnVolume(m_Scanner.MissingPath(), true) && m_Scanner.RetryMissingPart())
                continue;
            m_Stopped = true;
            return RAR_OPEN_ERROR;
        }
        if (end == CRarScanner::END_DAMAGED || m_Next < entries.size())
        {
            m_Stopped = true;
            return RAR_BAD_DATA;
        }
        return RAR_END_OF_ARCHIVE;
    }
}

int CRarArchive::SkipEntry()
{
    m_Current = -1;
    return RAR_OK;
}

const CRarEntry* CRarArchive::TakeCurrent(int& index)
{
    if (m_Current < 0 || m_Current >= m_Scanner.Entries().size())
        return nullptr;
    index = m_Current;
    m_Current = -1;
    return &m_Scanner.Entries()[index];
}

bool CRarArchive::RefuseEncrypted(const CRarEntry& entry)
{
    if (!(entry.header.flags & RAR_HDR_ENCRYPTED))
        return false;
    m_ErrorText = QCoreApplication::translate("ItemFailure", "RAR decryption is not available");
    return true;
}

int CRarArchive::ExtractEntry(const QString& target)
{
    return UnpackEntry(&target);
}

int CRarArchive::TestEntry()
{
    return UnpackEntry(nullptr);
}

int CRarArchive::UnpackEntry(const QString* target)
{
    m_ErrorText.clear();
    m_SystemError = 0;
    int index = -1;
    const CRarEntry* taken = TakeCurrent(index);
    if (!taken)
        return RAR_BAD_DATA;
    const CRarEntry& entry = *taken;
    if (entry.header.flags & RAR_HDR_DIRECTORY)
    {
        if (!target)
            return RAR_OK;
        errno = 0;
        if (QFileInfo(*target).isDir() || QDir().mkpath(*target))
            return RAR_OK;
        m_SystemError = errno != 0 ? errno : EIO;
        return RAR_CREATE_ERROR;
    }
    if (RefuseEncrypted(entry))
        return RAR_ENCRYPTED;
    try
    {
        return UnpackFile(index, target);
    }
    catch (...)
    {
        m_Session.reset();
        throw;
    }
}

int CRarArchive::UnpackFile(int index, const QString* target)
{
    const CRarEntry& entry = m_Scanner.Entries()[index];
    const bool empty = entry.header.packSize == 0 && entry.header.unpSize == 0;
    if (!empty && entry.nameTooLong && target)
    {
        // No file is made under a name the library cannot read the data of.
        m_SystemError = ENAMETOOLONG;
        return RAR_CREATE_ERROR;
    }
    if (!empty)
    {
        // The library is positioned before anything is created, so that an
        // entry it cannot reach leaves no file behind.
        const int rc = Position(index);
        if (rc != RAR_OK)
            return rc;
    }
    // Without a target the data is read through its checks and dropped.
    CRarOutFile out;
    if (target && !out.Create(*target))
    {
        m_SystemError = out.SystemError();
        return RAR_CREATE_ERROR;
    }
    const int rc = ReadData(index, [&](const char* data, qint64 n) {
        if (target && !out.Write(data, n))
        {
            m_SystemError = out.SystemError();
            return int(RAR_WRITE_ERROR);
        }
        if (m_Events)
            m_Events->OnData(n);
        return int(RAR_OK);
    });
    if (rc != RAR_OK)
        return rc;
    if (target && !out.Finish(CRarScanner::DateTimeFromDos(entry.header.dosTime), RarPosixMode(entry.header)))
    {
        m_SystemError = out.SystemError();
        return RAR_WRITE_ERROR;
    }
    return RAR_OK;
}

int CRarArchive::ReadData(int index, const std::function<int(const char*, qint64)>& sink)
{
    const CRarEntry& entry = m_Scanner.Entries()[index];
    const bool empty = entry.header.packSize == 0 && entry.header.unpSize == 0;
    // The library does not check stored data against its CRC: every entry
    // is checked here, and a mismatch removes the file.
    uLong crc = crc32(0L, Z_NULL, 0);
    qint64 written = 0;
    if (!empty)
    {
        QByteArray buffer(int(kWriteChunk), Qt::Uninitialized);
        for (;;)
        {
            const qint64 n = m_Session->Read(buffer.data(), kWriteChunk);
            if (n < 0)
            {
                m_ErrorText = m_Session->ErrorText();
                return RAR_BAD_DATA;
            }
            if (n == 0)
                break;
            const int rc = sink(buffer.constData(), n);
            if (rc != RAR_OK)
                return rc;
            crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer.constData()), uInt(n));
            written += n;
        }
    }
    if (written != entry.header.unpSize || (entry.hasCrc && quint32(crc) != entry.header.crc))
    {
        m_ErrorText = QCoreApplication::translate(
                "ItemFailure", "the data of this entry is damaged (CRC or size mismatch)");
        return RAR_BAD_DATA;
    }
    return RAR_OK;
}

bool CRarArchive::IsLinkEntry(const CRarHeader& header)
{
    if (header.flags & RAR_HDR_DIRECTORY)
        return false;
    return IsLinkRecord(header)
           || (header.redirection == RAR_REDIR_NONE && header.hostOs == RAR_HOST_UNIX
               && IsSymlinkMode(header.attributes));
}

bool CRarArchive::IsLinkRecord(const CRarHeader& header)
{
    return header.redirection == RAR_REDIR_UNIX_SYMLINK || header.redirection == RAR_REDIR_WINDOWS_SYMLINK
           || header.redirection == RAR_REDIR_JUNCTION;
}

bool CRarArchive::IsHardLinkEntry(const CRarHeader& header)
{
    return !(header.flags & RAR_HDR_DIRECTORY)
           && (header.redirection == RAR_REDIR_HARD_LINK || header.redirection == RAR_REDIR_FILE_COPY);
}

int CRarArchive::ReadLinkText(QByteArray& text)
{
    m_ErrorText.clear();
    text.clear();
    int index = -1;
    const CRarEntry* taken = TakeCurrent(index);
    if (!taken)
        return RAR_BAD_DATA;
    const CRarEntry& entry = *taken;
    if (RefuseEncrypted(entry))
        return RAR_ENCRYPTED;
    if (IsLinkRecord(entry.header))
    {
        // RAR 5 keeps the text in the header: no data to unpack. A Windows
        // link's text separates its folders with backslashes.
        QString link = entry.header.redirectionTarget;
        if (entry.header.redirection != RAR_REDIR_UNIX_SYMLINK)
            link.replace(QLatin1Char('\\'), QLatin1Char('/'));
        text = link.toUtf8();
        if (!text.isEmpty() && text.size() <= kMaxSymlinkText)
            return RAR_OK;
        text.clear();
        return RAR_BAD_DATA;
    }
    try
    {
        int rc = Position(index);
        if (rc != RAR_OK)
            return rc;
        // The library hands the text out itself when it recognises the link
        // (and then delivers no data); otherwise the data is the text.
        text = m_Session->LinkText();
        if (text.isEmpty())
        {
            rc = ReadData(index, [&](const char* data, qint64 n) {
                if (text.size() + n > kMaxSymlinkText)
                    return int(RAR_BAD_DATA);
                text.append(data, int(n));
                return int(RAR_OK);
            });
        }
        if (rc == RAR_OK && (text.isEmpty() || text.size() > kMaxSymlinkText))
            rc = RAR_BAD_DATA;
        if (rc != RAR_OK)
            text.clear();
        return rc;
    }
    catch (...)
    {
        m_Session.reset();
        throw;
    }
}

int CRarArchive::StartPartFor(int index) const
{
    if (m_Scanner.IsSolid())
        return 0;
    int part = m_Scanner.Entries()[index].firstPart;
    while (part > 0 && m_Scanner.Parts()[part].startsWithContinuation)
        --part;
    return part;
}

int CRarArchive::Position(int index)
{
    // Kept from the library, which refuses its name: the session that
    // stands where it is can go on to the next entry.
    if (m_Scanner.Entries()[index].nameTooLong)
    {
        m_ErrorText = FailureNote::SystemText(ENAMETOOLONG);
        return RAR_BAD_DATA;
    }
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        if (!m_Session || !m_Session->CanReach(index))
        {
            m_Session.reset(new CRarDataSession(m_Scanner, StartPartFor(index)));
            const int rc = m_Session->Open();
            if (rc != RAR_OK)
            {
                m_ErrorText = m_Session->ErrorText();
                m_Session.reset();
                return rc;
            }
        }
        const int rc = m_Session->MoveTo(index);
        if (rc == RAR_OK)
            return RAR_OK;
        m_ErrorText = m_Session->ErrorText();
        m_Session.reset();
        if (rc != RAR_END_OF_ARCHIVE)
            return rc;
    }
    return RAR_BAD_DATA;
}
