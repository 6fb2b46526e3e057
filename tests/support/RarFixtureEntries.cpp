#include "support/RarFixtureEntries.h"

namespace RarFixtureEntries
{
CRarFixtureEntry File(const QString& name, const QByteArray& data)
{
    CRarFixtureEntry e;
    e.name = name;
    e.data = data;
    return e;
}

CRarFixtureEntry Folder(const QString& name)
{
    CRarFixtureEntry e;
    e.name = name;
    e.directory = true;
    return e;
}
} // namespace RarFixtureEntries
