// Fuzz target: link creation at extraction, inside one extraction scope as a
// reader runs it. The input is text: lines up to the first empty line build
// a tree below a scratch root that holds the destination "dest" and its
// neighbour "out" ("d PATH" a folder, "f PATH" a file, "l PATH TARGET" a
// symbolic link with any target text); every later line is an entry of the
// archive, its in-archive names taken through the target rules:
//   "d NAME"         a folder entry (made with its parents),
//   "f NAME"         a file entry (written and noted as written),
//   "s NAME TEXT"    a symbolic-link entry with that link text,
//   "h NAME SOURCE"  a hard-link entry naming the entry SOURCE.
// ("\0" in a line stands for a NUL character.)
// Oracles: nothing outside the destination changes; a link made is exactly
// the entry (a symbolic link with that text; a regular file with the
// source's content, never a link); an existing folder is never replaced; no
// temporary name is left beside a target, whatever the result.
#include <cstddef>
#include <cstdint>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/ExtractLinks.h"
#include "engine/ExtractTarget.h"
#include "fuzzkit/FuzzKit.h"

namespace {

constexpr int kMaxEntries = 64;

bool Lstat(const QString& path, struct stat& st)
{
    return lstat(path.toLocal8Bit().constData(), &st) == 0;
}

QByteArray Content(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The entries of `folder`, names only (empty when it is no folder).
QStringList Names(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A link entry at `target` ended with `result`: a folder that stood there
// stays one, and nothing but the target's own name is new in its folder.
void CheckPlace(const QString& target, bool wasFolder, const QStringList& before, int result)
{
    struct stat st;
    if (wasFolder && (!Lstat(target, st) || !S_ISDIR(st.st_mode)))
        FuzzKit::Fail("a link entry replaced a folder");
    const QString name = QFileInfo(target).fileName();
    for (const QString& now : Names(QFileInfo(target).path()))
        if (!before.contains(now) && now != name)
            FuzzKit::Fail("a temporary name left beside a link entry");
    if (result != 0 && result != Rc::kCannotCreateFile)
        FuzzKit::Fail("a link entry ended with an unknown code");
}

void SymlinkEntry(const QString& dest, const QString& name, const QByteArray& text)
{
    QString target;
    if (MakeExtractLinkTarget(dest, name, target) != 0)
        return;
    struct stat st;
    const bool wasFolder = Lstat(target, st) && S_ISDIR(st.st_mode);
    const QStringList before = Names(QFileInfo(target).path());
    const int result = CreateExtractedSymlink(target, text);
    CheckPlace(target, wasFolder, before, result);
    if (result != 0)
        return;
    QByteArray got(kMaxSymlinkText + 2, '\0');
    const ssize_t n = readlink(target.toLocal8Bit().constData(), got.data(), size_t(got.size()));
    if (n < 0 || got.left(int(n)) != text)
        FuzzKit::Fail("a symbolic-link entry made something other than its link");
}

void HardLinkEntry(const QString& dest, const QString& name, const QString& sourceName)
{
    QString target;
    QString source;
    if (MakeExtractLinkTarget(dest, name, target) != 0 || MakeExtractTarget(dest, sourceName, source) != 0)
        return;
    struct stat st;
    const bool wasFolder = Lstat(target, st) && S_ISDIR(st.st_mode);
    const QStringList before = Names(QFileInfo(target).path());
    const QByteArray content = Content(source);
    const int result = CreateExtractedHardLink(target, source);
    CheckPlace(target, wasFolder, before, result);
    if (result != 0)
        return;
    if (!CExtractTargetScope::Current()->IsWrittenFile(QDir::cleanPath(source)))
        FuzzKit::Fail("a hard link to a file this extraction did not write");
    if (!Lstat(target, st) || !S_ISREG(st.st_mode) || Content(target) != content)
        FuzzKit::Fail("a hard-link entry made something other than a copy of its source");
}

void FileEntry(const QString& dest, const QString& name, int index)
{
    QString target;
    if (MakeExtractTarget(dest, name, target) != 0)
        return;
    struct stat st;
    if (Lstat(target, st) && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
        return; // a reader refuses to replace a folder by a file
    QDir().mkpath(QFileInfo(target).path());
    if (FuzzKit::WriteFile(target, QByteArray::number(index)))
        NoteExtractedFile(target);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t len)
{
    FuzzKit::Init();
    QString dest;
    const QStringList entries = FuzzKit::TreeInput("links", reinterpret_cast<const char*>(bytes), len, dest);
    const QString root = QFileInfo(dest).path();
    const QStringList outside = FuzzKit::TreeListing(root, "dest");

    CExtractTargetScope scope;
    int index = 0;
    for (QString line : entries.mid(0, kMaxEntries))
    {
        ++index;
        line.replace(QLatin1String("\\0"), QString(QChar(0)));
        if (line.size() < 3 || line.at(1) != ' ')
            continue;
        const QString rest = line.mid(2);
        const int space = rest.indexOf(' ');
        switch (line.at(0).unicode())
        {
        case 'd':
        {
            QString target;
            if (MakeExtractTarget(dest, rest, target) == 0)
                QDir().mkpath(target);
            break;
        }
        case 'f':
            FileEntry(dest, rest, index);
            break;
        case 's':
            if (space > 0)
                SymlinkEntry(dest, rest.left(space), rest.mid(space + 1).toUtf8());
            break;
        case 'h':
            if (space > 0)
                HardLinkEntry(dest, rest.left(space), rest.mid(space + 1));
            break;
        default:
            break;
        }
        if (FuzzKit::TreeListing(root, "dest") != outside)
            FuzzKit::Fail("an entry changed something outside the destination");
    }
    return 0;
}
