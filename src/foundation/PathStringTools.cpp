/*
 * Takes paths and names apart and puts them together as text, with archive names and their volume
 * numbers as the main concern; a few functions also ask the file system. GetPath and GetName split
 * a path, and the archive functions then work on the last component. CheckSplitName recognises
 * volume names, GetArcExtIdx plain extensions, and IsArchiveName joins the two. The type they give
 * is an index in the order of UnpackExt, which SplitName uses to look the extension up again.
 */
#include "foundation/PathStringTools.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <iterator>

namespace {

bool IsSlashChar(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// Only A to Z change, whatever the locale; other letters must match exactly.
ushort AsciiLower(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'A' && u <= 'Z') ? ushort(u + ('a' - 'A')) : u;
}

// QChar::isDigit would also accept the digits of other scripts, which the number parsing here is
// not meant for.
bool IsDecimalDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// The text without its trailing "/" characters.
QString WithoutTrailingSlashes(const QString& path)
{
    // A path made of slashes alone comes out empty; callers test for that to recognise the root or
    // a path without a name.
    int end = path.size();
    while (end > 0 && path.at(end - 1) == QLatin1Char('/'))
        --end;
    return path.left(end);
}

// Compares text[from, from+len) with the lower-case pattern, ignoring ASCII
// case, for as long as both have characters. An extension ends the name, so
// it matches when either is a prefix of the other.
bool ExtPrefixMatch(const QString& text, const char* pattern)
{
    // An empty text matches any pattern, and both "r" and "rar5" match "rar".
    for (int i = 0; i < text.size() && pattern[i] != '\0'; ++i)
        if (AsciiLower(text.at(i)) != ushort(pattern[i]))
            return false;
    return true;
}

// A middle part of a name matches when it starts with the pattern.
bool MiddleStartsWith(const QString& text, int from, int len, const char* pattern)
{
    int i = 0;
    for (; pattern[i] != '\0'; ++i) {
        // Unlike in ExtPrefixMatch, a part that ends before the pattern does is no match: "par"
        // fails against "part".
        if (i >= len)
            return false;
        if (AsciiLower(text.at(from + i)) != ushort(pattern[i]))
            return false;
    }
    return true;
}

bool AllDigits(const QString& text, int from, int to)
{
    // An empty range passes, so a caller that needs at least one digit has to test for it, as
    // NumberedPartDot does.
    for (int i = from; i < to; ++i)
        if (!IsDecimalDigit(text.at(i)))
            return false;
    return true;
}

// The multi-volume pattern base.partN.<ext>: dot is the "." before the
// extension. On success base is the text before the ".part".
bool MatchVolumePattern(QString& base, const QString& name, int dot)
{
    // A dot at 0 must not reach the search below: it would start at -1, which Qt takes as the last
    // character.
    if (dot <= 0)
        return false;
    // For "film.part02.rar" dot is 11 and second is 4; the middle part "part02" starts at 5, its
    // digits are checked from 9 up to 11, and base becomes "film".
    const int second = name.lastIndexOf(QLatin1Char('.'), dot - 1);
    if (second < 0)
        return false;
    const int from = second + 1;
    const int len = dot - from;
    if (!MiddleStartsWith(name, from, len, "part"))
        return false;
    if (!AllDigits(name, from + 4, dot))
        return false;
    base = name.left(second);
    return true;
}

} // namespace

bool IsSambaPath(const QString& path)
{
    // Slashes of either kind count, and something must follow them: "//" alone is no network path.
    return path.size() >= 3 && IsSlashChar(path.at(0)) && IsSlashChar(path.at(1));
}

bool IsFullPath(const QString& path)
{
    return path.startsWith(QLatin1Char('/'));
}

QString GetFullPath(const QString& path)
{
    if (IsFullPath(path))
        return path;
    return QFileInfo(path).absoluteFilePath();
}

QString ExpandHomeFolder(const QString& path)
{
    // Only "~/" is expanded; "~" alone and "~user/x" come back unchanged.
    if (path.startsWith(QLatin1String("~/"))) {
        // A home of "/" must not make "//rest", which reads as a network path.
        QString home = QDir::homePath();
        if (home.endsWith(QLatin1Char('/')))
            home.chop(1);
        return home + path.mid(1);
    }
    return path;
}

bool IsLastSlash(const QString& path)
{
    return !path.isEmpty() && IsSlashChar(path.at(path.size() - 1));
}

void AddSlashIfNeed(QString& path)
{
    // An empty path stays empty, since a slash would turn "no folder" into the root.
    if (!path.isEmpty() && !IsLastSlash(path))
        path += QLatin1Char('/');
}

bool IsRoot(const QString& path)
{
    // A share counts as a root: "//server/share" has one slash after the leading two,
    // "//server/share/docs" has two and is an ordinary folder.
    if (IsSambaPath(path))
        return path.midRef(2).count(QLatin1Char('/')) <= 1;
    return path == QLatin1String("/");
}

void FixWinRoot(QString& path)
{
    Q_UNUSED(path);
}

bool IsPathAtOrBelow(const QString& path, const QString& folder)
{
    const QString base = WithoutTrailingSlashes(folder);
    const QString whole = WithoutTrailingSlashes(path);
    // Tested on the folder as given, because "/" also has an empty base and must be told apart
    // from no folder at all.
    if (folder.isEmpty())
        return false;
    if (base.isEmpty()) // the root
        return IsFullPath(path);
    // The added slash keeps the match on whole components, so "/home/ab" is not below "/home/a".
    return whole == base || whole.startsWith(base + QLatin1Char('/'));
}

QString GetPath(const QString& path)
{
    const QString trimmed = WithoutTrailingSlashes(path);
    if (trimmed.isEmpty())
        return QString();
    const int slash = trimmed.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    QString folder = trimmed.left(slash);
    // For "/etc" the text before the slash is empty, yet the parent is the root.
    if (folder.isEmpty() && IsFullPath(path) && !IsSambaPath(path))
        folder = QStringLiteral("/");
    return folder;
}

QString GetName(const QString& path)
{
    const QString trimmed = WithoutTrailingSlashes(path);
    if (trimmed.isEmpty())
        return QString();
    const int slash = trimmed.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? trimmed : trimmed.mid(slash + 1);
}

int SplitPath(QString& name, QString& folder, const QString& path)
{
    name.clear();
    folder.clear();
    // Empty text and slashes alone have no name to split off; both results stay cleared.
    if (WithoutTrailingSlashes(path).isEmpty())
        return -1;
    name = GetName(path);
    folder = GetPath(path);
    if (folder.isEmpty() && IsFullPath(path) && !IsSambaPath(path))
        folder = QStringLiteral("/");
    return 0;
}

QString GetExtension(const QString& text)
{
    // The whole text is searched, so "a.b/c" gives "b/c"; pass a name to get an extension. A dot
    // at the very start, as in ".profile", marks a hidden name and no extension.
    const int dot = text.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return QString();
    return text.mid(dot + 1);
}

QString RemoveExtension(const QString& path)
{
    for (int i = path.size() - 1; i >= 0; --i) {
        const QChar c = path.at(i);
        // The scan ends at the last component, so a dot in a folder's name is never cut at.
        if (c == QLatin1Char('/'))
            return path;
        if (c == QLatin1Char('.'))
            return i == 0 ? path : path.left(i);
    }
    return path;
}

int SplitName(QString& base, QString& ext, const QString& name, bool volumeRule)
{
    base.clear();
    ext.clear();
    if (name.isEmpty())
        return -1;
    if (volumeRule) {
        QString splitBase;
        int type = -1;
        if (CheckSplitName(splitBase, type, name)) {
            base = splitBase;
            // The extension comes from the table and not from the name: with the volume rule,
            // "data.r05" has type 2 and yields UnpackExt[2] instead of "r05".
            ext = QString::fromLatin1(UnpackExt[type]);
            return 0;
        }
    }
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0) {
        base = name;
    } else {
        base = name.left(dot);
        ext = name.mid(dot + 1);
    }
    return 0;
}

QString GetBaseName(const QString& name)
{
    // Callers pass names or whole paths; only the last component counts.
    QString base, ext;
    SplitName(base, ext, GetName(name), true);
    return base;
}

QString GetExtractFolderName(const QString& name)
{
    QString base = GetBaseName(name);
    const QLatin1String tar(".tar");
    // "src.tar.gz" has the base "src.tar" and gives the folder "src". A base that is just ".tar"
    // is kept, as cutting it would leave no name.
    if (base.size() > tar.size() && base.endsWith(tar, Qt::CaseInsensitive))
        base.chop(tar.size());
    return base;
}

void NormalizeExtension(QString& path, int formatIndex)
{
    // An index outside the table leaves the path as it is.
    if (formatIndex < 0 || formatIndex >= PackExtCount)
        return;
    const QString wanted = QString::fromLatin1(PackExt[formatIndex]);
    const QString component = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    for (int i = 0; i < PackExtCount; ++i) {
        const QString entry = QString::fromLatin1(PackExt[i]);
        if (!component.endsWith(QLatin1Char('.') + entry, Qt::CaseInsensitive))
            continue;
        if (i != formatIndex) {
            // Only the extension's letters go; the dot before them stays for the new one.
            path.chop(entry.size());
            path += wanted;
        }
        return;
    }
    // No known packing extension was found, so the wanted one is added and the name keeps what it
    // had: "notes.txt" becomes "notes.txt." plus the extension.
    path += QLatin1Char('.') + wanted;
}

bool IsFileNameValid(const QString& name)
{
    // Refusing a leading dot covers "." and ".." as well as hidden names.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        return false;
    static const QString forbidden = QStringLiteral("*?<>|:\"\\/&%");
    for (const QChar c : name) {
        if (c.unicode() < 32 || forbidden.contains(c))
            return false;
    }
    return true;
}

void ReplaceInvalidFileNameSymbols(QString& text)
{
    // Control characters are replaced one for one, in place, so the length stays the same.
    for (QChar& c : text) {
        if (c.unicode() < 32)
            c = QLatin1Char('_');
    }
}

int IsArchiveExtHlp(const QString& ext, const char* const* table, int count, int typeIndex)
{
    for (int i = 0; i < count; ++i) {
        // With a negative typeIndex the position in the table is the answer; otherwise the table
        // is a list of aliases that all stand for typeIndex.
        if (ext == QLatin1String(table[i]))
            return typeIndex < 0 ? i : typeIndex;
    }
    return -1;
}

int GetArcExtIdx(const QString& ext)
{
    // The alias tables below fold into fixed positions of the same numbering. Changing the order
    // of UnpackExt means changing these numbers, and the types that CheckSplitName sets, along
    // with it.
    int idx = IsArchiveExtHlp(ext, UnpackExt, UnpackExtCount, -1);
    if (idx >= 0)
        return idx;
    if ((idx = IsArchiveExtHlp(ext, UnpackExtBZRelated, int(std::size(UnpackExtBZRelated)), 6)) >= 0)
        return idx;
    if ((idx = IsArchiveExtHlp(ext, UnpackExtGZRelated, int(std::size(UnpackExtGZRelated)), 5)) >= 0)
        return idx;
    if ((idx = IsArchiveExtHlp(ext, UnpackExtArjRelated, int(std::size(UnpackExtArjRelated)), 8)) >= 0)
        return idx;
    return IsArchiveExtHlp(ext, UnpackExtLzhRelated, int(std::size(UnpackExtLzhRelated)), 10);
}

bool CheckSplitName(QString& base, int& type, const QString& name)
{
    type = -1;
    const QString ext = GetExtension(name);
    // Position of the "." before the extension (-1 when there is none).
    const int dot = name.lastIndexOf(QLatin1Char('.'));

    QString found;
    // The answer is final here: a name with such an extension that lacks the ".partN" piece is not
    // tried against the numeric rule.
    if (ExtPrefixMatch(ext, "zq")) {
        if (!MatchVolumePattern(found, name, dot))
            return false;
        base = found;
        type = 0;
        return true;
    }
    // This test falls through on failure, because "r" also matches the start of "rar" and may
    // still pass as an old-style volume below.
    if (ExtPrefixMatch(ext, "rar") && MatchVolumePattern(found, name, dot)) {
        base = found;
        type = 2;
        return true;
    }

    // Numeric rule: one letter or digit followed by digits only.
    if (ext.isEmpty() || !AllDigits(ext, 1, ext.size()))
        return false;
    // "data.r05" is a volume by its extension alone, so the base is everything before the dot.
    const QChar first = ext.at(0);
    if (first == QLatin1Char('r') || first == QLatin1Char('R')) {
        base = name.left(dot);
        type = 2;
        return true;
    }
    if (!IsDecimalDigit(first))
        return false;
    // A bare number says nothing about the format, so the part before it must: "backup.7z.001"
    // gives type 3 and base "backup", while "backup.001" is refused.
    const int second = name.lastIndexOf(QLatin1Char('.'), dot - 1);
    if (second < 0 || dot == 0)
        return false;
    const int from = second + 1;
    const int len = dot - from;
    if (MiddleStartsWith(name, from, len, "7z"))
        type = 3;
    else if (MiddleStartsWith(name, from, len, "zip"))
        type = 1;
    else
        return false;
    base = name.left(second);
    return true;
}

bool IsArchiveName(const QString& path, QString* base, int* type, bool* split)
{
    // The outputs are optional and are reset first, so a false return leaves no values from an
    // earlier call.
    if (base)
        base->clear();
    if (split)
        *split = false;
    if (type)
        *type = -1;

    const QString name = GetName(path);
    QString foundBase;
    int foundType = -1;
    if (CheckSplitName(foundBase, foundType, name)) {
        if (split)
            *split = true;
    } else {
        QString ext;
        // The volume rule is off because CheckSplitName has just turned this name down.
        SplitName(foundBase, ext, name, false);
        foundType = GetArcExtIdx(ext);
    }
    if (foundType < 0)
        return false;
    if (base)
        *base = foundBase;
    if (type)
        *type = foundType;
    return true;
}

int NumberedPartDot(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // The digit test also rejects a slash, so a dot found in a folder's name never counts and the
    // result lies in the last component. It can be 0, which callers that need a name before the
    // number must refuse.
    if (dot < 0 || dot == path.size() - 1 || !AllDigits(path, dot + 1, path.size()))
        return -1;
    return dot;
}

bool IsNumberedPartName(const QString& path, QString* setName, int* type)
{
    const QString name = GetName(path);
    // An archive's name before the number.
    const int dot = NumberedPartDot(name);
    if (dot <= 0)
        return false;
    int found = -1;
    // The rest must be an archive name by itself: "film.part1.rar.001" gives the set name
    // "film.part1.rar" and type 2.
    if (!IsArchiveName(name.left(dot), nullptr, &found))
        return false;
    if (setName)
        *setName = name.left(dot);
    if (type)
        *type = found;
    return true;
}

QString NumberedPartNeighbour(const QString& path, int step)
{
    const int dot = NumberedPartDot(path);
    if (dot <= 0)
        return QString();
    const int width = path.size() - dot - 1;
    const qint64 number = path.mid(dot + 1).toLongLong() + step;
    const QString digits = QString::number(number);
    // Numbers keep their width and start at 1: "a.009" with step 1 gives "a.010", but "a.999" with
    // step 1 and "a.001" with step -1 give an empty string.
    if (number < 1 || digits.size() > width)
        return QString();
    return path.left(dot + 1) + digits.rightJustified(width, QLatin1Char('0'));
}

int SplitPathZq(QString& base, QString& folder, int& digits, bool& multi, const QString& path)
{
    // The return value is 0 on every path; multi is what tells a volume from a single archive, and
    // digits stays 0 for the latter.
    multi = false;
    digits = 0;
    QString name;
    SplitPath(name, folder, path);

    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || name.mid(dot + 1).compare(QLatin1String("zq"), Qt::CaseInsensitive) != 0) {
        base = name;
        return 0;
    }
    const QString rest = name.left(dot);
    const int partDot = rest.lastIndexOf(QLatin1Char('.'));
    if (partDot <= 0) {
        base = rest;
        return 0;
    }
    // Only ".part" and digits right before ".zq" mark a volume: a name such
    // as "a.department.zq" is a single archive.
    const int from = partDot + 1;
    if (!MiddleStartsWith(rest, from, rest.size() - from, "part") || !AllDigits(rest, from + 4, rest.size())) {
        base = rest;
        return 0;
    }
    base = rest.left(partDot);
    // For "film.part03.zq" rest is "film.part03" with 11 characters and from is 5, so 11 - 5 - 4
    // leaves 2 digits. GenZqVolPath needs this width to build the sibling names.
    digits = rest.size() - from - 4;
    multi = true;
    return 0;
}

QString GenZqVolPath(const QString& folder, const QString& name, int digits, int n)
{
    QString result = folder;
    AddSlashIfNeed(result);
    result += name;
    result += QLatin1Char('.');
    // An n of 0 or less makes the name of a single archive. Otherwise digits is a minimum width: 3
    // with digits 2 is written "03", while 12 with digits 1 is still "12".
    if (n > 0) {
        result += QLatin1String(ZqPartExt);
        result += QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0'));
        result += QLatin1Char('.');
    }
    result += QLatin1String(ExtZq);
    return result;
}

QString GetZqFirstVolumePath(const QString& path)
{
    if (GetExtension(path) != QLatin1String(ExtZq))
        return path;
    QString base, folder;
    int digits = 0;
    bool multi = false;
    SplitPathZq(base, folder, digits, multi, path);
    if (!multi)
        return path;
    // Volume 1 is named with the same number of digits as the given one. When no such file exists
    // the caller gets its own path back.
    const QString first = GenZqVolPath(folder, base, digits, 1);
    return QFileInfo::exists(first) ? first : path;
}

QString GenerateUniqPath(const QString& folder, const QString& prefix, const QString& suffix)
{
    const QString ending = QLatin1Char('.') + (suffix.isEmpty() ? QStringLiteral("tmp") : suffix);
    for (;;) {
        // The system's random source: a name that others could work out in
        // advance would let them plant a link there.
        const qint32 r = qint32(QRandomGenerator::system()->generate());
        const QString candidate =
            folder + QLatin1Char('/') + prefix + QLatin1Char('_') + QString::number(r) + ending;
        const QFileInfo info(candidate);
        // exists() follows links and is false for one whose target is gone, so the link itself is
        // asked about too. Only a name is returned; creating the file is left to the caller.
        if (!info.exists() && !info.isSymLink())
            return candidate;
    }
}

QString GenerateArchiveName(const QStringList& paths)
{
    QString result = QStringLiteral("archive");
    if (!paths.isEmpty() && !paths.first().startsWith(QLatin1Char('.'))) {
        // Only the last suffix is dropped: "/data/a.b.txt" gives "a.b".
        result = QFileInfo(paths.first()).completeBaseName();
        if (result.isEmpty())
            result = QStringLiteral("archive");
    }
    if (paths.size() > 1) {
        QString name, folder;
        SplitPath(name, folder, paths.first());
        // Several paths take the name of the folder that holds the first one: "/home/docs/a.txt"
        // and a second path give "docs". A root has no usable name, so the result from the first
        // path stays.
        if (!IsRoot(folder))
            result = GetName(folder);
    }
    return result;
}
