/*
 * Stands in for the program's question dialogs with answers queued beforehand. The Push functions
 * append to one queue per kind of question, and the matching Ask function records the question,
 * takes the oldest answer and falls back to a refusal when none is left. All of it shares one
 * Script that lives as long as the process, so answers left by one test reach the next unless
 * Reset is called. Asked and Pending let a test check afterwards which questions came and whether
 * answers were left over.
 */
#include "ScriptedQuestions.h"

#include <QMutex>
#include <QMutexLocker>
#include <QPair>

#include "operations/QuestionFront.h"

namespace
{
// One queue for each kind of question, so the order of pushes matters only within a kind. A
// password pushed before a move answer does not hold the move back.
struct Script
{
    // Guards every member below. It is not recursive, so a function holding it must not call
    // another that locks it.
    QMutex mutex;
    QList<CBidFileInfo> overwrite;
    QList<EnProcessingFileMode> deletes;
    QList<EnProcessingFileMode> readOnly;
    QList<EnProcessingFileMode> moves;
    QList<QString> passwords;
    QList<QPair<AskResult, QString>> replaceArchive;
    QList<AskResult> existsItem;
    QList<QPair<bool, QString>> createFolder;
    QList<bool> protectionAlert;
    QList<bool> retry;
    QList<CAskedQuestion> asked;
};

// Built on first use, so it is ready whichever function is called first.
Script& S()
{
    static Script script;
    return script;
}

// Appends to the record without locking: the caller must already hold the mutex. The defaults, -1
// and false, stand for a question that has no mode or no flag.
void Record(const QString& function, const QString& subject, int mode = -1, bool flag = false)
{
    CAskedQuestion q;
    q.function = function;
    q.subject = subject;
    q.mode = mode;
    q.flag = flag;
    S().asked.append(q);
}

// Hands out answers first in, first out, with the caller holding the mutex. On an empty queue
// `out` is left untouched, so callers set it to the refusing answer beforehand and may ignore the
// result.
template <class T> bool Take(QList<T>& queue, T& out)
{
    if (queue.isEmpty())
        return false;
    out = queue.takeFirst();
    return true;
}
} // namespace

namespace ScriptedQuestions
{
void PushOverwrite(const CBidFileInfo& answer)
{
    QMutexLocker lock(&S().mutex);
    S().overwrite.append(answer);
}

void PushDelete(EnProcessingFileMode answer)
{
    QMutexLocker lock(&S().mutex);
    S().deletes.append(answer);
}

void PushOverwriteReadOnly(EnProcessingFileMode answer)
{
    QMutexLocker lock(&S().mutex);
    S().readOnly.append(answer);
}

void PushMove(EnProcessingFileMode answer)
{
    QMutexLocker lock(&S().mutex);
    S().moves.append(answer);
}

void PushPassword(const QString& password)
{
    QMutexLocker lock(&S().mutex);
    S().passwords.append(password);
}

// `newPath` counts only with ASK_RESULT_RENAME; for the other answers AskToReplaceArchive does not
// use it.
void PushReplaceArchive(AskResult answer, const QString& newPath)
{
    QMutexLocker lock(&S().mutex);
    S().replaceArchive.append(qMakePair(answer, newPath));
}

void PushExistsItem(AskResult answer)
{
    QMutexLocker lock(&S().mutex);
    S().existsItem.append(answer);
}

void PushCreateFolder(bool accepted, const QString& name)
{
    QMutexLocker lock(&S().mutex);
    S().createFolder.append(qMakePair(accepted, name));
}

void PushProtectionAlert(bool goOn)
{
    QMutexLocker lock(&S().mutex);
    S().protectionAlert.append(goOn);
}

void PushRetry(bool retry)
{
    QMutexLocker lock(&S().mutex);
    S().retry.append(retry);
}

// The list is copied while the lock is held, so later questions do not change what the caller got.
QList<CAskedQuestion> Asked()
{
    QMutexLocker lock(&S().mutex);
    return S().asked;
}

// With two passwords and one move pushed and one password asked for, this gives 2. Zero at the end
// of a test means that every pushed answer was used.
int Pending()
{
    QMutexLocker lock(&S().mutex);
    const Script& s = S();
    return s.overwrite.size() + s.deletes.size() + s.readOnly.size() + s.moves.size() + s.passwords.size()
           + s.replaceArchive.size() + s.existsItem.size() + s.createFolder.size() + s.protectionAlert.size()
           + s.retry.size();
}

// Runs while static objects are being initialised, and so touches neither the script nor its
// mutex.
int Anchor()
{
    return 0;
}

void Reset()
{
    QMutexLocker lock(&S().mutex);
    Script& s = S();
    s.overwrite.clear();
    s.deletes.clear();
    s.readOnly.clear();
    s.moves.clear();
    s.passwords.clear();
    s.replaceArchive.clear();
    s.existsItem.clear();
    s.createFolder.clear();
    s.protectionAlert.clear();
    s.retry.clear();
    s.asked.clear();
}
} // namespace ScriptedQuestions

// Tests of the graphical program's own question dialogs (test_front_*.cpp)
// link ZqManager's question functions in place of these.
#ifndef ZQ_DIALOG_QUESTIONS
CBidFileInfo AskOverwriteFile(const CAskFileInfo& dst, const CAskFileInfo& src, QWidget* parent, int flags)
{
    Q_UNUSED(parent);
    QMutexLocker lock(&S().mutex);
    Record(QStringLiteral("AskOverwriteFile"), dst.GetFullPath(), flags);
    // The last element is the one Record has just added, since the lock has been held throughout.
    S().asked.last().detail = QString::number(src.size);
    CBidFileInfo answer;
    if (!Take(S().overwrite, answer))
        answer.overwrite = CFMD_CANCEL;
    // A pushed answer whose choice was never set becomes a cancel too, so the asking code never
    // receives an undecided one.
    if (answer.overwrite == CFMD_NOT_INIT)
        answer.overwrite = CFMD_CANCEL;
    return answer;
}

EnProcessingFileMode AskDelete(const CAskFileInfo& item, EnDeleteDlgMode mode, QWidget* parent)
{
    Q_UNUSED(parent);
    QMutexLocker lock(&S().mutex);
    Record(QStringLiteral("AskDelete"), item.GetFullPath(), mode);
    EnProcessingFileMode answer = CFMD_CANCEL;
    Take(S().deletes, answer);
    return answer;
}

EnProcessingFileMode AskOverwriteReadOnly(const QString& path, QWidget* parent)
{
    Q_UNUSED(parent);
    QMutexLocker lock(&S().mutex);
    // The question carries no mode of its own, so a fixed one is recorded.
    Record(QStringLiteral("AskOverwriteReadOnly"), path, DDM_READONLY_REPLACE);
    EnProcessingFileMode answer = CFMD_CANCEL;
    Take(S().readOnly, answer);
    return answer;
}

EnProcessingFileMode AskMove(const CAskFileInfo& item, QWidget* parent)
{
    Q_UNUSED(parent);
    QMutexLocker lock(&S().mutex);
    Record(QStringLiteral("AskMove"), item.GetFullPath());
    EnProcessingFileMode answer = CFMD_CANCEL;
    Take(S().moves, answer);
    return answer;
}

bool AskPassword(QString& password, bool showWrong, const QString& archiveName, const QString& inArcName,
                 QWidget* parent)
{
    Q_UNUSED(parent);
    QMutexLocker lock(&S().mutex);
    Record(QStringLiteral("AskPassword"), archiveName, -1, showWrong);
    S().asked.last().detail = inArcName;
    // Clears the text the caller passed in, so that an old password is not taken for an answer
    // when the queue is empty. With "a" and then an empty text pushed, the first call returns true
    // with "a" and the second returns false.
    password.clear();
    Take(S().passwords, password);
    return !password.isEmpty();
}

AskResult AskToReplaceArchive(const QString& path, QString& newPath, int formatIndex, QWidget* parent)
{
    Q_UNUSED(parent);
    QMutexLocker lock(&S().mutex);
    Record(QStringLiteral("AskToReplaceArchive"), path, formatIndex);
    newPath.clear();
    QPair<AskResult, QString> answer(ASK_RESULT_CANCEL, QString());
    Take(S().replaceArchive, answer);
    // Replacing gives back the asked path and renaming gives the pushed one; with any other answer
    // `newPath` stays empty.
    if (answer.first == ASK_RESULT_REPLACE)
        newPath = path;
    else if (answer.first == ASK_RESULT_RENAME)
        newPath = answer.second;
    return answer.first;
}

AskResult AskAboutExistsItem(const QString& name, bool renameOffered, bool isFile, QWidget* parent,
                             const QIcon* icon, const QString& path)
{
    Q_UNUSED(parent);
    Q_UNUSED(icon);
    Q_UNUSED(path);
    QMutexLocker lock(&S().mutex);
    // The mode holds 1 for a file and 0 for anything else.
    Record(QStringLiteral("AskAboutExistsItem"), name, isFile ? 1 : 0, renameOffered);
    AskResult answer = ASK_RESULT_CANCEL;
    Take(S().existsItem, answer);
    return answer;
}

bool AskToCreateFolder(QString& name, bool previousFailed, const QString& title, QWidget* parent)
{
    Q_UNUSED(title);
    Q_UNUSED(parent);
    QMutexLocker lock(&S().mutex);
    // Recorded before `name` is overwritten below, so the record shows the name the caller
    // proposed.
    Record(QStringLiteral("AskToCreateFolder"), name, -1, previousFailed);
    QPair<bool, QString> answer(false, QString());
    Take(S().createFolder, answer);
    // A refusal leaves the caller's name as it was. Accepting with an empty name clears it and
    // still returns false.
    if (answer.first)
        name = answer.second;
    return answer.first && !name.isEmpty();
}

bool AskProtectionAlert(QWidget* parent)
{
    Q_UNUSED(parent);
    QMutexLocker lock(&S().mutex);
    Record(QStringLiteral("AskProtectionAlert"), QString());
    bool answer = false;
    Take(S().protectionAlert, answer);
    return answer;
}

bool AskRetryFileOperation(const QString& path, int operation, QWidget* parent, const char* context)
{
    Q_UNUSED(parent);
    Q_UNUSED(context);
    QMutexLocker lock(&S().mutex);
    Record(QStringLiteral("AskRetryFileOperation"), path, operation);
    bool answer = false;
    Take(S().retry, answer);
    return answer;
}
#endif
