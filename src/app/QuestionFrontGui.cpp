// The question functions of the shared code in ZqManager. Only the graphical
// program links this file (its tests link scripted answers instead). Until
// each question has its dialog, it is answered as if the user declined it,
// so the operation that asks ends as cancelled rather than guessing.
#include "operations/QuestionFront.h"

#include "dialogs/FileQuestionDialogs.h"

CBidFileInfo AskOverwriteFile(const CAskFileInfo& dst, const CAskFileInfo& src, QWidget* parent, int flags)
{
    return FileQuestionDialogs::AskOverwriteFile(dst, src, parent, flags);
}

EnProcessingFileMode AskDelete(const CAskFileInfo& item, EnDeleteDlgMode mode, QWidget* parent)
{
    return FileQuestionDialogs::AskDelete(item, mode, parent);
}

EnProcessingFileMode AskOverwriteReadOnly(const QString& path, QWidget* parent)
{
    return FileQuestionDialogs::AskOverwriteReadOnly(path, parent);
}

EnProcessingFileMode AskMove(const CAskFileInfo& item, QWidget* parent)
{
    return FileQuestionDialogs::AskMove(item, parent);
}

bool AskPassword(QString& password, bool, const QString&, const QString&, QWidget*)
{
    password.clear();
    return false;
}

AskResult AskToReplaceArchive(const QString&, QString& newPath, int, QWidget*)
{
    newPath.clear();
    return ASK_RESULT_CANCEL;
}

AskResult AskAboutExistsItem(const QString& name, bool renameOffered, bool isFile, QWidget* parent,
                             const QIcon* icon)
{
    return FileQuestionDialogs::AskAboutExistsItem(name, renameOffered, isFile, parent, icon);
}

bool AskToCreateFolder(QString&, bool, const QString&, QWidget*)
{
    return false;
}

bool AskProtectionAlert(QWidget*)
{
    return false;
}

bool AskRetryFileOperation(const QString&, int, QWidget*)
{
    return false;
}
