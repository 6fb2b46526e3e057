#pragma once
// CDamageReport: what one reading of an archive found damaged, in the one
// shape every reader fills while it opens and lists: whether the archive is
// damaged, the reasons that belong to the archive as a whole (each with the
// byte it was found at, where there is one), a start or an end that is
// missing, the damage of entries that the listing leaves out (by the names
// that could be read), and per listed entry the reason it is named by and
// whether its data is still written ("written but damaged") or left out,
// or that its data is another entry's, written once under that one's name.
// A reader's FoundDamage, DamageReason and DamagedEntries read it; the
// texts of the common reasons live here.
//
// Contract: a plain value, used by the thread of the reader that holds it.
// Nothing here fails or throws.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "engine/AskFileInfo.h"

class CDamageReport
{
public:
    // One listed entry's damage.
    struct CEntry
    {
        QString reason;
        bool written = true; // its data is still written (else left out)
        // Its data lies inside that of the entry with this key, which alone
        // is written; left out, named by that entry's listed path
        // (DataOfText). -1: none.
        qint64 dataOf = -1;
    };
    // A damaged place a scan of the bytes found: an entry that the listing
    // leaves out where `name` could be read, else a reason of the archive's
    // at byte `offset` (-1: the reason stands alone).
    struct CSpot
    {
        qint64 offset = -1;
        QString name;
        QString reason;
        bool written = false; // its entry is still read
    };

    // Forgets everything: nothing found.
    void Clear();

    // The archive is damaged: marked so, or an entry is.
    bool Damaged() const { return m_damaged || !m_entries.isEmpty(); }
    // Sets the mark as a new reading of the archive finds it.
    void SetDamaged(bool damaged) { m_damaged = damaged; }
    // Marks the archive damaged where `damaged`; keeps a mark already made.
    void MarkDamaged(bool damaged = true) { m_damaged = m_damaged || damaged; }

    // The archive ends before its end.
    bool UnexpectedEnd() const { return m_unexpectedEnd; }
    void SetUnexpectedEnd(bool cut) { m_unexpectedEnd = cut; }
    // The archive lost bytes at its front, its end whole.
    bool StartMissing() const { return m_startMissing; }
    void SetStartMissing(bool missing) { m_startMissing = missing; }
    // Where the headers stop being readable with more of the file after
    // them, or where a header fails its own check; -1: nowhere.
    qint64 HeadersDamagedAt() const { return m_headersDamagedAt; }
    void SetHeadersDamagedAt(qint64 offset) { m_headersDamagedAt = offset; }
    // The places a scan of the archive found, as a new scan finds them.
    const QVector<CSpot>& Spots() const { return m_spots; }
    void SetSpots(const QVector<CSpot>& spots) { m_spots = spots; }
    // A reason of the archive's that no byte is named with.
    void AddReason(const QString& reason);

    // The damage of the entry `key` (the reader's own numbering of what it
    // lists), replacing any noted before.
    void SetEntry(qint64 key, const QString& reason, bool written);
    // Entry `key`'s data is that of entry `other`: left out, replacing any
    // damage noted before.
    void SetDataOf(qint64 key, qint64 other);
    // Entry `key`'s damage; null where none was found.
    const CEntry* FindEntry(qint64 key) const;
    bool HasEntries() const { return !m_entries.isEmpty(); }
    void ClearEntries() { m_entries.clear(); }

    // The reasons of the archive's in one text ("; " between them), the
    // spots first, then `more` (the reader's own, after all the others);
    // empty where there is none.
    QString Reason(const QStringList& more = QStringList()) const;
    // The entries the listing leaves out (spots with a name), each as an
    // extraction of the whole archive names it.
    QList<CAskFileInfo> UnlistedEntries() const;
    // An entry of the listing, `record`, named with its damage `found`,
    // whose reason is the one it is named with (EntryReason).
    static CAskFileInfo ListedEntry(const CAskFileInfo& record, const CEntry& found);
    // The reason entry damage `found` is named with: its own, or for an
    // entry whose data is another's, DataOfText of `dataOfPath`.
    static QString EntryReason(const CEntry& found, const QString& dataOfPath);

    // The texts of the common reasons.
    static QString DamagedHeadersText();
    static QString UnexpectedEndText();        // "unexpected end of archive"
    static QString UnexpectedEndOfDataText();  // "unexpected end of data"
    static QString CrcErrorText();
    static QString DataErrorText();
    static QString StartMissingText();
    // A part of a set named: one that is not there ("cannot open an
    // archive part "name""), one that is there and cannot be read whole.
    static QString PartNotOpenText(const QString& part);
    static QString PartNotReadText(const QString& part);
    // An entry on a part of its set that the reading did not open.
    static QString UnopenedPartText();
    // A folder of an image whose records lead back to itself.
    static QString SelfLinkedFolderText();
    // An entry whose data lies inside that of the entry at `writtenPath`.
    static QString DataOfText(const QString& writtenPath);
    // An entry whose local header gives it another name, `localName`.
    static QString LocalNameText(const QString& localName);
    // `reason` found at byte `offset`.
    static QString AtByteText(const QString& reason, qint64 offset);

private:
    bool m_damaged = false;
    bool m_unexpectedEnd = false;
    bool m_startMissing = false;
    qint64 m_headersDamagedAt = -1;
    QVector<CSpot> m_spots;
    QStringList m_reasons;
    QHash<qint64, CEntry> m_entries;
};
