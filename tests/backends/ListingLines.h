#pragma once
// The rows an archive's listing prints, each with every field it shows or
// uses (path, attributes, size, time), in the order it prints them, then
// what it says of damage and encryption: the same for a reader that keeps
// its items as a tree and for one that only lists them (IUnarc::m_Flat).
#include <QDateTime>
#include <QStringList>

#include "engine/AskFileInfo.h"
#include "engine/Unarc.h"

inline QStringList ListingLines(const IUnarc& reader)
{
    QStringList lines;
    const auto row = [&lines](const CItemDescr& item) {
        lines << QStringLiteral("%1%2 attr=%3 size=%4 %5")
                     .arg(item.GetPathSlash(), item.m_Path.m_Name)
                     .arg(item.m_Attr, 0, 16)
                     .arg(item.m_Size)
                     .arg(item.m_Modified.toString(Qt::ISODateWithMs));
    };
    if (reader.m_Flat.isEmpty()) {
        reader.m_AFS.GetRoot()->ForEachBelow([&](const CTreeItemPtr& node) {
            row(*node->m_Item);
            for (const CTreeItemPtr& aside : reader.m_AFS.ShadowedBy(node))
                row(*aside->m_Item);
            return true;
        });
    } else {
        reader.m_Flat.ForEachRow(row);
    }
    lines << QStringLiteral("damage %1 %2").arg(reader.FoundDamage()).arg(reader.DamageReason());
    for (const CAskFileInfo& entry : reader.DamagedEntries())
        lines << QStringLiteral("damaged %1 %2 %3").arg(entry.GetFullPath(), entry.reason).arg(entry.failure);
    lines << QStringLiteral("encryption %1 %2").arg(reader.m_EncryptionStyle).arg(reader.m_HasUnencrypted);
    return lines;
}
