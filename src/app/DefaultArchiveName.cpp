/*
 * Takes a name from the first entry alone, then puts the name of its folder in its place when
 * several are selected and that folder is no root.
 */
#include "app/DefaultArchiveName.h"

#include "foundation/PathStringTools.h"

QString DefaultArchiveName(const QList<SelectedEntry>& entries)
{
    if (entries.isEmpty())
        return QString();
    const SelectedEntry& first = entries.first();
    QString name = first.name;
    if (!name.startsWith(QLatin1Char('.')) && !first.isFolder) {
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        if (dot > 0)
            name.truncate(dot);
    }
    if (entries.size() > 1) {
        QString folder = first.folder;
        // "/a/b//" becomes "/a/b", while a lone "/" stays for IsRoot.
        while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
            folder.chop(1);
        if (!folder.isEmpty() && !IsRoot(folder))
            name = GetName(folder);
    }
    return name;
}
