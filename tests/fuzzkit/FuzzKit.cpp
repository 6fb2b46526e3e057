/*
 * Gives each fuzz process a private scratch folder, turns raw input bytes into archive parts or a
 * small file tree, and supplies a byte pattern and a tree listing to judge results by. Init() does
 * its work once; Scratch(), FreshDir() and TreeInput() reach it by themselves, while helpers that
 * take a path work in whatever folder the caller names. Fail() aborts, which skips the exit
 * handler, so the scratch folder then stays on disk.
 */
#include "fuzzkit/FuzzKit.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "foundation/ThreadChecker.h"

// Qt keeps some allocations for the life of the process; the leak checker
// should report only ours (as in the test main).
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt5Core.so\n";
}

namespace FuzzKit
{
namespace
{
QString g_scratch;

void RemoveScratch()
{
    // QDir takes an empty path as the current folder, so without this test an unset g_scratch
    // would get the working folder deleted.
    if (!g_scratch.isEmpty())
        QDir(g_scratch).removeRecursively();
}
} // namespace

void Init()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    CThreadChecker::GetInstance();
    // Qt's warnings about refused seeks and the like would flood the output
    // of millions of inputs.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // QCoreApplication keeps references to argc and argv, so both must live as long as it does.
    static int argc = 1;
    static char name[] = "zq-fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    (void)app;
    const QString base = QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    g_scratch = QStringLiteral("%1/zq-fuzz-%2").arg(base).arg(QCoreApplication::applicationPid());
    // An aborted process leaves its folder behind and process numbers are reused, so the name may
    // already exist with old content.
    QDir(g_scratch).removeRecursively();
    if (!QDir().mkpath(g_scratch))
        Fail("cannot make the scratch folder");
    std::atexit(RemoveScratch);
}

QString Scratch()
{
    Init();
    return g_scratch;
}

QString FreshDir(const QString& name)
{
    const QString dir = Scratch() + "/" + name;
    QDir(dir).removeRecursively();
    if (!QDir().mkpath(dir))
        Fail("cannot make a folder in the scratch folder");
    return dir;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QList<QByteArray> SplitParts(const char* data, size_t size)
{
    QList<QByteArray> parts;
    const size_t markLen = std::strlen(kPartMark);
    size_t from = 0;
    // Stops one short of kMaxParts, because the rest is appended below as the last part.
    while (parts.size() < kMaxParts - 1)
    {
        const void* hit = size > from ? memmem(data + from, size - from, kPartMark, markLen) : nullptr;
        if (!hit)
            break;
        const size_t at = size_t(static_cast<const char*>(hit) - data);
        parts << QByteArray(data + from, int(at - from));
        from = at + markLen;
    }
    // There is at least one part, empty for an empty input. With "ab", the 14-byte mark and "c"
    // (17 bytes), the hit at 2 gives "ab", from becomes 16 and "c" is left; a mark at the very end
    // leaves an empty last part.
    parts << QByteArray(size > from ? data + from : "", int(size - qMin(size, from)));
    return parts;
}

QByteArray Pattern(qint64 size)
{
    QByteArray out(int(size), '\0');
    for (qint64 i = 0; i < size; ++i)
        out[int(i)] = PatternByte(i);
    return out;
}

bool IsPattern(const char* data, qint64 n, qint64 at)
{
    // The i >> 9 term makes bytes 512 apart differ by one (position 0 gives 7, position 512 gives
    // 8), so data shifted by 512 bytes does not match.
    for (qint64 i = 0; i < n; ++i)
        if (data[i] != PatternByte(at + i))
            return false;
    return true;
}

QStringList TreeListing(const QString& root, const QString& skip)
{
    QStringList out;
    const QString skipped = skip.isEmpty() ? QString() : root + "/" + skip;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString path = it.next();
        // The added slash keeps a neighbour such as "dest2" in the listing when "dest" is skipped.
        if (!skipped.isEmpty() && (path == skipped || path.startsWith(skipped + "/")))
            continue;
        struct stat st;
        if (lstat(path.toLocal8Bit().constData(), &st) != 0)
            continue;
        // The cut assumes a root without a trailing slash. The mode is octal with the type bits,
        // so a plain file with rights 644 shows as 100644.
        QString line = path.mid(root.size() + 1) + QStringLiteral(" %1").arg(st.st_mode, 0, 8);
        if (S_ISREG(st.st_mode))
        {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                line += QStringLiteral(" %1 %2").arg(st.st_size).arg(qHash(f.readAll()));
        }
        else if (S_ISLNK(st.st_mode))
            line += " -> " + QFile::symLinkTarget(path);
        out << line;
    }
    // Directory order is unspecified; sorting lets listings of equal trees compare equal.
    out.sort();
    return out;
}

QStringList WriteParts(const QString& dir, const QList<QByteArray>& parts, const QString& single,
                       QString (*partName)(const QString& dir, int index))
{
    QStringList paths;
    for (int i = 0; i < parts.size(); ++i)
    {
        const QString path = parts.size() == 1 ? dir + "/" + single : partName(dir, i);
        if (!WriteFile(path, parts.at(i)))
            Fail("cannot write a part");
        paths << path;
    }
    return paths;
}

namespace
{
// A tree path from the input: relative, no "..", below the root.
bool TreePath(const QString& root, const QString& text, QString& out)
{
    if (text.isEmpty() || text.startsWith('/') || text.contains(QChar(0)))
        return false;
    // Only a whole ".." component is refused; a name like "a..b" passes.
    for (const QString& part : text.split('/'))
        if (part == "..")
            return false;
    out = root + "/" + text;
    return true;
}
} // namespace

void BuildTree(const QString& root, const QStringList& lines)
{
    for (const QString& line : lines.mid(0, kMaxTreeLines))
    {
        if (line.size() < 3 || line.at(1) != ' ')
            continue;
        const QString rest = line.mid(2);
        // Only a link line is cut at the first space: "l a/b ../x" links a/b to "../x", so the
        // link's path cannot hold a space but its target can. Folder and file lines keep their
        // spaces.
        const int space = rest.indexOf(' ');
        QString path;
        if (line.at(0) == 'd' && TreePath(root, rest, path))
            QDir().mkpath(path);
        else if (line.at(0) == 'f' && TreePath(root, rest, path))
        {
            QDir().mkpath(QFileInfo(path).path());
            WriteFile(path, "x");
        }
        else if (line.at(0) == 'l' && space > 0 && TreePath(root, rest.left(space), path))
        {
            QDir().mkpath(QFileInfo(path).path());
            (void)symlink(rest.mid(space + 1).toLocal8Bit().constData(), path.toLocal8Bit().constData());
        }
    }
}

QStringList TreeInput(const QString& name, const char* data, size_t size, QString& dest)
{
    const QString root = FreshDir(name);
    // Made before the tree, so a line "l dest TARGET" cannot put a link in its place: symlink
    // fails on an existing path.
    dest = root + "/dest";
    QDir().mkpath(dest);
    QDir().mkpath(root + "/out");
    QStringList lines = QString::fromUtf8(data, int(size)).split('\n');
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // "d a\n\nx\n" becomes "d a", "", "x" once the trailing empty line is gone, so blank is 1: "d
    // a" builds the tree and "x" is returned. Without an empty line no tree is built.
    const int blank = lines.indexOf(QString());
    if (blank < 0)
        return lines;
    BuildTree(root, lines.mid(0, blank));
    return lines.mid(blank + 1);
}

void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz oracle: %s\n", what);
    std::fflush(stderr);
    std::abort();
}
} // namespace FuzzKit
