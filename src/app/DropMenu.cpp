/*
 * Builds the menu for dropped files as a plain list of entries, which FillUpDropMenu turns into
 * actions that carry their number as data. A single archive gets open and extract entries, any
 * other drop gets create entries, and copy, move, link and cancel follow for both. Apart from the
 * menu, DropMovesWithoutMenu checks whether every dropped path lies inside a private temporary
 * folder of the user.
 */
#include "app/DropMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QUuid>

#include <sys/stat.h>
#include <unistd.h>

#include "foundation/ArchiveNameQuestions.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"

namespace
{
// The menu's texts are the main window's.
struct TrText
{
    // QT_TRANSLATE_NOOP3 expands to a braced pair of text and comment that fills this struct, so
    // the order of the fields matters.
    const char* source;
    const char* id;
};

QString Tr(const TrText& text)
{
    return QCoreApplication::translate("ZqARC", text.source, text.id);
}

void Add(QList<DropMenuEntry>& entries, int action, const QString& text = QString())
{
    entries << DropMenuEntry{action, text};
}
} // namespace

QList<DropMenuEntry> DropMenuEntries(const QStringList& paths, const QString& folder)
{
    QList<DropMenuEntry> entries;
    QString base;
    // An empty list gives an empty string here, and the size test below sends it to the create
    // entries.
    const QString first = paths.value(0);
    const QString fileName = QFileInfo(first).fileName();
    // A folder named like an archive, say photos.zip, gets the create entries.
    if (paths.size() == 1 && IsArchiveName(fileName, &base) && !QFileInfo(first).isDir()) {
        Add(entries, SmartOpen, Tr(QT_TRANSLATE_NOOP3("ZqARC", "&Open \"%1\"", "IDS_DRAG_DROP_OPEN")).arg(fileName));
        Add(entries, -1);
        Add(entries, SmartExtractHere, Tr(QT_TRANSLATE_NOOP3("ZqARC", "Extract &here", "IDS_DRAG_DROP_HERE")));
        // With no target folder to propose a name for, the base from IsArchiveName gives it.
        const QString named =
            folder.isEmpty() ? QFileInfo(base).fileName() : ProposedExtractFolderName(folder, fileName);
        Add(entries, SmartExtractToName, Tr(QT_TRANSLATE_NOOP3("ZqARC", "&Extract to \"%1\"", "IDS_DRAG_DROP_TO")).arg(named));
        Add(entries, SmartExtractToNewFolder, Tr(QT_TRANSLATE_NOOP3("ZqARC", "Extract to &new folder...", "IDS_DRAG_DROP_HERE")));
    } else {
        const QString name = GenerateArchiveName(paths);
        Add(entries, SmartCreateZip, Tr(QT_TRANSLATE_NOOP3("ZqARC", "Create archive \"%1.&zip\"", "IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP")).arg(name));
        Add(entries, SmartCreateZq, Tr(QT_TRANSLATE_NOOP3("ZqARC", "Create archive \"%1.&zq\"", "IDS_DRAG_DROP_CREATE_ARCHIVE_Zq")).arg(name));
        Add(entries, -1);
        Add(entries, SmartCreateCustom, Tr(QT_TRANSLATE_NOOP3("ZqARC", "Create custom &archive...", "IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE")));
    }
    Add(entries, -1);
    Add(entries, SmartCopy, Tr(QT_TRANSLATE_NOOP3("ZqARC", "&Copy", "IDS_DRAG_DROP_COPY")));
    Add(entries, SmartMove, Tr(QT_TRANSLATE_NOOP3("ZqARC", "&Move", "IDS_DRAG_DROP_MOVE")));
    Add(entries, -1);
    Add(entries, SmartLinkHere, Tr(QT_TRANSLATE_NOOP3("ZqARC", "Create &shortcut here", "IDS_DRAG_DROP_CREATE_LINK_HERE")));
    Add(entries, -1);
    Add(entries, SmartCancel, Tr(QT_TRANSLATE_NOOP3("ZqARC", "Cancel", "IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP")));
    return entries;
}

void FillUpDropMenu(QMenu& menu, const QStringList& paths, const QString& folder)
{
    for (const DropMenuEntry& entry : DropMenuEntries(paths, folder)) {
        // An action of -1 stands for a separator.
        if (entry.action < 0)
            menu.addSeparator();
        else
            menu.addAction(entry.text)->setData(entry.action);
    }
}

bool IsInsideUsersZqTempFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    // Both sides resolved, so that a link in the path or in the temporary
    // folder's own path cannot make a path look inside or outside.
    static const QString root = [] {
        QString r = ResolvedPath(QDir::tempPath());
        // The closing slash keeps a root of /tmp from matching /tmpother/x. The root is worked out
        // on the first call and kept for the whole process.
        AddSlashIfNeed(r);
        return r;
    }();
    const QString resolved = ResolvedPath(path);
    if (!resolved.startsWith(root))
        return false;
    // With N for a temporary folder's name, /tmp/N/a/b gives the rest N/a/b and the first part N.
    // Both N and N/ are too short for the size test below; N/a passes it.
    const QString rest = resolved.mid(root.size());
    const QString first = rest.section(QLatin1Char('/'), 0, 0);
    const QString prefix = QString::fromLatin1(ZqTempDirPrefix);
    // Below the folder, not the folder itself.
    if (rest.size() <= first.size() + 1 || !first.startsWith(prefix)
        || QUuid(first.mid(prefix.size())).isNull() || !first.endsWith(QLatin1Char('}')))
        return false;
    // lstat looks at the entry itself and does not follow a link. The folder must belong to the
    // effective user and give group and others no rights: mode 0700 passes, 0750 leaves 050 under
    // the mask and is refused. A failing lstat answers false as well.
    struct stat st;
    return ::lstat(QFile::encodeName(root + first).constData(), &st) == 0 && S_ISDIR(st.st_mode)
        && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

bool DropMovesWithoutMenu(const QStringList& paths)
{
    // Without this an empty list would pass the loop unchecked and answer true.
    if (paths.isEmpty())
        return false;
    for (const QString& path : paths)
        if (!IsInsideUsersZqTempFolder(path))
            return false;
    return true;
}
