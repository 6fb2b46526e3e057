#pragma once
// CCmdProcessor: the command line of the console archiver and the commands
// it starts.
//
//   zq x <options> <archive path> <extract path>   options -enc=, -pass=, -f
//   zq a <options> <archive path> <target path>... options -tzq, -tzip, -pass=, -f
//   zq l <options> <archive path>                  options -enc=, -pass=, -f
//
// An archive or target argument that begins with "@" names a list file
// (UTF-8, one path a line; a pipe such as @/dev/stdin is read to its end). The listing runs on the main thread and returns
// its console result code; extraction and archiving start their workers
// under a CProgressConsoleManager and return -1 (running): the caller then
// runs the event loop, which OnWorkFinished ends with the operation's result.
//
// Ctrl-C, SIGTERM, SIGHUP, SIGQUIT and SIGPIPE (InterruptCancel.h) cancel
// the command: a running operation through its progress manager, an open or
// a listing at its next step; the command then ends as cancelled. A second one gives the running
// worker's clean-up two seconds and then ends zq with the cancel status.
//
// Contract: one object per run, main thread only. Every outcome is a console
// result code (ExitCode); messages go to standard output. Nothing throws.
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>

#include "console/ProgressConsoleManager.h"

class IArc;
class IUnarc;

// Console result codes; ExitStatus() maps them to the process exit status.
enum ExitCode
{
    EC_RUNNING = -1,          // an operation runs on worker threads
    EC_OK = 0,
    EC_WRONG_ARGS = 1,
    EC_UNKNOWN_OPTION = 2,
    EC_NOT_FOUND = 3,         // the path is missing, its folder exists
    EC_FOLDER_NOT_FOUND = 4,  // the path's folder is missing too
    EC_CANCELLED = 5,         // also: a password is needed and not silent
    EC_ENCRYPTED_ZIP = 6,     // -pass together with -tzip
    EC_PASSWORD_REQUIRED = 7, // silent, no password given
    EC_WRONG_PASSWORD = 8,    // silent, the given password did not open it
    EC_FAILED = 9
};

// Exit status of a console result code 0..9.
int ExitStatus(int code);
// The text MyMain prints for a code (empty for none); the usage lines for 1,
// after "Wrong parameters!" when `withArguments`. A missing or wrong
// password names the archive it concerns when `archive` is given.
QString ExitText(int code, bool withArguments, const QString& archive = QString());

class CCmdProcessor : public QObject
{
    Q_OBJECT
public:
    CCmdProcessor();
    ~CCmdProcessor() override;

    int ProcessArguments(int argc, const char* const* argv);
    int ProcessArguments_Console(int argc, const char* const* argv);

    // False when `arg` is no option (a path). Otherwise true, after taking
    // "-enc=", "-pass=" or "-f", or setting `unknown`.
    static bool ParseUnarcOption(const char* arg, QByteArray& codePage, QString& password, bool& silent,
                                 bool& unknown);
    // The same for command a: "-tzq", "-tzip", "-pass=", "-f".
    static bool ParseArcOption(const char* arg, int& format, QString& password, bool& silent, bool& unknown);

    // Absolute paths of the arguments first..end-1, or of the lines of the
    // list file named by "@file" at `first` (read to its end, also from a
    // pipe; ListFileReader.h); 0, or 3 or 4 for the first path that does not
    // exist (reported), or 5 when a cancelling signal ended the wait for the
    // list file. Blocks while the list file's writer has not ended it.
    int GetFileList(QStringList& list, int end, const char* const* argv, int first, bool archivePaths);
    // 0 when the path exists (for a source, also a link whose target does
    // not); 3 when only its folder exists; 4 otherwise. Prints the
    // not-found line for 3 and 4.
    static int CheckFileOrFolderExistence(const QString& path, bool archivePath);
    // Makes the destination absolute; the console never extracts into a
    // folder of each archive's own.
    void GetDstDir(QString& destination, bool& perArchiveFolder, const QStringList& archives);

    // After the event loop: -9 gives 5, 0 the default, -11 gives 3, else 9.
    static int ConvertErrorToExitCode(int result, ExitCode defaultCode);
    // An engine result of a command: -11 gives 3, -9 gives 5, 0 gives -1 (the
    // operation runs), anything else 9.
    static int EngineResultToExitCode(int result);
    // The console result of an archive that needs a password (-14).
    int PasswordRequiredCode() const;
    // The archive that a missing or wrong password concerns (empty: none).
    const QString& PasswordArchive() const { return m_passwordArchive; }

    // Starts extracting every distinct archive of the list into
    // `destination`: 0 when started, -14 for a missing or wrong password,
    // else the failing step's result (shown, except -14): -1 when a path has
    // no archive name or no reader opens it, -11 when it cannot be read or
    // is a pipe, a device or a socket (named with its kind before its name
    // is looked at).
    // Nothing is extracted then.
    int ExtractArc(const QString& destination, const QStringList& archives, bool perArchiveFolder,
                   const char* codePage, const QString& password);
    // Settles the new archive's path (extension of the format, questions
    // about an existing file) and creates the writer: 0, -9 or -26; -11 for
    // a pipe, a device or a socket in the archive's place (named with its
    // kind, never replaced).
    int GetArcAndPath(QSharedPointer<IArc>& writer, QString& archivePath, const QByteArray& argument, int format);
    // Starts archiving `sources` into `archivePath`: LaunchProgress's result.
    int ArchiveItems(const QSharedPointer<IArc>& writer, const QString& archivePath, const QStringList& sources,
                     const QString& password);
    // Lists every distinct archive of the list: a console result code. A path
    // without an archive name, or one that no reader opens, is reported and
    // ends the listing with 9; one that cannot be read, or a pipe, a device
    // or a socket, with 3.
    int ListArc(const QStringList& archives, const char* codePage, const QString& password);

    // The archive paths of `paths` that name archives, one per multi-volume
    // set, in list order; a numbered part of a format without split-set
    // names of its own ("name.tar.001") counts on its own. Extensions count
    // whatever their letter case.
    static QStringList UniqueArchives(const QStringList& paths);

    qint64 ExitCodeOfOperation() const { return m_exitCode; }
    // How OnWorkFinished ends the event loop with the operation's result;
    // QCoreApplication::exit unless a test replaces it.
    std::function<void(int)> m_endLoop;

public slots:
    void OnWorkFinished(CProgressDlgManager* manager);
    // An interrupt came: cancels the running operation.
    void OnInterrupt();

private:
    // True when every path has an archive name; otherwise says that the first
    // other one cannot be opened as an archive.
    static bool AllArchiveNames(const QStringList& paths);
    // Opens the archive at `path` with the open manager: its result, with a
    // failure reported (except -14, left to the caller); -1 says that no
    // reader took the file, and a file that cannot be read gives -11; -14
    // notes the archive for PasswordArchive(). `listingOnly`: the archive is
    // only listed (IUnarc::m_ListingOnly).
    int OpenArchive(QSharedPointer<IUnarc>& reader, const QString& path, const char* codePage,
                    const QString& password, bool listingOnly = false);
    // An open's result with a silently declined password turned into -14.
    static int PasswordResult(int result);
    // Runs the workers under the console's progress;
    // OnWorkFinished takes their result. LaunchProgress's result.
    int LaunchWorkers(const WorkersList& workers);

    QString m_dstDir;
    qint64 m_exitCode = 0;
    QStringList m_resultList;
    QString m_password; // the -pass value of this run; in memory only
    QString m_passwordArchive; // see PasswordArchive()
    QPointer<CProgressConsoleManager> m_running; // the operation under way
};
