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
} // namespace RarFixtureEntries
