/*
 * Opens an archive at its first volume, walks forward until a tail yields a catalog pointer, goes
 * back to where it began and then serves the data areas as one stream. Header and tail texts are
 * cached per volume index, and data offsets are file offsets less the cached header length, so a
 * volume's header must be read before data_seek or data_pos means anything. After the constructor
 * has opened the first file, Switch2Volume is what moves file, path, index and volume key on
 * together. A non-empty password selects the sealed readers over the plain ones.
 */
#include "zqformat/ZqVolR.h"

#include <QFileInfo>

#include "foundation/FileFactory.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "foundation/RetryFile.h"
#include "foundation/Throwex.h"
#include "zqformat/ZqCryptoMan.h"
#include "zqformat/ZqVolLayout.h"

namespace {

// A file this short or shorter cannot hold a header and a tail.
const qint64 kMinVolumeFile = 38;
// The smallest tail window worth looking at.
const int kMinTailRead = 15;

} // namespace

CZqVolR::CZqVolR(const QString& path, const QString& password, const QSharedPointer<CZqCryptoMan>& crypto)
    : m_given(path), m_password(password), m_crypto(crypto)
{
    // The sealed readers dereference m_crypto, so a password without it is refused before any file
    // is touched.
    if (Encrypted() && !m_crypto)
        Throwex(Rc::kFailed);
    // Must come before GenVolName, which builds names from the four values filled in here.
    SplitPathZq(m_base, m_dir, m_width, m_multi, path);
    m_curPath = GenVolName(0);
    if (!QFileInfo::exists(m_curPath))
        Throwex(Rc::kMissingParts);
    m_file = CFileFactory::GetInstance().GetNewFile(m_curPath);
    if (!m_file->open(QIODevice::ReadOnly))
        Throwex(Rc::kFailed);
    m_volSize = m_file->size();
    const int r = FindHeaderPtr();
    if (r != 0)
        Throwex(r);
    // Read again because the search may have gone to later volumes and come back with a newly
    // opened file object. The capacity can only be worked out now, as it needs the cached header
    // and tail.
    m_volSize = m_file->size();
    m_capacity = DataCapacity();
}

CZqVolR::~CZqVolR()
{
    CZqCryptoMan::Wipe(m_arcKey);
    CZqCryptoMan::Wipe(m_volKey);
}

QByteArray& CZqVolR::Slot(QList<QByteArray>& list, int index)
{
    // Fills gaps with empty arrays. An empty entry means "not read yet", which is what ReadHeader
    // and ReadTail test before going to the file.
    while (list.size() <= index)
        list.append(QByteArray());
    return list[index];
}

// Counts the data bytes left from the current file position, so the result depends on the last
// seek or read.
qint64 CZqVolR::DataCapacity() const
{
    // The first volume's size stands for every volume: all but the last have
    // it, and in the last one the tail's NULL ends the blocks first.
    return m_volSize - m_headers.value(m_curIndex).size() - m_tails.value(m_curIndex).size() - data_pos();
}

QString CZqVolR::GenVolName(int index) const
{
    if (index == 0 && !m_multi && QFileInfo::exists(m_given))
        return m_given;
    return GenZqVolPath(m_dir, m_base, m_width, (index > 0 || m_multi) ? index + 1 : 0);
}

int CZqVolR::FindHeaderPtr()
{
    // The walk starts at volume 0 whatever the current one is, and ends at the first usable
    // pointer or the first volume that fails. If no tail has a pointer, it runs on until the next
    // name does not exist and returns that code.
    const int previous = m_curIndex;
    for (int index = 0;; ++index) {
        int r = Switch2Volume(index);
        if (r == 0)
            r = ReadHeader();
        if (r == 0)
            r = ReadTail();
        // Switch2Volume gives 1 when the current volume cannot be rewound:
        // that is a failure too, and only negative codes may leave here.
        if (r != 0) {
            Switch2Volume(previous);
            return r < 0 ? r : Rc::kFailed;
        }
        if (ParseCatPointer()) {
            return Switch2Volume(previous) != 0 ? -1 : 0;
        }
    }
}

int CZqVolR::FlOpen()
{
    if (!QFileInfo::exists(m_curPath))
        return Rc::kMissingParts;
    return m_file->open(QIODevice::ReadOnly) ? 0 : -1;
}

int CZqVolR::Switch2Volume(int index)
{
    if (index < 0)
        return -1;
    // For the current volume this rewinds to byte 0, the start of the header, and leaves
    // m_capacity alone; a real switch below ends at the start of the data instead.
    if (index == m_curIndex && m_file) {
        if (!m_file->isOpen())
            return FlOpen();
        return m_file->seek(0) ? 0 : 1;
    }
    const QString path = GenVolName(index);
    if (!QFileInfo::exists(path))
        return Rc::kMissingParts;
    // Held in a local until it is open, so a failed open leaves the current volume in place.
    // Failures further down come after the move and leave the reader on the new volume.
    QSharedPointer<CRetryFile> file = CFileFactory::GetInstance().GetNewFile(path);
    if (!file->open(QIODevice::ReadOnly))
        return -1;
    m_file = file;
    m_curIndex = index;
    m_curPath = path;
    // The archive key is empty until a first sealed header has been read. Volume keys use the
    // 1-based number, so index 1 takes the key of volume 2, and it must be in m_keys before the
    // header and tail are read.
    if (Encrypted() && !m_keys.arcKey.isEmpty()) {
        QByteArray key;
        if (m_crypto->GenerateVolumeKey(key, m_keys.arcKey, index + 1) != 0)
            return -1;
        m_keys.volKey = key;
        m_volKey = key;
    }
    // The order matters: data_seek needs the header's length, and reading header or tail moves the
    // file position.
    if (ReadHeader() != 0 || ReadTail() != 0 || !data_seek(0))
        return -1;
    m_capacity = DataCapacity();
    return 0;
}

int CZqVolR::ReadHeader()
{
    if (!Slot(m_headers, m_curIndex).isEmpty())
        return 0;
    return Encrypted() ? ReadEncrHeader() : ReadPlainHeader();
}

int CZqVolR::ReadTail()
{
    if (!Slot(m_tails, m_curIndex).isEmpty())
        return 0;
    return Encrypted() ? ReadEncrTail() : ReadPlainTail();
}

bool CZqVolR::ReadStart(QByteArray& out)
{
    if (!m_file->seek(0))
        return false;
    out = m_file->read(ZqVol::ScanWindow);
    return true;
}

bool CZqVolR::ReadEnd(QByteArray& out)
{
    const qint64 size = m_file->size();
    // A file shorter than the window is read whole; one of 10000 bytes is read from offset 5904.
    const qint64 window = qMin<qint64>(ZqVol::ScanWindow, size);
    if (!m_file->seek(size - window))
        return false;
    out = m_file->read(window);
    return true;
}

int CZqVolR::ReadPlainHeader()
{
    QByteArray bytes;
    if (!ReadStart(bytes) || bytes.size() < ZqVol::MinHeaderRead)
        return -1;
    const int end = bytes.indexOf(char(ZqVol::Terminator));
    if (end < 0 || !CZqVolLayout::CheckHeader(bytes.constData(), end))
        return -1;
    // Only the first volume carries "t:".
    int count = 0;
    if (CZqVolLayout::FindItemsCnt(bytes.constData(), end, count) == 0)
        m_itemCount = count;
    // The terminator is kept, so the cached size equals the header's length on disk, which
    // data_seek and data_pos rely on.
    Slot(m_headers, m_curIndex) = bytes.left(end + 1);
    return 0;
}

int CZqVolR::ReadPlainTail()
{
    if (m_file->size() <= kMinVolumeFile)
        return -1;
    QByteArray bytes;
    if (!ReadEnd(bytes) || bytes.size() < kMinTailRead)
        return -1;
    // Searches backwards, so a 0xFC among the data bytes in the window does not matter: the last
    // one must be the tail's, with TailStart right before it.
    int at = bytes.size() - 1;
    while (at >= 1 && static_cast<unsigned char>(bytes.at(at)) != ZqVol::Terminator)
        --at;
    if (at < 1 || static_cast<unsigned char>(bytes.at(at - 1)) != ZqVol::TailStart)
        return -1;
    if (!CZqVolLayout::CheckTail(bytes.constData(), bytes.size()))
        return -1;
    // The slot begins at the 0xFC. A 64-byte tail is thus cached as 63 bytes, and DataCapacity
    // counts the 0x01 before it as data.
    Slot(m_tails, m_curIndex) = bytes.mid(at);
    return 0;
}

int CZqVolR::ReadEncrHeader()
{
    QByteArray bytes;
    if (!ReadStart(bytes) || bytes.size() < ZqVol::MinHeaderRead)
        return -1;
    QByteArray header;
    const int r = CZqVolCryptLayout::ReadEncrHeader(*m_crypto, m_password, bytes, m_curIndex, m_keys, m_itemCount,
                                                    header);
    if (r == Rc::kWrongPassword && !m_keys.volKey.isEmpty() && ReadEncrTail() == 0) {
        // The same volume key opens the volume's sealed tail: the password
        // is right, and the header is damaged.
        Slot(m_tails, m_curIndex).clear();
        return Rc::kDamaged;
    }
    if (r != 0)
        return r;
    // Copied only after the header has opened, so a wrong password leaves these fields as they
    // were.
    m_salt = m_keys.salt;
    m_arcKey = m_keys.arcKey;
    m_volKey = m_keys.volKey;
    Slot(m_headers, m_curIndex) = header;
    return 0;
}

int CZqVolR::ReadEncrTail()
{
    if (m_file->size() <= kMinVolumeFile)
        return -1;
    QByteArray bytes;
    if (!ReadEnd(bytes) || bytes.size() < kMinTailRead)
        return -1;
    QByteArray tail;
    if (CZqVolCryptLayout::ReadEncrTail(*m_crypto, m_keys.volKey, bytes, tail) != 0 || tail.isEmpty())
        return -1;
    Slot(m_tails, m_curIndex) = tail;
    return 0;
}

bool CZqVolR::ParseCatPointer()
{
    CZqBasicPointer p;
    if (!CZqVolLayout::ParseCatPointer(m_tails.value(m_curIndex), p))
        return false;
    m_catPtr = p;
    return true;
}

bool CZqVolR::CheckVer() const
{
    return CZqVolLayout::CheckVer(m_headers.value(0));
}

qint64 CZqVolR::read(char* dst, qint64 len)
{
    if (!dst || len <= 0)
        return 0;
    // Worked out afresh, because a seek since the last read changes what is left.
    m_capacity = DataCapacity();
    qint64 total = 0;
    while (total < len) {
        // With 100 bytes left and 250 asked for, the first pass takes 100, the switch sets
        // position and capacity for the next volume, and the second pass takes 150. If the switch
        // fails, its code is returned in place of the count so far.
        if (m_capacity <= 0) {
            const int r = Switch2Volume(m_curIndex + 1);
            if (r != 0)
                return r < 0 ? r : -1;
        }
        const qint64 want = qMin(m_capacity, len - total);
        const qint64 got = m_file->read(dst + total, want);
        if (got < 0)
            return -1;
        m_capacity -= got;
        total += got;
        // A short read ends the call with the bytes gathered so far, not with an error.
        if (got < want)
            break;
    }
    return total;
}

int CZqVolR::close(char* data, int len)
{
    Q_UNUSED(data);
    Q_UNUSED(len);
    return 0;
}

int CZqVolR::ioerror() const
{
    return m_file ? int(m_file->error()) : 0;
}

bool CZqVolR::seek(quint64 pos)
{
    return m_file->seek(qint64(pos));
}

qint64 CZqVolR::pos() const
{
    return m_file->pos();
}

bool CZqVolR::data_seek(quint64 off)
{
    // Counts from the first byte after the header of the current volume: with a 256-byte header,
    // offset 0 is file position 256. It does not cross into another volume.
    return m_file->seek(qint64(off) + m_headers.value(m_curIndex).size());
}

qint64 CZqVolR::data_pos() const
{
    if (!m_file)
        return 0;
    // A position inside the header, as after a rewind, counts as 0, so DataCapacity then gives the
    // whole data area.
    return qMax<qint64>(0, m_file->pos() - m_headers.value(m_curIndex).size());
}
