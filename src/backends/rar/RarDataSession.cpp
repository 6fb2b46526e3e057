#include "backends/rar/RarDataSession.h"

#include <algorithm>
#include <cerrno>

#include <archive_entry.h>

#include <QCoreApplication>

#include "backends/rar/RarScanner.h"
#include "engine/DamageReport.h"
#include "foundation/FileFactory.h"
#include "foundation/ResultCodes.h"
#include "foundation/RetryFile.h"
#include "foundation/Throwex.h"

namespace
{
constexpr qint64 kReadChunk = 64 * 1024;
// The library looks for the start of the next version 5 part in a window of
// 512 bytes read ahead; a last part shorter than that would end the pass
// before the part it starts. Zero bytes after the last part fill the window
// (they are never taken for archive data: the pass ends at the archive's
// end block before them).
constexpr int kTailPadding = 512;
} // namespace

CRarDataSession::CRarDataSession(const CRarScanner& scanner, int firstPart)
    : m_Scanner(scanner)
    , m_FirstPart(firstPart)
{
}

CRarDataSession::~CRarDataSession()
{
    if (m_Archive)
        archive_read_free(m_Archive);
}

int CRarDataSession::Open()
{
    const QList<CRarPart>& parts = m_Scanner.Parts();
    if (m_FirstPart < 0 || m_FirstPart >= parts.size())
    {
        m_Dead = true;
        return RAR_BAD_DATA;
    }
    m_Archive = archive_read_new();
    if (!m_Archive)
    {
        m_Dead = true;
        return RAR_NO_MEMORY;
    }
    if (m_Scanner.Version() == 5)
        archive_read_support_format_rar5(m_Archive);
    else
        archive_read_support_format_rar(m_Archive);

    for (int i = m_FirstPart; i < parts.size(); ++i)
    {
        std::unique_ptr<Node> node(new Node);
        node->session = this;
        node->path = parts[i].path;
        node->last = i == parts.size() - 1;
        node->padding = node->last ? kTailPadding : 0;
        node->gaps = parts[i].gaps;
        node->tail = parts[i].tail;
        m_Nodes.push_back(std::move(node));
    }
    archive_read_set_open_callback(m_Archive, &CRarDataSession::OpenCallback);
    archive_read_set_read_callback(m_Archive, &CRarDataSession::ReadCallback);
    archive_read_set_skip_callback(m_Archive, &CRarDataSession::SkipCallback);
    archive_read_set_close_callback(m_Archive, &CRarDataSession::CloseCallback);
    archive_read_set_callback_data(m_Archive, m_Nodes.front().get());
    for (size_t i = 1; i < m_Nodes.size(); ++i)
        archive_read_append_callback_data(m_Archive, m_Nodes[i].get());

    const int rc = archive_read_open1(m_Archive);
    Rethrow();
    if (rc != ARCHIVE_OK)
    {
        Fail(QString::fromUtf8(archive_error_string(m_Archive)));
        return RAR_BAD_DATA;
    }
    return RAR_OK;
}

bool CRarDataSession::CanReach(int index) const
{
    // Parts found after the session began are not among its parts.
    if (m_Dead || m_Ended || !m_Archive || m_Scanner.Parts().size() != m_FirstPart + int(m_Nodes.size()))
        return false;
    // Past an entry that lost a piece the library would look for that
    // piece where the next entry stands: a pass that begins nearer reads it.
    const QList<CRarEntry>& entries = m_Scanner.Entries();
    for (int i = qMax(m_Current, 0); i < index && i < entries.size(); ++i)
        if (!entries[i].complete)
            return false;
    return m_Current < index || (m_Current == index && !m_DataStarted);
}

int CRarDataSession::MoveTo(int index)
{
    if (m_Dead || !m_Archive)
        return RAR_BAD_DATA;
    if (m_Ended)
        return RAR_END_OF_ARCHIVE;
    if (m_Current == index && !m_DataStarted)
        return RAR_OK;
    if (m_Current >= index)
        return RAR_BAD_DATA;

    const QList<CRarEntry>& entries = m_Scanner.Entries();
    for (;;)
    {
        archive_entry* entry = nullptr;
        const int rc = archive_read_next_header(m_Archive, &entry);
        Rethrow();
        if (rc == ARCHIVE_EOF)
        {
            m_Ended = true;
            return RAR_END_OF_ARCHIVE;
        }
        if (rc == ARCHIVE_FATAL)
        {
            Fail(QString::fromUtf8(archive_error_string(m_Archive)));
            return RAR_BAD_DATA;
        }
        const qint64 at = PhysicalOffset(archive_read_header_position(m_Archive));
        auto found = std::lower_bound(entries.begin(), entries.end(), at,
                                      [](const CRarEntry& e, qint64 offset) { return e.headerOffset < offset; });
        // The library never sees an entry kept from it: one whose header
        // lies in a gap of its part.
        while (found != entries.end() && HeaderInGap(*found))
            ++found;
        m_Current = int(found - entries.begin());
        m_DataStarted = false;
        const char* link = entry ? archive_entry_symlink(entry) : nullptr;
        m_LinkText = link ? QByteArray(link) : QByteArray();
        if (m_Current == index)
        {
            if (rc == ARCHIVE_FAILED)
            {
                m_ErrorText = QString::fromUtf8(archive_error_string(m_Archive));
                return RAR_BAD_DATA;
            }
            return RAR_OK;
        }
        if (m_Current > index)
            return RAR_BAD_DATA;
    }
}

qint64 CRarDataSession::Read(char* buffer, qint64 size)
{
    if (m_Dead || !m_Archive || m_Current < 0)
        return -1;
    m_DataStarted = true;
    const la_ssize_t n = archive_read_data(m_Archive, buffer, size_t(size));
    Rethrow();
    if (n < 0)
    {
        m_ErrorText = QString::fromUtf8(archive_error_string(m_Archive));
        if (n == ARCHIVE_FATAL)
            m_Dead = true;
        return -1;
    }
    return qint64(n);
}

qint64 CRarDataSession::Node::StepOverGaps(qint64 most)
{
    qint64 position = file->pos();
    qint64 limit = file->size();
    for (const QPair<qint64, qint64>& gap : qAsConst(gaps))
    {
        if (gap.second <= position)
            continue;
        if (gap.first > position)
        {
            limit = gap.first;
            break;
        }
        if (!file->seek(gap.second))
            return 0;
        position = gap.second;
    }
    return qMax<qint64>(0, qMin(most, limit - position));
}

bool CRarDataSession::HeaderInGap(const CRarEntry& entry) const
{
    const CRarPart& part = m_Scanner.Parts()[entry.firstPart];
    const qint64 offset = entry.headerOffset - part.base;
    for (const QPair<qint64, qint64>& gap : part.gaps)
        if (offset >= gap.first && offset < gap.second)
            return true;
    return false;
}

qint64 CRarDataSession::PhysicalOffset(qint64 logical) const
{
    const QList<CRarPart>& parts = m_Scanner.Parts();
    for (int i = m_FirstPart; i < parts.size(); ++i)
    {
        const CRarPart& part = parts[i];
        qint64 kept = part.size + part.tail.size();
        for (const QPair<qint64, qint64>& gap : part.gaps)
            kept -= gap.second - gap.first;
        if (logical < kept || i == parts.size() - 1)
        {
            qint64 physical = logical;
            for (const QPair<qint64, qint64>& gap : part.gaps)
            {
                if (gap.first > physical)
                    break;
                physical += gap.second - gap.first;
            }
            return part.base + physical;
        }
        logical -= kept;
    }
    return logical;
}

void CRarDataSession::Rethrow()
{
    if (!m_HasThrown)
        return;
    m_HasThrown = false;
    m_Dead = true;
    Throwex(m_Thrown);
}

void CRarDataSession::Fail(const QString& text)
{
    m_Dead = true;
    m_ErrorText = text;
}

// The callbacks run inside the library: nothing may be thrown through it.
// A code thrown by the retrying file is kept and thrown again once the
// library call has returned.
#define RAR_CALLBACK_GUARD(node, failure)                                                          \
    catch (long long code)                                                                         \
    {                                                                                              \
        node->session->m_HasThrown = true;                                                         \
        node->session->m_Thrown = code;                                                            \
        archive_set_error(a, EIO, "stopped");                                                      \
        return failure;                                                                            \
    }                                                                                              \
    catch (...)                                                                                    \
    {                                                                                              \
        node->session->m_HasThrown = true;                                                         \
        node->session->m_Thrown = Rc::kException;                                                  \
        archive_set_error(a, EIO, "stopped");                                                      \
        return failure;                                                                            \
    }

int CRarDataSession::OpenCallback(archive* a, void* data)
{
    Node* node = static_cast<Node*>(data);
    try
    {
        node->file = CRarScanner::PartFile(node->path);
        if (!node->file->open(QIODevice::ReadOnly))
        {
            archive_set_error(a, ENOENT, "%s",
                              QCoreApplication::translate(
                                      "ItemFailure", "cannot open an archive part").toUtf8().constData());
            return ARCHIVE_FATAL;
        }
        node->padding = node->last ? kTailPadding : 0;
        node->tailRead = false;
        return ARCHIVE_OK;
    }
    RAR_CALLBACK_GUARD(node, ARCHIVE_FATAL)
}

int CRarDataSession::CloseCallback(archive* a, void* data)
{
    Node* node = static_cast<Node*>(data);
    try
    {
        if (node->file)
            node->file->close();
        node->file.clear();
        return ARCHIVE_OK;
    }
    RAR_CALLBACK_GUARD(node, ARCHIVE_FATAL)
}

la_ssize_t CRarDataSession::ReadCallback(archive* a, void* data, const void** buffer)
{
    Node* node = static_cast<Node*>(data);
    try
    {
        if (!node->file || !node->file->isOpen())
        {
            archive_set_error(a, EIO, "%s", CDamageReport::UnopenedPartText().toUtf8().constData());
            return -1;
        }
        if (node->buffer.size() != kReadChunk)
            node->buffer.resize(int(kReadChunk));
        qint64 n = node->file->read(node->buffer.data(), node->StepOverGaps(kReadChunk));
        if (n < 0)
        {
            archive_set_error(a, EIO, "%s",
                              QCoreApplication::translate(
                                      "ItemFailure", "cannot read an archive part").toUtf8().constData());
            return -1;
        }
        if (n == 0 && !node->tailRead && !node->tail.isEmpty())
        {
            n = node->tail.size();
            node->tailRead = true;
            std::copy(node->tail.constBegin(), node->tail.constEnd(), node->buffer.begin());
        }
        else if (n == 0 && node->padding > 0)
        {
            n = node->padding;
            node->padding = 0;
            std::fill(node->buffer.begin(), node->buffer.begin() + int(n), '\0');
        }
        *buffer = node->buffer.constData();
        return la_ssize_t(n);
    }
    RAR_CALLBACK_GUARD(node, -1)
}

la_int64_t CRarDataSession::SkipCallback(archive* a, void* data, la_int64_t request)
{
    Node* node = static_cast<Node*>(data);
    try
    {
        if (!node->file || !node->file->isOpen() || request <= 0)
            return 0;
        qint64 done = 0;
        while (done < request)
        {
            const qint64 step = node->StepOverGaps(request - done);
            const qint64 position = node->file->pos();
            if (step <= 0 || !node->file->seek(position + step))
                break;
            done += step;
        }
        return la_int64_t(done);
    }
    RAR_CALLBACK_GUARD(node, ARCHIVE_FATAL)
}

#undef RAR_CALLBACK_GUARD
