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

CRarFixtureEntry Link(const QString& name, int redirection, const QString& to)
{
    CRarFixtureEntry e = File(name, QByteArray());
    e.hostOs = 1;
    // A symbolic link carries the link mode; a hard link a file's.
    e.attributes = redirection == 1 ? 0120777 : 0100644;
    e.redirection = redirection;
    e.redirectionTarget = to;
    return e;
}
} // namespace RarFixtureEntries
