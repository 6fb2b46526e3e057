#pragma once
// CZipItemNames: the names of a ZIP archive's items as the listing takes
// them, decoded one at a time from the central records in the archive's
// stream. A large directory is as large as the listing itself: holding its
// bytes, or every decoded path at once, beside the records being built
// would double what a listing needs. This keeps only where each item's
// record lies and reads the records through a window as they are asked
// for (in directory order most of the time, one read per window).
//
// Contract: plain object of the reader that owns it, used on that reader's
// thread and never while a plug-in call on the same stream runs (the
// stream's position is put back after each read). Nothing thrown: an
// exception of the file layer stays in the link's slot for the caller to
// rethrow.
#include "backends/sevenzip/Com.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

#include <cstdint>

class QTextCodec;

class CZipItemNames
{
public:
    // How raw names become text.
    struct CRule
    {
        // The code page; null reads the names as Latin-1.
        QTextCodec* codec = nullptr;
        // The names are plain ASCII in `codec`: Latin-1 gives them without
        // a converter.
        bool plainAscii = false;
        // The user chose the code page: it decodes also the names that are
        // file names' own bytes.
        bool userChose = false;
    };
    // The name of one entry, from its raw bytes and the system that made
    // it (the high byte of "version made by"), or `unicodePath` where it is
    // not null (the name of a Unicode Path field that matches the bytes,
    // ZipRecordUnicodePath): a folder's trailing "/" dropped, never a null
    // string.
    static QString Decode(const char* bytes, int size, int host, const CRule& rule,
                          const QString& unicodePath = QString());

    static constexpr quint32 kNone = 0xFFFFFFFFu;
    // `recordAt`: for each item, where its central record starts after
    // `directoryAt` (kNone: none, the plug-in names it); `localNames`: by
    // item, the name bytes that stand in for the record's (the record still
    // gives the system that made it).
    void Set(qint64 directoryAt, QVector<quint32> recordAt, QHash<int, QByteArray> localNames, const CRule& rule);
    void Clear();
    bool IsSet() const { return !m_RecordAt.isEmpty(); }

    // Item `item`'s name read from `stream`: 1 with `name` set; 0 where the
    // plug-in's name stands; -1 where the record cannot be read (the file
    // changed or a read failed).
    int Name(z7::IInStream* stream, std::uint32_t item, QString& name);

private:
    // The bytes [at, at + length) of the stream; null where fewer are there.
    const char* BytesAt(z7::IInStream* stream, qint64 at, int length);

    qint64 m_DirectoryAt = 0;
    QVector<quint32> m_RecordAt;
    QHash<int, QByteArray> m_LocalNames;
    CRule m_Rule;
    QByteArray m_Window;
    qint64 m_WindowAt = -1;
};
