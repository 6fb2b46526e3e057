#pragma once
// Short makers of the entries that RAR fixtures are written from
// (support/RarFixtureWriter.h). Any thread; nothing throws.
#include <QByteArray>
#include <QString>

#include "support/RarFixtureWriter.h"

namespace RarFixtureEntries
{
// A file entry named `name` holding `data`.
CRarFixtureEntry File(const QString& name, const QByteArray& data);
// A folder entry named `name`.
CRarFixtureEntry Folder(const QString& name);
// A Unix RAR 5 link entry named `name`: `redirection` is the record's kind
// (1 symbolic link, 4 hard link), `to` the text it names.
CRarFixtureEntry Link(const QString& name, int redirection, const QString& to);
} // namespace RarFixtureEntries
