/*
 * Sets and queries the desktop's default application for an archive kind by running xdg-mime. The
 * constructor's table maps each kind to a semicolon-separated list of types, which mimeTypes()
 * splits; setting covers the whole list, one run after another, while a query asks about the first
 * type alone. Both keep each process in a ToolRun, so an early return or a timeout leaves no tool
 * running unattended. Only the constructor writes m_types; the other methods just read it.
 */
#ifndef ZQ_CONSOLE
#include "desktop/XdgMime.h"

#include <QProcess>
#include <QtGlobal>

#include <memory>
#include <vector>

#include "desktop/MimeAppsList.h"
#include "foundation/Tools.h"

namespace
{
const char kOwnEntry[] = "zq.desktop";
const char kKdeEntry[] = "ark.desktop";
const char kFallbackEntry[] = "file-roller.desktop";
const char kSystemDefaults[] = "/usr/share/applications/defaults.list";

// A started tool that still runs when its owner leaves is killed.
struct ToolRun
{
    QProcess process;
    // This body runs before the process member is destroyed, so the kill and the wait of up to one
    // second for its end come ahead of QProcess's own clean-up.
    ~ToolRun()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(1000);
        }
    }
};
} // namespace

CXdgMime::CXdgMime()
{
    // Where the desktop's MIME database names a kind's files otherwise than
    // the older names do (rar, gz, deb), its name comes first, so that the
    // query reads the type the desktop looks up; the older names stay for
    // the programs and lists that still use them.
    m_types.insert(QStringLiteral("zq"), QStringLiteral("application/x-zq"));
    m_types.insert(QStringLiteral("zip"), QStringLiteral(
        "application/zip;application/x-zip;application/x-zip-compressed;application/x-zoo"));
    m_types.insert(QStringLiteral("rar"), QStringLiteral(
        "application/vnd.rar;application/x-rar;application/x-rar-compressed"));
    m_types.insert(QStringLiteral("7z"), QStringLiteral(
        "application/x-7z-compressed;application/x-7z-compressed-tar"));
    m_types.insert(QStringLiteral("tar"), QStringLiteral("application/x-tar;application/x-tarz"));
    m_types.insert(QStringLiteral("bz2"), QStringLiteral(
        "application/x-bzip;application/x-bzip-compressed-tar;application/x-bzip1;"
        "application/x-bzip1-compressed-tar;application/x-bzip2;application/x-bzip2-compressed-tar"));
    m_types.insert(QStringLiteral("gz"), QStringLiteral(
        "application/gzip;application/x-gtar;application/x-gzip;application/x-compressed-tar"));
    m_types.insert(QStringLiteral("arj"), QStringLiteral(
        "application/arj;application/x-arj;application/x-ar;application/x-archive"));
    m_types.insert(QStringLiteral("lzh"), QStringLiteral(
        "application/lzh;application/x-lzh;application/x-lha;application/x-lzh-archive"));
    m_types.insert(QStringLiteral("deb"), QStringLiteral("application/vnd.debian.binary-package;application/x-deb"));
}

QStringList CXdgMime::mimeTypes(const char* kind) const
{
    const QString types = m_types.value(QString::fromLatin1(kind));
    // Splitting an empty text would give a list with one empty type, but callers recognise an
    // unknown kind by an empty list.
    if (types.isEmpty())
        return QStringList();
    return types.split(QLatin1Char(';'));
}

bool CXdgMime::isNautilusInstalled()
{
    return RunProgram(QStringLiteral("nautilus"), {QStringLiteral("--version")}, kTimeoutMs);
}

void CXdgMime::setAssociationWithApp(const char* kind, bool associate)
{
    const QStringList types = mimeTypes(kind);
    if (types.isEmpty())
        return;
    QString entry;
    if (associate) {
        entry = QLatin1String(kOwnEntry);
    } else if (qgetenv("KDE_FULL_SESSION") == "true") {
        entry = QLatin1String(kKdeEntry);
    } else {
        CMimeAppsList defaults(QString::fromLatin1(kSystemDefaults));
        defaults.load(); // an unreadable file leaves no entry: the fallback below
        // Only the first type is looked up, and the entry found is then set for the whole kind:
        // for "zip", the answer for application/zip also goes to application/x-zoo.
        entry = defaults.getDefaultDesktopFile(types.first());
        if (entry.isEmpty())
            entry = QLatin1String(kFallbackEntry);
    }
    for (const QString& type : types) {
        ToolRun run;
        run.process.start(QStringLiteral("xdg-mime"), {QStringLiteral("default"), entry, type});
        if (!run.process.waitForStarted(kTimeoutMs))
            return;
        // The outcome is not looked at: a run that fails or exceeds the limit does not stop the
        // loop. One still running is killed by ToolRun at the end of this pass, before the next
        // type starts.
        run.process.waitForFinished(kTimeoutMs);
    }
}

bool CXdgMime::getAssociationWithApp(const char* kind)
{
    return getAssociationsWithApp({kind}).value(0, false);
}

QVector<bool> CXdgMime::getAssociationsWithApp(const QList<const char*>& kinds)
{
    QVector<bool> result(kinds.size(), false);
    // Has the same indexes as kinds. An unknown kind leaves its pointer null, which the second
    // loop skips, so its result stays false.
    std::vector<std::unique_ptr<ToolRun>> runs(size_t(kinds.size()));
    for (int i = 0; i < kinds.size(); ++i) {
        const QStringList types = mimeTypes(kinds[i]);
        if (types.isEmpty())
            continue;
        runs[size_t(i)] = std::make_unique<ToolRun>();
        runs[size_t(i)]->process.start(QStringLiteral("xdg-mime"),
                                       {QStringLiteral("query"), QStringLiteral("default"), types.first()});
    }
    for (int i = 0; i < kinds.size(); ++i) {
        ToolRun* run = runs[size_t(i)].get();
        if (!run || !run->process.waitForStarted(kTimeoutMs))
            continue;
        // The answer may arrive in pieces: read until the tool has ended.
        if (!run->process.waitForFinished(kTimeoutMs))
            continue;
        if (run->process.exitStatus() != QProcess::NormalExit || run->process.exitCode() != 0)
            continue;
        QByteArray output = run->process.readAllStandardOutput();
        const int zero = output.indexOf('\0');
        if (zero >= 0)
            output.truncate(zero);
        // The whole output has to match, the entry name and exactly one newline; a missing
        // newline, a second line or another entry reads as false.
        result[i] = output == QByteArray(kOwnEntry) + '\n';
    }
    return result;
}
#endif
