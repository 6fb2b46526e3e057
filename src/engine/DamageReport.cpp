#include "engine/DamageReport.h"

#include <QCoreApplication>

#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"

void CDamageReport::Clear()
{
    *this = CDamageReport();
}

void CDamageReport::AddReason(const QString& reason)
{
    m_reasons << reason;
}

void CDamageReport::SetEntry(qint64 key, const QString& reason, bool written)
{
    m_entries.insert(key, {reason, written});
}

void CDamageReport::SetDataOf(qint64 key, qint64 other)
{
    CEntry entry;
    entry.written = false;
    entry.dataOf = other;
    m_entries.insert(key, entry);
}

const CDamageReport::CEntry* CDamageReport::FindEntry(qint64 key) const
{
    const auto found = m_entries.constFind(key);
    return found == m_entries.constEnd() ? nullptr : &found.value();
}

QString CDamageReport::Reason(const QStringList& more) const
{
    QStringList reasons;
    for (const CSpot& spot : m_spots) {
        if (spot.name.isEmpty())
            reasons << (spot.offset >= 0 ? AtByteText(spot.reason, spot.offset) : spot.reason);
    }
    if (m_headersDamagedAt >= 0)
        reasons << AtByteText(DamagedHeadersText(), m_headersDamagedAt);
    if (m_startMissing)
        reasons << StartMissingText();
    if (m_unexpectedEnd)
        reasons << UnexpectedEndText();
    reasons << m_reasons << more;
    return reasons.join(QStringLiteral("; "));
}

QList<CAskFileInfo> CDamageReport::UnlistedEntries() const
{
    QList<CAskFileInfo> entries;
    for (const CSpot& spot : m_spots) {
        if (spot.name.isEmpty())
            continue;
        CAskFileInfo entry;
        SplitPath(entry.name, entry.directory, spot.name);
        entry.failure = Rc::kDamaged;
        entry.reason = spot.reason;
        entry.written = spot.written;
        entries.append(entry);
    }
    return entries;
}

CAskFileInfo CDamageReport::ListedEntry(const CAskFileInfo& record, const CEntry& found)
{
    CAskFileInfo entry(record);
    entry.failure = Rc::kDamaged;
    entry.written = found.written;
    entry.reason = found.reason;
    return entry;
}

QString CDamageReport::EntryReason(const CEntry& found, const QString& dataOfPath)
{
    return found.dataOf >= 0 ? DataOfText(dataOfPath) : found.reason;
}

QString CDamageReport::DamagedHeadersText()
{
    return QCoreApplication::translate("ItemFailure", "damaged headers");
}

QString CDamageReport::UnexpectedEndText()
{
    return QCoreApplication::translate("ItemFailure", "unexpected end of archive");
}

QString CDamageReport::UnexpectedEndOfDataText()
{
    return QCoreApplication::translate("ItemFailure", "unexpected end of data");
}

QString CDamageReport::CrcErrorText()
{
    return QCoreApplication::translate("ItemFailure", "CRC error");
}

QString CDamageReport::DataErrorText()
{
    return QCoreApplication::translate("ItemFailure", "data error");
}

QString CDamageReport::StartMissingText()
{
    return QCoreApplication::translate("ItemFailure", "the start of the archive is missing");
}

QString CDamageReport::PartNotOpenText(const QString& part)
{
    return QCoreApplication::translate("ItemFailure", "cannot open an archive part") + QStringLiteral(" \"") + part
           + QLatin1Char('"');
}

QString CDamageReport::PartNotReadText(const QString& part)
{
    return QCoreApplication::translate("ItemFailure", "cannot read an archive part") + QStringLiteral(" \"") + part
           + QLatin1Char('"');
}

QString CDamageReport::UnopenedPartText()
{
    return QCoreApplication::translate("ItemFailure", "archive part not open");
}

QString CDamageReport::SelfLinkedFolderText()
{
    return QCoreApplication::translate("ItemFailure", "self-linked directory");
}

QString CDamageReport::DataOfText(const QString& writtenPath)
{
    return QCoreApplication::translate("ItemFailure", "its data overlaps that of \"%1\"").arg(writtenPath);
}

QString CDamageReport::LocalNameText(const QString& localName)
{
    return QCoreApplication::translate("ItemFailure", "its local header names it \"%1\"").arg(localName);
}

QString CDamageReport::AtByteText(const QString& reason, qint64 offset)
{
    return QCoreApplication::translate("ItemFailure", "%1 at byte %2").arg(reason).arg(offset);
}
