/*
 * Reads a run of numbered files as one read-only device. open() collects the pieces found on disk,
 * opens them in order and gives each its start offset; after that seek() only moves m_at, and
 * readData() finds the piece that holds m_at and carries on into the next ones. The sizes taken at
 * open time fix the layout until close().
 */
#include "foundation/NumberedSetFile.h"

#include <QFileInfo>

#include "foundation/FileFactory.h"
#include "foundation/PathStringTools.h"
#include "foundation/RetryFile.h"

CNumberedSetFile::CNumberedSetFile(const QString& firstPath)
    : m_firstPath(firstPath)
{
}

CNumberedSetFile::~CNumberedSetFile()
{
    close();
}

bool CNumberedSetFile::IsNumberedName(const QString& path)
{
    return NumberedPartDot(path) >= 0;
}

QStringList CNumberedSetFile::PiecesFrom(const QString& firstPath)
{
    QStringList pieces{firstPath};
    const int dot = NumberedPartDot(firstPath);
    if (dot < 0)
        return pieces;
    const int width = firstPath.size() - dot - 1;
    const QString stem = firstPath.left(dot + 1);
    // A number too long for 64 bits leaves ok false, so the loop is skipped and the first path
    // stands alone.
    bool ok = false;
    qint64 number = firstPath.mid(dot + 1).toLongLong(&ok);
    if (number > 1)
        return pieces;
    while (ok) {
        // The width is kept: "x.009" leads to "x.010", while "x.9" has no successor because 10
        // needs two digits.
        const QString digits = QString::number(++number);
        // A number that outgrows the width is no piece of this set.
        if (digits.size() > width)
            break;
        const QString next = stem + digits.rightJustified(width, QLatin1Char('0'));
        if (!QFileInfo(next).isFile())
            break;
        pieces << next;
    }
    return pieces;
}

bool CNumberedSetFile::open(OpenMode mode)
{
    if (isOpen() || (mode & ~Unbuffered) != ReadOnly)
        return false;
    m_pieces.clear();
    m_size = 0;
    for (const QString& path : PiecesFrom(m_firstPath)) {
        Piece piece;
        piece.file = CFileFactory::GetInstance().GetNewFile(path);
        if (!piece.file->open(QIODevice::ReadOnly)) {
            if (m_pieces.isEmpty())
                return false;
            break;
        }
        // Pieces of 100, 100 and 40 bytes start at 0, 100 and 200, and the set's size is 240.
        piece.start = m_size;
        piece.size = piece.file->size();
        m_size += piece.size;
        m_pieces << piece;
    }
    m_at = 0;
    // Unbuffered stops QIODevice from reading ahead, which would move m_at past the position the
    // caller sees.
    return QIODevice::open(ReadOnly | Unbuffered);
}

void CNumberedSetFile::close()
{
    if (!isOpen())
        return;
    QIODevice::close();
    m_pieces.clear();
    m_size = 0;
    m_at = 0;
}

qint64 CNumberedSetFile::size() const
{
    return m_size;
}

bool CNumberedSetFile::seek(qint64 pos)
{
    if (!isOpen() || pos < 0)
        return false;
    if (!QIODevice::seek(pos))
        return false;
    m_at = pos;
    return true;
}

QStringList CNumberedSetFile::Pieces() const
{
    QStringList paths;
    for (const Piece& piece : m_pieces)
        paths << piece.file->fileName();
    return paths;
}

qint64 CNumberedSetFile::readData(char* data, qint64 maxSize)
{
    // With pieces of 100, 100 and 40 bytes, 80 bytes asked at 150 skip the first piece, take 50
    // from offset 50 of the second, then 30 from the start of the third.
    qint64 done = 0;
    for (const Piece& piece : qAsConst(m_pieces)) {
        if (done >= maxSize)
            break;
        if (m_at >= piece.start + piece.size)
            continue;
        const qint64 offset = m_at - piece.start;
        if (!piece.file->seek(offset))
            return done > 0 ? done : -1;
        const qint64 wanted = qMin(maxSize - done, piece.size - offset);
        const qint64 got = piece.file->read(data + done, wanted);
        // Bytes already gathered are returned before a failure is; m_at has moved past them, so
        // the next call meets the failing place first and returns -1.
        if (got < 0)
            return done > 0 ? done : -1;
        done += got;
        m_at += got;
        // A piece that ends before the size it had when opened ends the set.
        if (got < wanted)
            break;
    }
    return done;
}

qint64 CNumberedSetFile::writeData(const char*, qint64)
{
    return -1;
}
