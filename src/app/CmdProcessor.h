#ifndef ZQ_CONSOLE
#pragma once
// CCmdProcessor: the extraction ("x") or archiving ("a") that ZqManager was
// given on its command line (GuiCommandLine.h), run without a main window:
// it settles the archive and the destination, asking the user where the
// arguments say so, starts the workers under a progress manager that quits
// the application when it is destroyed, and, once the operation has ended,
// keeps its result code, shows its error and its result list, and opens the
// destination when "-SHOW" asked for it.
//
// Contract: one object per run, main thread only. ProcessArguments and
// ExtractFile return 0 when an operation was started (the caller then runs
// the event loop, which ends when the operation's dialog is gone) and
// otherwise do nothing more: -1 for a refused command line or a cancelled
// question, or the failing step's result code, which is also the exit code.
// Nothing throws.
#include <QByteArray>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include "app/GuiCommandLine.h"

class CProgressDlgManager;
class IArc;

class CCmdProcessor : public QObject
{
    Q_OBJECT
public:
    CCmdProcessor();
    ~CCmdProcessor() override;

    int ProcessArguments(int argc, const char* const* argv);
    // The open action's extraction of `archive` (made absolute here) with a
    // destination argument of OpenActionDestination.
    int ExtractFile(const QString& archive, const QString& destination);

    // The result code of the operation or of the step that failed; 0 when
    // nothing ran or the operation succeeded.
    qint64 GetThrExitCode() const { return m_exitCode; }
    QStringList ResultList() const { return m_resultList; }

public slots:
    void OnWorkFinished(CProgressDlgManager* manager);

private:
    int Run(const SGuiCommand& command);
    // Empty when the user cancelled a question.
    QString GetDstDir(const QString& destination, bool& namedFolders, const QStringList& archives);
    QString ChooseFolder(const QString& base, const QString& archive);
    // `silent` ("-f"): every question takes its default answer without a
    // dialog (QuestionDefaults.h): an archive found partly encrypted is
    // extracted, existing files are replaced, items that cannot be
    // extracted are left out and named at the end, and an archive whose
    // password is missing or wrong fails as a wrong password.
    int ExtractArc(const QString& destination, const QStringList& archives, bool namedFolders, const QByteArray& codec,
                   const QString& password, bool silent);
    int GetArcAndPath(QSharedPointer<IArc>& writer, QString& archivePath, const QByteArray& argument, int type);
    int ArchiveItems(const QSharedPointer<IArc>& writer, const QString& archivePath, const QStringList& sources);
    int Launch(CProgressDlgManager* manager, int closeSetting);
    // A step's failure: kept as the exit code and returned.
    int Failed(int code);

    QString m_destination;
    int m_operation = -1; // 0 extraction, 1 archiving
    qint64 m_exitCode = 0;
    bool m_show = false;
    bool m_answersAll = false; // "x -f" set the questions' defaults (cleared again at the end)
    QString m_password; // in memory only, for this run
    QStringList m_resultList;
};
#endif
