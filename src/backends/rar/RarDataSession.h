#pragma once
// CRarDataSession: one pass of the decompression library over the parts of
// a RAR archive, from a given part to the last one, delivering the unpacked
// bytes of the entries that CRarScanner found. The parts are fed to the
// library through its multi-part callbacks, each part read through a
// retrying file from the file factory.
//
// The library's entries are matched to the scanner's by position: an entry
// the library reports at stream offset P is the first scanned entry whose
// first header lies at or after P (the library starts looking for a header
// right after the previous entry's data). Damaged stretches that the
// scanner stepped over are left out of the stream, so that the library
// goes on at the next sound header.
//
// Contract:
// - One thread at a time; the session lives inside one CRarArchive.
// - A code thrown inside a library callback (the retrying file's -9 or -1)
//   is caught there, the library is told to fail, and the code is thrown
//   again as soon as the library call returns; the session is then dead.
// - The session only moves forward. Version 4 archives end the library's
//   pass at a part boundary that falls between two entries; MoveTo then
//   says RAR_END_OF_ARCHIVE and the caller starts a new session there.
#include <memory>
#include <vector>

#include <archive.h>

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>

#include "backends/rar/RarTypes.h"

class CRarScanner;
struct CRarEntry;
class QIODevice;

class CRarDataSession
{
public:
    // A session over scanner.Parts() from `firstPart` on. Open() starts it.
    CRarDataSession(const CRarScanner& scanner, int firstPart);
    ~CRarDataSession();

    // RAR_OK, or RAR_BAD_DATA when the library refuses the parts.
    int Open();
    // True when MoveTo(index) can still reach entry `index`.
    bool CanReach(int index) const;
    // Stands the session at the start of entry `index`'s data: RAR_OK;
    // RAR_END_OF_ARCHIVE when the pass ended before it; RAR_BAD_DATA when
    // the library cannot read that entry or passed it.
    int MoveTo(int index);
    // Reads unpacked bytes of the current entry: the count, 0 at its end, -1
    // when its data is damaged (ErrorText() tells why).
    qint64 Read(char* buffer, qint64 size);

    // The text of the symbolic link that the library recognised in the
    // current entry (RAR 4 keeps it as the entry's data, which the library
    // then does not deliver; RAR 5 in a record of its own); empty otherwise.
    const QByteArray& LinkText() const { return m_LinkText; }
    int FirstPart() const { return m_FirstPart; }
    QString ErrorText() const { return m_ErrorText; }

private:
    struct Node
    {
        CRarDataSession* session = nullptr;
        QString path;
        bool last = false;
        int padding = 0;   // zero bytes still to hand out after the last part
        QSharedPointer<QIODevice> file;
        QByteArray buffer;
        QList<QPair<qint64, qint64>> gaps;  // damaged stretches the library never sees
        QByteArray tail;                     // read after the part's own bytes (CRarPart::tail)
        bool tailRead = false;

        // Moves the file past a gap that starts where it stands; the bytes
        // that can be read before the next gap (or up to `most`).
        qint64 StepOverGaps(qint64 most);
    };

    // The offset in all parts laid end to end of a position in the stream
    // the library reads (which leaves out the parts' gaps).
    qint64 PhysicalOffset(qint64 logical) const;
    // Whether the entry's first header lies in a gap of its part, which the
    // library never reads.
    bool HeaderInGap(const CRarEntry& entry) const;

    static int OpenCallback(archive* a, void* data);
    static int CloseCallback(archive* a, void* data);
    static la_ssize_t ReadCallback(archive* a, void* data, const void** buffer);
    static la_int64_t SkipCallback(archive* a, void* data, la_int64_t request);
    // Throws the code that a callback caught, if any.
    void Rethrow();
    void Fail(const QString& text);

    const CRarScanner& m_Scanner;
    const int m_FirstPart;
    archive* m_Archive = nullptr;
    std::vector<std::unique_ptr<Node>> m_Nodes;
    int m_Current = -1;        // the scanned entry the library stands at
    bool m_DataStarted = false;
    bool m_Ended = false;
    bool m_Dead = false;
    bool m_HasThrown = false;
    qint64 m_Thrown = 0;
    QString m_ErrorText;
    QByteArray m_LinkText;
};
