/*
 * Scans an item's comment line by line for sparse records, leaving the name or size at its default
 * when no usable record gives it.
 */
#include "backends/sevenzip/PaxSparseInfo.h"

#include <QStringList>

namespace {
const QString kPrefix = QStringLiteral("GNU.sparse.");

// Gives -1 for text that is no number, is negative or overflows 64 bits, so that it counts as
// absent.
qint64 SizeValue(const QString& text)
{
    bool ok = false;
    const qint64 size = text.toLongLong(&ok);
    return ok && size >= 0 ? size : -1;
}
} // namespace

bool ReadPaxSparseInfo(const QString& comment, CPaxSparseInfo& info)
{
    info = CPaxSparseInfo();
    if (!comment.contains(kPrefix))
        return false;
    qint64 realSize = -1;
    qint64 oldSize = -1;
    for (QString line : comment.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // A record as stored ("30 GNU.sparse.name=x") or its key and value.
        const int space = line.indexOf(QLatin1Char(' '));
        const int equals = line.indexOf(QLatin1Char('='));
        // Only a space before the first '=' ends a length prefix; in "GNU.sparse.name=a b" it
        // belongs to the value.
        if (space >= 0 && (equals < 0 || space < equals))
            line = line.mid(space + 1);
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1);
        if (key == kPrefix + QLatin1String("name"))
            info.name = value;
        else if (key == kPrefix + QLatin1String("realsize"))
            realSize = SizeValue(value);
        else if (key == kPrefix + QLatin1String("size"))
            oldSize = SizeValue(value);
    }
    // The order of the records does not matter: size 4096 and realsize 1000000 give 1000000.
    info.size = realSize >= 0 ? realSize : oldSize;
    return true;
}
