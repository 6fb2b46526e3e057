#pragma once
// CNumberedSetFile: the files of a numbered set read as one file, laid end
// to end: "name.001", "name.002", ... as a file cut into pieces of equal
// size by number is named (the same count of digits in every number, the
// next number while a file of it exists). Only a set that starts at number
// 0 or 1 has further pieces: "report.2023" is read alone even beside a
// "report.2024". A reader that reads one archive
// file reads a whole archive cut into such pieces through it; a whole
// archive under a numbered name is a set of one file.
//
// Contract: used by one thread at a time. Read-only and random access.
// Each piece is read through a retrying file of the file factory, so a
// failing read asks the retry question as any archive read does (a
// declined retry ends the operation as CRetryFile::CheckThrow says).
// open() fails (false) for any mode but reading, or when the first piece
// cannot be opened; a later piece that cannot be opened ends the set before
// it. Nothing throws but the retrying files' codes.
#include <QIODevice>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class CRetryFile;

class CNumberedSetFile : public QIODevice
{
    Q_OBJECT
public:
    // `firstPath`: the piece the set starts at (it is read from there on,
    // whatever its number).
    explicit CNumberedSetFile(const QString& firstPath);
    ~CNumberedSetFile() override;

    // True for a path whose extension is all decimal digits.
    static bool IsNumberedName(const QString& path);
    // The pieces of the set that starts at `firstPath`, in order, as they
    // exist now (`firstPath` first, even when it does not exist).
    static QStringList PiecesFrom(const QString& firstPath);

    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return false; }
    qint64 size() const override;
    bool seek(qint64 pos) override;
    // The pieces the open set reads.
    QStringList Pieces() const;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 length) override;

private:
    struct Piece
    {
        QSharedPointer<CRetryFile> file;
        qint64 start = 0; // offset of its first byte in the set
        qint64 size = 0;
    };

    QString m_firstPath;
    QList<Piece> m_pieces;
    qint64 m_size = 0;
    qint64 m_at = 0; // where the next readData reads
};
