/*
 * Sorts the selected rows into a menu type. No row and one row are settled at once; several rows
 * are walked once, noting folders and files and handing names to a collector, which then tells one
 * archive set from several.
 */
#include "app/ContextMenuTarget.h"

#include "engine/UniqueArchivesCollector.h"
#include "foundation/PathStringTools.h"

ContextMenuTarget ClassifyContextMenuTarget(const QList<ContextMenuRow>& rows)
{
    ContextMenuTarget target;
    target.count = rows.size();
    if (rows.isEmpty())
        return target;

    if (rows.size() == 1) {
        const ContextMenuRow& row = rows.front();
        target.single = true;
        // Without an item there is no name to show, so the name stays empty.
        if (!row.hasItem) {
            target.type = 2;
            return target;
        }
        target.name = row.name;
        if (row.isFolder)
            target.type = row.isBundle ? 6 : 1;
        else
            target.type = IsArchiveName(row.name) ? 4 : 2;
        return target;
    }

    bool folders = false;
    bool files = false;
    bool allArchives = true;
    CUniqueArchivesCollector collector;
    for (const ContextMenuRow& row : rows) {
        if (row.hasItem && row.isFolder) {
            folders = true;
            allArchives = false;
            continue;
        }
        files = true;
        // The first row that is no archive settles the question: later names are not collected,
        // since the sets are read only when allArchives holds.
        if (allArchives)
            allArchives = row.hasItem && collector.accumulate(row.name);
    }
    if (allArchives) {
        const QStringList sets = collector.uniqueArchives();
        if (sets.size() == 1) {
            target.type = 4;
            target.single = true;
            target.name = sets.front();
        } else {
            target.type = 5;
        }
        return target;
    }
    target.type = !files ? 1 : (folders ? 3 : 2);
    return target;
}
