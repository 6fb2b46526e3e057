/*
 * Writes the data bytes of an archive into one or more volume files, each made of a header, a data
 * area and a tail of fixed sizes. The constructor starts the first volume under its single-volume
 * name. When write reports the volume full, the caller runs CloseVolume, then CreateVolume with
 * the next index, and writes on; close puts the final tail on the last one. The comparison of
 * m_closed with m_volCount tells whether the current volume still lacks its tail. Key, header,
 * tail and capacity follow m_curIndex, so it is set before they are made.
 */
#include "zqformat/ZqVolW.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <limits>

#include "foundation/FailureNote.h"
#include "foundation/FileFactory.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "foundation/RetryFile.h"
#include "foundation/StaleTempFiles.h"
#include "foundation/Throwex.h"
#include "zqformat/ZqCryptoMan.h"
#include "zqformat/ZqVolCryptLayout.h"
#include "zqformat/ZqVolLayout.h"

namespace {

// Volumes are always new files (the writer works under a fresh temporary
// name and renames at the end): created exclusively, so that nothing planted
// at a volume's name, a link above all, is ever opened or written through.
const QIODevice::OpenMode kCreateMode = QIODevice::ReadWrite | QIODevice::NewOnly | QIODevice::Unbuffered;
// Without NewOnly, because Switch2Volume reopens volumes that already exist.
const QIODevice::OpenMode kReopenMode = QIODevice::ReadWrite | QIODevice::Unbuffered;

} // namespace

CZqVolW::CZqVolW(const QString& path, int itemCount, qint64 volumeSize, int partWidth, int headerSize,
                 int tailSize, bool encrypted, const QString& password, const QSharedPointer<CZqCryptoMan>& crypto,
                 const QString& shownPath)
    : m_itemCount(itemCount), m_width(partWidth), m_volSize(volumeSize), m_headerSize(headerSize),
      m_tailSize(tailSize), m_encrypted(encrypted), m_crypto(crypto), m_shownPath(shownPath)
{
    // Zero or less means one volume without a limit. The largest value keeps the capacity
    // arithmetic the same for both cases.
    if (m_volSize <= 0)
        m_volSize = std::numeric_limits<qint64>::max();

    if (m_encrypted) {
        if (!m_crypto)
            Throwex(Rc::kFailed);
        // Salt, archive key and volume key are made in this order, since each derivation takes the
        // one before it as input.
        CZqCryptoMan::GenerateRandom(m_salt);
        QByteArray utf8 = password.toUtf8();
        const int r = m_crypto->GenerateArchiveKey(m_arcKey, utf8.constData(), m_salt, m_iterations);
        // Wiped before the result is looked at, so the copy of the password is cleared on failure
        // too.
        CZqCryptoMan::Wipe(utf8);
        if (r != 0 || DeriveVolumeKey() != 0)
            Throwex(Rc::kFailed);
    } else {
        // Without encryption m_salt holds the archive id instead: the text of a new UUID, which
        // PlainHeader stores as Base64.
        m_salt = QUuid::createUuid().toString().toLatin1();
    }

    int digits = 0;
    bool multi = false;
    SplitPathZq(m_base, m_dir, digits, multi, path);
    // A path that already carries a part number sets the number width, overriding partWidth.
    if (multi)
        m_width = digits;
    m_curPath = GenFirstVolName(false);

    // Both texts are made before the file, so sizes too small for them throw without leaving a
    // file behind. The tail is the final kind for now; CloseVolume replaces it if another volume
    // follows.
    const QByteArray head = GenerateHead(true);
    const QByteArray tail = GenerateTail(true);
    if (head.isEmpty() || tail.isEmpty())
        Throwex(Rc::kFailed);
    m_headers.append(head);
    m_tails.append(tail);
    if (m_encrypted && m_crypto->GenerateBlockKey(m_blockKey, m_volKey, head.size()) != 0)
        Throwex(Rc::kFailed);
    // With volumes of 1000000 bytes, a 256-byte header and a 64-byte tail this is 999680. The
    // header written below is already taken off.
    m_capacity = GetTheorCapacity(0);

    if (!m_dir.isEmpty())
        QDir().mkpath(m_dir);
    if (!CreateFile())
        Throwex(Rc::kCannotCreateArchive);
    if (!WriteAll(head))
        Throwex(Rc::kFailed);
}

QString CZqVolW::ShownPath() const
{
    return m_shownPath.isEmpty() ? TempVolumeTarget(m_curPath) : m_shownPath;
}

bool CZqVolW::CreateFile()
{
    m_file = CFileFactory::GetInstance().GetNewFile(m_curPath);
    // Set before the open, which may already have to ask about the file.
    m_file->SetShownPath(ShownPath());
    // A new file that cannot be made (a read-only or full file system, a
    // folder without write access) is asked about where the program asks,
    // and otherwise named with the system's reason.
    int systemError = 0;
    if (m_file->OpenAsking(kCreateMode, systemError)) {
        // Volumes are written under a temporary name and closed before the
        // set is complete: each stays locked until the writer is gone, so
        // that no clean-up of another run takes it for a dead one's.
        m_locks.emplace_back(new CTempFileLock(m_file->handle()));
        return true;
    }
    FailureNote::NoteErrno(ShownPath(), systemError, Rc::kCannotCreateArchive, true);
    return false;
}

bool CZqVolW::WriteAll(const QByteArray& bytes)
{
    // Cleared first, so that a failure which sets no errno is not noted with the reason of some
    // earlier call.
    errno = 0;
    if (m_file->write(bytes) == bytes.size())
        return true;
    FailureNote::NoteFileError(ShownPath(), *m_file, errno, Rc::kCannotWriteFile, true);
    return false;
}

CZqVolW::~CZqVolW()
{
    CZqCryptoMan::Wipe(m_arcKey);
    CZqCryptoMan::Wipe(m_volKey);
    CZqCryptoMan::Wipe(m_blockKey);
}

int CZqVolW::DeriveVolumeKey()
{
    QByteArray key;
    // The number is 1-based, as in the reader: index 0 gives the key of volume 1. The result goes
    // to a local first, so a failure keeps the old key, and the old one is wiped before it is
    // replaced.
    if (m_crypto->GenerateVolumeKey(key, m_arcKey, m_curIndex + 1) != 0)
        return -1;
    CZqCryptoMan::Wipe(m_volKey);
    m_volKey = key;
    return 0;
}

QByteArray CZqVolW::GenerateHead(bool first) const
{
    if (m_encrypted)
        return CZqVolCryptLayout::EncrHeader(*m_crypto, first, m_salt, m_volKey, m_curIndex + 1, m_iterations,
                                             m_itemCount, m_headerSize);
    return CZqVolLayout::PlainHeader(first, m_salt, m_curIndex + 1, m_itemCount, m_headerSize);
}

QByteArray CZqVolW::GenerateTail(bool last) const
{
    if (m_encrypted)
        return CZqVolCryptLayout::EncrTail(*m_crypto, last, m_volKey, m_tailSize);
    return CZqVolLayout::PlainTail(last, m_tailSize);
}

void CZqVolW::SetListItem(QList<QByteArray>& list, int index, const QByteArray& value)
{
    // Keeps the list position equal to the volume index, with empty entries for any gap.
    while (list.size() <= index)
        list.append(QByteArray());
    list[index] = value;
}

qint64 CZqVolW::HeaderLen() const
{
    return m_headers.value(m_curIndex).size();
}

qint64 CZqVolW::write(const char* data, qint64 len)
{
    m_error = 0;
    if (len <= 0)
        return len == 0 ? 0 : -1;
    if (!data || !m_file->isOpen())
        return -1;
    qint64 total = 0;
    // Stays within the current volume, unlike the reader. With 100 bytes of room and 250 given, it
    // returns 100 and sets m_error to kVolumeFull. A write that fills the volume exactly returns
    // its full length with no error, and the next one returns 0 with kVolumeFull.
    while (m_capacity > 0 && total < len) {
        const qint64 n = qMin(m_capacity, len - total);
        errno = 0;
        const qint64 w = m_file->write(data + total, n);
        // Saved at once, since later calls may change errno before the failure is noted.
        const int systemError = errno;
        if (w > 0) {
            total += w;
            m_capacity -= w;
        }
        if (w < n) {
            // I/O failure: a short count without -19
            FailureNote::NoteFileError(ShownPath(), *m_file, systemError, Rc::kCannotWriteFile, true);
            return total;
        }
    }
    if (total < len)
        m_error = Rc::kVolumeFull;
    return total;
}

qint64 CZqVolW::capacity() const
{
    // Once the current volume is full this gives the room of the next one, not 0.
    return m_capacity > 0 ? m_capacity : GetTheorCapacity(m_curIndex + 1);
}

qint64 CZqVolW::GetTheorCapacity(int index) const
{
    // A volume size smaller than header and tail gives 0: 300 - 256 - 64 would be -20.
    return qMax<qint64>(0, m_volSize - CalcHeaderSize(index) - CalcTailSize());
}

qint64 CZqVolW::CalcHeaderSize(int index) const
{
    // Every header, plain or sealed, first or later, is filled to this size.
    Q_UNUSED(index);
    return m_headerSize;
}

qint64 CZqVolW::CalcTailSize() const
{
    return m_tailSize;
}

bool CZqVolW::seek(quint64 pos)
{
    return m_file->seek(qint64(pos));
}

qint64 CZqVolW::pos() const
{
    return m_file->pos();
}

bool CZqVolW::data_seek(quint64 off)
{
    return m_file->seek(qint64(off) + HeaderLen());
}

qint64 CZqVolW::data_pos() const
{
    return m_file->pos() - HeaderLen();
}

qint64 CZqVolW::size() const
{
    return m_file->size();
}

QString CZqVolW::GenVolName(int index) const
{
    return GenZqVolPath(m_dir, m_base, m_width, index + 1);
}

QString CZqVolW::GenFirstVolName(bool partName) const
{
    // Number 0 asks for the name without a part number, 1 for the name of part 1.
    return GenZqVolPath(m_dir, m_base, m_width, partName ? 1 : 0);
}

int CZqVolW::CloseVolume()
{
    m_error = 0;
    // The work has two stages, tail and rename, and the second can fail on a taken name.
    // m_renamePending records that the tail is written, so a repeated call goes straight to the
    // rename and does not write a second tail.
    if (!m_renamePending) {
        // Checked before anything is written: with no answer in m_fpm yet, volume 1 stays open and
        // without a tail.
        if (m_curIndex == 0 && m_fpm == -1 && QFileInfo::exists(GenFirstVolName(true))) {
            m_error = Rc::kVolumeNameTaken;
            return Rc::kVolumeNameTaken;
        }
        const QByteArray tail = GenerateTail(false);
        if (tail.isEmpty() || !m_file->isOpen())
            return -1;
        SetListItem(m_tails, m_curIndex, tail);
        // Goes to the current file position, so the position must be at the end of the data here;
        // close moves there by itself.
        if (!WriteAll(tail))
            return -1;
        m_file->close();
        ++m_closed;
        if (m_curIndex != 0)
            return 0;
        m_renamePending = true;
    }
    // Volume 1 was written under the single-volume name; now that a second
    // volume starts it takes its part name, replacing a file there only once
    // the user agreed (SetFPM).
    const QString oldPath = GenFirstVolName(false);
    const QString part1 = GenFirstVolName(true);
    // Any m_fpm other than -1 lets the file at the part name be removed. If the remove or the
    // rename fails, the pending flag stays set and the call can be repeated.
    if (QFileInfo::exists(part1) && (m_fpm == -1 || !QFile::remove(part1))) {
        m_error = Rc::kVolumeNameTaken;
        return Rc::kVolumeNameTaken;
    }
    if (!QFile::rename(oldPath, part1)) {
        m_error = Rc::kVolumeNameTaken;
        return Rc::kVolumeNameTaken;
    }
    m_renamePending = false;
    m_curPath = part1;
    return 0;
}

int CZqVolW::CreateVolume(const QString& name, int index)
{
    Q_UNUSED(name);
    // The next volume may not start while volume 1 still waits for its part name.
    if (index < 0 || m_renamePending)
        return -1;
    ++m_volCount;
    m_curIndex = index;
    // Must follow the change of m_curIndex and precede the texts: the key depends on the index,
    // and the header and tail are sealed with it.
    if (m_encrypted && DeriveVolumeKey() != 0)
        return -1;
    const QByteArray head = GenerateHead(false);
    const QByteArray tail = GenerateTail(true);
    if (head.isEmpty() || tail.isEmpty())
        return -1;
    SetListItem(m_headers, index, head);
    SetListItem(m_tails, index, tail);
    m_curPath = GenVolName(index);
    if (!CreateFile() || !WriteAll(head))
        return -1;
    m_capacity = GetTheorCapacity(index);
    return 0;
}

int CZqVolW::close(const char* data, int len)
{
    // The remaining data must fit the current volume; a short write returns -1 before any tail is
    // written.
    if (data && len > 0) {
        if (write(data, len) != len)
            return -1;
    }
    int result = 0;
    // False when the current volume already has its tail, so a second close, or one after
    // Switch2Volume on a finished set, adds nothing and returns 0. Otherwise the result is the
    // size of the tail.
    if (m_closed < m_volCount) {
        if (!m_file->isOpen())
            return -1;
        const qint64 end = m_file->size();
        // A seek may have left the position further back; without this move the tail would
        // overwrite data.
        if (m_file->pos() < end && !m_file->seek(end))
            return -1;
        const QByteArray& tail = m_tails.at(m_curIndex);
        if (!WriteAll(tail))
            return -1;
        ++m_closed;
        result = tail.size();
    }
    m_file->close();
    return result;
}

int CZqVolW::Switch2Volume(int index)
{
    // Set even if the call then fails. With no capacity, write adds no bytes until CreateVolume
    // starts a new volume.
    m_capacity = 0;
    if (index < 0 || index >= m_volCount)
        return -1;
    if (index == m_curIndex && m_file->isOpen())
        return m_file->seek(0) ? 0 : -1;
    if (m_file->isOpen())
        m_file->close();
    m_curIndex = index;
    // A lone volume still has its single-volume name; once there are more, volume 1 has been
    // renamed to its part name.
    m_curPath = m_volCount == 1 ? GenFirstVolName(false) : GenVolName(index);
    m_file = CFileFactory::GetInstance().GetNewFile(m_curPath);
    if (!m_file->open(kReopenMode)) {
        const int error = int(m_file->error());
        // A failed open gives a positive code, and 1 if the file reports no error, so it cannot be
        // taken for success or for the -1 of the other failures.
        return error > 0 ? error : 1;
    }
    if (m_encrypted && DeriveVolumeKey() != 0)
        return -1;
    return 0;
}
