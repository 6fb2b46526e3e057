// The question functions of the shared code, answered on the terminal. Only
// the console archiver links this file; its tests link scripted answers in
// its place and test the prompts themselves (TerminalPrompts).
#include <QDir>
#include <QFileInfo>

#include "console/TerminalPrompts.h"
#include "operations/QuestionFront.h"

CBidFileInfo AskOverwriteFile(const CAskFileInfo& dst, const CAskFileInfo& src, QWidget*, int flags)
{
    return AskOverwriteFileConsoleHlp(dst, src, flags);
}

EnProcessingFileMode AskDelete(const CAskFileInfo& item, EnDeleteDlgMode mode, QWidget*)
{
    return AskDeleteConsoleHlp(item.GetFullPath(), mode);
}

EnProcessingFileMode AskOverwriteReadOnly(const QString& path, QWidget*)
{
    CAskFileInfo item;
    item.FromFilePath(path);
    return AskDeleteConsoleHlp(item.exists ? item.GetFullPath() : path, DDM_READONLY_REPLACE);
}

EnProcessingFileMode AskMove(const CAskFileInfo&, QWidget*)
{
    // The console moves nothing; a question about it can only be declined.
    return CFMD_CANCEL;
}

bool AskPassword(QString& password, bool showWrong, const QString& archiveName, const QString&, QWidget*)
{
    return AskPasswordConsole(password, showWrong, archiveName);
}

AskResult AskToReplaceArchive(const QString& path, QString& newPath, int, QWidget*)
{
    QString newName;
    const AskResult answer = AskToReplaceArchiveConsole(path, newName);
    switch (answer) {
    case ASK_RESULT_REPLACE:
        newPath = path;
        break;
    case ASK_RESULT_RENAME:
        newPath = QDir::toNativeSeparators(QFileInfo(path).path() + QLatin1Char('/') + newName);
        break;
    default:
        newPath.clear();
        break;
    }
    return answer;
}

AskResult AskAboutExistsItem(const QString& name, bool renameOffered, bool isFile, QWidget*, const QIcon*,
                             const QString&)
{
    return AskAboutExistsItemConsole(name, renameOffered, isFile);
}

bool AskToCreateFolder(QString& name, bool previousFailed, const QString&, QWidget*)
{
    return AskToCreateFolderConsole(name, previousFailed);
}

bool AskProtectionAlert(QWidget*)
{
    // Encrypted items are expected in the console: the alert is confirmed
    // without a word.
    return true;
}

bool AskRetryFileOperation(const QString& path, int operation, QWidget*, const char*)
{
    return AskRetryFileOperationConsole(path, operation);
}
