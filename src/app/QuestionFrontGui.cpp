// The question functions of the shared code in ZqManager: each opens its
// dialog, or, while "x -f" runs (QuestionDefaults.h), gives its default
// answer without one. Only the graphical program links this file, and the
// test programs of this wiring (test_front_*); the other tests link
// scripted answers.
#include "operations/QuestionFront.h"

#include "app/QuestionDefaults.h"
#include "dialogs/ArchiveQuestionDialogs.h"
#include "dialogs/FileQuestionDialogs.h"

// The mask binds the default as well: if only OWM_SKIP is offered the answer is CFMD_SKIP, and a
// mask without any of the four known bits gives CFMD_CANCEL. A caller must therefore handle a
// cancel even when no dialog was shown.
CBidFileInfo AskOverwriteFile(const CAskFileInfo& dst, const CAskFileInfo& src, QWidget* parent, int flags)
{
    if (QuestionDefaults::AnswerAll())
        return QuestionDefaults::OverwriteAnswer(flags);
    return FileQuestionDialogs::AskOverwriteFile(dst, src, parent, flags);
}

EnProcessingFileMode AskDelete(const CAskFileInfo& item, EnDeleteDlgMode mode, QWidget* parent)
{
    // AnswerAll is not consulted here, so a delete is put to the user even while the setting is
    // on.
    return FileQuestionDialogs::AskDelete(item, mode, parent);
}

EnProcessingFileMode AskOverwriteReadOnly(const QString& path, QWidget* parent)
{
    // No mask comes with this question, so the default is fixed.
    if (QuestionDefaults::AnswerAll())
        return CFMD_REPLACE_ALL;
    return FileQuestionDialogs::AskOverwriteReadOnly(path, parent);
}

EnProcessingFileMode AskMove(const CAskFileInfo& item, QWidget* parent)
{
    return FileQuestionDialogs::AskMove(item, parent);
}

bool AskPassword(QString& password, bool showWrong, const QString& archiveName, const QString& inArcName,
                 QWidget* parent)
{
    if (QuestionDefaults::AnswerAll()) {
        // The parameter is cleared so that text from an earlier try does not stay behind with the
        // false result. The count goes up before the return, so a caller that compares
        // DeclinedPasswords() before and after an open sees the difference.
        password.clear();
        QuestionDefaults::NoteDeclinedPassword();
        return false;
    }
    return GuiQuestions::AskPassword(password, showWrong, archiveName, inArcName, parent);
}

AskResult AskToReplaceArchive(const QString& path, QString& newPath, int formatIndex, QWidget* parent)
{
    if (QuestionDefaults::AnswerAll()) {
        // The caller gets a filled newPath with the replace result, here the unchanged path.
        newPath = path;
        return ASK_RESULT_REPLACE;
    }
    return GuiQuestions::AskToReplaceArchive(path, newPath, formatIndex, parent);
}

AskResult AskAboutExistsItem(const QString& name, bool renameOffered, bool isFile, QWidget* parent,
                             const QIcon* icon, const QString& path)
{
    if (QuestionDefaults::AnswerAll())
        return ASK_RESULT_REPLACE;
    return FileQuestionDialogs::AskAboutExistsItem(name, renameOffered, isFile, parent, icon, path);
}

bool AskToCreateFolder(QString& name, bool previousFailed, const QString& title, QWidget* parent)
{
    // The proposed name stays in `name` untouched; an empty one leaves nothing to accept, so the
    // answer is no.
    if (QuestionDefaults::AnswerAll())
        return !name.isEmpty();
    return GuiQuestions::AskToCreateFolder(name, previousFailed, title, parent);
}

bool AskProtectionAlert(QWidget* parent)
{
    if (QuestionDefaults::AnswerAll())
        return true;
    return GuiQuestions::AskProtectionAlert(parent);
}

bool AskRetryFileOperation(const QString& path, int operation, QWidget* parent, const char* context)
{
    // A yes here could repeat a lasting failure for ever, with nobody at a dialog to stop it.
    if (QuestionDefaults::AnswerAll())
        return false;
    return GuiQuestions::AskRetryFileOperation(path, operation, parent, context);
}
