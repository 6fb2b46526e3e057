/*
 * Finds a free name by splitting the last path component, taking off a counter it already carries
 * and trying numbered candidates in turn. Nothing is created or reserved, so the name is free only
 * at the moment of the test.
 */
#include "operations/GenerateNewName.h"

#include <QFileInfo>

#include "foundation/FileSystemTools.h"

namespace
{
// The last component of a path, trailing slashes ignored.
QString LastComponent(const QString& path)
{
    int end = path.size();
    while (end > 0 && path.at(end - 1) == QLatin1Char('/'))
        --end;
    // For "/a/b//" end is 4 and slash is 2, which leaves the one character "b".
    const int slash = path.lastIndexOf(QLatin1Char('/'), end - 1);
    return end == 0 ? QString() : path.mid(slash + 1, end - slash - 1);
}

// Takes plain digits with blanks around them; a sign, a letter or a value too large for qulonglong
// makes it false, and the caller then keeps the text as part of the name.
bool ReadsAsNumber(const QString& text, qulonglong& number)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty())
        return false;
    for (const QChar c : digits)
    {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    number = digits.toULongLong(&ok);
    return ok;
}

bool Taken(const QString& folder, const QString& name)
{
    // Without a folder the name is tested against the current directory.
    if (folder.isEmpty())
        return QFileInfo::exists(name);
    const QString full = folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
    return PathTaken(full);
}
} // namespace

QString GenerateNewNameForPath(const QString& path, const QString& folder, const QString& suffix, bool suffixFirst)
{
    return GenerateNewNameForPath(path, folder, suffix, suffixFirst, {});
}

QString GenerateNewNameForPath(const QString& path, const QString& folder, const QString& suffix, bool suffixFirst,
                               const std::function<bool(const QString& name)>& alsoTaken)
{
    const QString name = LastComponent(path);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    QString base = dot < 0 ? name : name.left(dot);
    QString extension = dot < 0 ? QString() : name.mid(dot + 1);
    // ".profile" splits into an empty base and "profile"; joined again, it gets its counter at the
    // end. An empty name or "." has neither part and returns the whole path.
    if (base.isEmpty())
    {
        if (extension.isEmpty())
            return path;
        base = QLatin1Char('.') + extension;
        extension.clear();
    }

    qulonglong start = 0;
    // The first occurrence counts. With the suffix " - Copy", "a - Copy 3" leaves " 3", so the
    // base becomes "a" and start 3; "a - Copy b" stays whole.
    const int at = suffix.isEmpty() ? -1 : base.indexOf(suffix);
    if (at >= 0)
    {
        const QString rest = base.mid(at + suffix.size());
        qulonglong number = 0;
        if (rest.isEmpty())
        {
            base.truncate(at);
        }
        else if (ReadsAsNumber(rest, number))
        {
            start = number;
            base.truncate(at);
        }
    }

    const QString separator = suffix.endsWith(QLatin1Char(' ')) ? suffix : suffix + QLatin1Char(' ');
    for (qulonglong n = start;; ++n)
    {
        QString candidate = base;
        if (n != 0)
            candidate += separator + QString::number(n);
        else if (suffixFirst)
            candidate += suffix;
        if (!extension.isEmpty())
            candidate += QLatin1Char('.') + extension;
        // An empty alsoTaken, as the shorter overload passes, is not called.
        if (!Taken(folder, candidate) && !(alsoTaken && alsoTaken(candidate)))
            return candidate;
    }
}
