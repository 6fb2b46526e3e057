// The question functions of the shared code in ZqManager. Only the graphical
// program links this file, and the test programs of this wiring
// (test_front_*); the other tests link scripted answers instead. Until
// each question has its dialog, it is answered as if the user declined it,
// so the operation that asks ends as cancelled rather than guessing.
#include "operations/QuestionFront.h"

#include "dialogs/ArchiveQuestionDialogs.h"

CBidFileInfo AskOverwriteFile(const CAskFileInfo&, const CAskFileInfo&, QWidget*, int)
{
    CBidFileInfo answer;
    answer.overwrite = CFMD_CANCEL;
    return answer;
}

EnProcessingFileMode AskDelete(const CAskFileInfo&, EnDeleteDlgMode, QWidget*)
{
    return CFMD_CANCEL;
}

EnProcessingFileMode AskOverwriteReadOnly(const QString&, QWidget*)
{
    return CFMD_CANCEL;
}

EnProcessingFileMode AskMove(const CAskFileInfo&, QWidget*)
{
    return CFMD_CANCEL;
}

bool AskPassword(QString& password, bool showWrong, const QString& archiveName, const QString& inArcName,
                 QWidget* parent)
{
    return GuiQuestions::AskPassword(password, showWrong, archiveName, inArcName, parent);
}

AskResult AskToReplaceArchive(const QString& path, QString& newPath, int formatIndex, QWidget* parent)
{
    return GuiQuestions::AskToReplaceArchive(path, newPath, formatIndex, parent);
}

AskResult AskAboutExistsItem(const QString&, bool, bool, QWidget*, const QIcon*)
{
    return ASK_RESULT_CANCEL;
}

bool AskToCreateFolder(QString& name, bool previousFailed, const QString& title, QWidget* parent)
{
    return GuiQuestions::AskToCreateFolder(name, previousFailed, title, parent);
}

bool AskProtectionAlert(QWidget* parent)
{
    return GuiQuestions::AskProtectionAlert(parent);
}

bool AskRetryFileOperation(const QString& path, int operation, QWidget* parent)
{
    return GuiQuestions::AskRetryFileOperation(path, operation, parent);
}
