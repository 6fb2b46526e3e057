/*
 * Loads the central directory and decodes each name as UTF-8; an archive without entries gives an
 * empty list, not the marker.
 */
#include "support/ZipEntryNames.h"

#include <QFile>

#include "backends/zip/ZipWTools.h"

QStringList ZipEntryNames(const QString& archive)
{
    QFile file(archive);
    CZipCentralDir dir;
    if (!file.open(QIODevice::ReadOnly) || dir.Load(file) != 0)
        return {QStringLiteral("<unreadable>")};
    QStringList names;
    for (int i = 0; i < dir.Records().size(); ++i)
        names << QString::fromUtf8(ZipRecordName(dir.Record(i)));
    return names;
}
