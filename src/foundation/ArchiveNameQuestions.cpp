/*
 * Settles names on disk by alternating between a look at the file system and a question to the
 * user, until a name is acceptable or the user declines. Target paths are edited in place, with
 * false for a refusal; folder names are returned, with an empty string for a refusal. Folder
 * proposals are built in steps: a name derived from the archive, a fallback if that is unusable,
 * then a numbered name if a file is in the way.
 */
#include "foundation/ArchiveNameQuestions.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>

#ifndef ZQ_CONSOLE
#include <QDir>
#include <QFileDialog>
#endif

#include "engine/AskFileInfo.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "operations/GenerateNewName.h"
#include "operations/QuestionFront.h"

namespace {

const char kDefaultFolderName[] = "archive";

// One folder name that keeps an extraction inside the folder it names.
bool IsUsableFolderName(const QString& name)
{
    // A slash would name a nested path such as "a/b", and a null character would cut the path
    // short in system calls.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

// Offers `name` for confirmation or editing until the user gives a usable
// folder name; false when declined.
bool AskFolderName(QString& name, const QString& title, QWidget* parent)
{
    // Passed to the question from the second round on, so that it knows the last name was refused.
    bool previousFailed = false;
    for (;;) {
        if (!::AskToCreateFolder(name, previousFailed, title, parent))
            return false;
        if (IsUsableFolderName(name))
            return true;
        previousFailed = true;
    }
}

} // namespace

bool ValidateArchivePath(QString& path, int formatIndex, QWidget* parent)
{
    bool replace = false;
    while (PathTaken(path)) {
        QString newPath;
        const AskResult answer = ::AskToReplaceArchive(path, newPath, formatIndex, parent);
        if (answer == ASK_RESULT_REPLACE) {
            replace = true;
            break;
        }
        // A rename that brings no new name counts as a cancel, otherwise the loop would test an
        // empty path.
        if (answer != ASK_RESULT_RENAME || newPath.isEmpty())
            return false;
        path = newPath;
    }
    if (!replace)
        return true;

    // Reached only after the user chose to replace. The test looks at the owner's write bit, and
    // any answer other than the four consenting ones ends in false.
    const QFileInfo target(path);
    if (!(target.permissions() & QFileDevice::WriteOwner)) {
        CAskFileInfo info;
        info.FromFilePath(path);
        const EnProcessingFileMode answer = ::AskDelete(info, DDM_READONLY_REPLACE, parent);
        if (answer != CFMD_REPLACE && answer != CFMD_REPLACE_ALL && answer != CFMD_YES && answer != CFMD_YES_ALL)
            return false;
        TryMakeWritable(path);
    }
    return true;
}

QString ResolveArchiveNameFolder(QWidget* parent, const QString& folder, const QString& archivePath, bool askOnExisting)
{
    return ResolveArchiveNameFolderImpl(parent, folder, archivePath, askOnExisting, false);
}

QString ResolveArchiveNameNewFolder(QWidget* parent, const QString& folder, const QString& archivePath,
                                    bool askOnExisting)
{
    return ResolveArchiveNameFolderImpl(parent, folder, archivePath, askOnExisting, true);
}

QString ResolveArchiveNameFolderImpl(QWidget* parent, const QString& folder, const QString& archivePath,
                                     bool askOnExisting, bool askToCreate)
{
    // The proposal is either free or the name of an existing folder, so a file can be in the way
    // below only if the user typed its name or it appeared since. It is also never empty, which
    // leaves the empty string free to mean a cancel.
    QString name = ProposedExtractFolderName(folder, GetName(archivePath));
    if (askToCreate && !AskFolderName(name, archivePath, parent))
        return QString();

    for (;;) {
        QString candidate = folder;
        AddSlashIfNeed(candidate);
        candidate += name;
        const QFileInfo info(candidate);
        // Without askOnExisting the first pass ends the loop, and the name is returned without a
        // further look at the disk.
        if (!askOnExisting || !PathTaken(candidate))
            break;

        const AskResult answer = ::AskAboutExistsItem(name, true, !info.isDir(), parent, nullptr, candidate);
        if (answer == ASK_RESULT_RENAME) {
            // The numbered name is only a suggestion: the user may edit it back into a taken one,
            // so the loop tests the result again.
            name = GenerateNewNameForPath(name, folder, QStringLiteral(" "), false);
            if (!AskFolderName(name, archivePath, parent))
                return QString();
            continue;
        }
        if (answer != ASK_RESULT_REPLACE)
            return QString();
        // Use the existing folder as it is. A file of that name gives way
        // to the folder, but into the trash, where the user can still get
        // it back; one that cannot go there stays, and the folder takes the
        // next free name beside it.
        if (!info.isDir() && !MoveToTrash(candidate))
            name = GenerateNewNameForPath(name, folder, QStringLiteral(" "), false);
        break;
    }
    return name;
}

QString FreeFolderName(const QString& folder, const QString& name)
{
    QString candidate = folder;
    AddSlashIfNeed(candidate);
    // isDir follows links, so a link to a folder keeps the name just as a folder does.
    const QFileInfo existing(candidate + name);
    if (existing.isDir() || !PathTaken(candidate + name))
        return name;
    return GenerateNewNameForPath(name, folder, QStringLiteral(" "), false);
}

QString ExtractFolderNameOf(const QString& archiveName)
{
    const QString name = GetExtractFolderName(archiveName);
    return IsUsableFolderName(name) ? name : QLatin1String(kDefaultFolderName);
}

QString ProposedExtractFolderName(const QString& folder, const QString& archiveName)
{
    // A single compressed file lies beside what it packs (notes.txt.gz and
    // notes.txt): the folder must not take the name of that file.
    return FreeFolderName(folder, ExtractFolderNameOf(archiveName));
}

QString DistinctFolderName(const QString& name, const QString& folder, QSet<QString>& given)
{
    QString result = name;
    // Only names given in this run are checked here; a first "sample" passes unchanged even if
    // such a folder exists. For a second "sample" the predicate also refuses names given earlier,
    // whose folders may not be on disk yet.
    if (given.contains(result))
        result = GenerateNewNameForPath(name, folder, QStringLiteral(" "), false,
                                        [&given](const QString& candidate) { return given.contains(candidate); });
    given.insert(result);
    return result;
}

QString OpenArcFileFilter()
{
    QString filter = QObject::tr("Archives (");
    // Each pattern ends with a space, so the 7z volume pattern can follow directly and close the
    // bracket opened in the translated text: "zip" adds "*.zip ". Qt separates filters by ";;".
    for (const char* ext : UnpackExt)
        filter += QStringLiteral("*.") + QLatin1String(ext) + QLatin1Char(' ');
    filter += QStringLiteral("*.7z.*)");
    filter += QStringLiteral(";;") + QObject::tr("All files") + QStringLiteral("(*.*)");
    return filter;
}

#ifndef ZQ_CONSOLE
QString GetOpenArcFileNameModal(QWidget* parent, const QString& folder)
{
    const QString chosen = QFileDialog::getOpenFileName(
        parent, QObject::tr("Choose archive", "IDS_TOOLS_CHOOSE_ARCHIVE"), folder, OpenArcFileFilter());
    // An empty string stays empty here, so a cancelled dialog can still be told from a choice.
    return QDir::fromNativeSeparators(chosen);
}
#endif
