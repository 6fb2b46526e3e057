#pragma once
// CRetryFile: a QFile whose open, seek and read ask the user whether to try
// again after an I/O failure, and try again for as long as the user says so.
//
// Contract:
// - Used by one thread at a time, the thread that does the archive work.
// - The question travels as SigOperationError through the file factory's
//   blocking queued connection to the main thread; the asking thread blocks
//   until a listener there has written the answer (non-zero: retry).
// - The main thread never asks (it would wait for itself): a failure there is
//   a declined retry.
// - A declined retry ends the operation through CheckThrow: on the main
//   thread it throws -1, on a worker registered with the thread checker -9;
//   on any other thread the call returns its failure (false or -1).
// - Failures at or past the end of an existing file are returned at once,
//   without a question, and so is a NewOnly open whose name is taken (a
//   link at the name counts: it is never followed). Writes are never retried.
// - A retry reopens the file by its name in the mode it had, never
//   truncating it and never creating it, and puts the file position back
//   where the failed call began.
// - A question names the file's shown path (SetShownPath), the file the
//   user knows, when the file itself is a temporary one that takes that
//   file's place; OpenAsking's question also carries the system's error
//   number (AskingSystemError, relayed by the file factory).
#include <functional>

#include <QFile>

class QThread;

class CRetryFile : public QFile
{
    Q_OBJECT
public:
    enum Operation
    {
        OpOpen = 0,
        OpSeek = 1,
        OpRead = 2
    };

    // Decides whether an attempt is to fail as if the device had failed;
    // lets tests produce I/O failures without permission tricks.
    using FailureHook = std::function<bool(Operation operation)>;

    explicit CRetryFile(const QString& path = QString());
    ~CRetryFile() override;

    bool open(OpenMode mode) override;
    // Opens without the retry question (missing folders of a file opened for
    // writing are made, as open() does): for a file that an extraction
    // creates, whose failure fails that one item. On failure `systemError`
    // gets the system's error number (EIO when it left none).
    bool OpenOnce(OpenMode mode, int& systemError);
    // Opens a file that the run creates, as OpenOnce does; when that fails,
    // asks the retry question where the program has someone who answers it
    // (ZqManager's progress dialog) and tries again while the answer is
    // Retry (a declined retry ends the operation through CheckThrow). Where
    // nobody answers it (the console, or the main thread), the failure is
    // returned at once with the system's error number in `systemError`, so
    // that the caller names the file. A NewOnly open whose name is taken
    // fails at once (EEXIST).
    bool OpenAsking(OpenMode mode, int& systemError);
    bool seek(qint64 pos) override;

    // Answer := 0; off the main thread emits SigOperationError and leaves the
    // listeners' answer in `answer`.
    void AskRetry(const QString& path, int operation, int error, int& answer);
    // The thread of the question being asked now (set by AskRetry before it
    // emits; that thread waits for the answer); null before the first one.
    QThread* AskingThread() const { return m_askingThread; }
    // The system's error number of the question being asked now; 0 when the
    // failure gave none.
    int AskingSystemError() const { return m_askingError; }
    // The path questions name instead of the file's own; empty: its own.
    void SetShownPath(const QString& path) { m_shownPath = path; }
    // Ends an operation after a declined retry (see the contract above).
    static void CheckThrow();

    void SetFailureHook(FailureHook hook);

    // Connects the file's questions to whoever relays them (the file
    // factory). Made to happen before the first question rather than with
    // every file: most files never ask one.
    using RelayConnector = void (*)(CRetryFile& file);
    void SetRelayConnector(RelayConnector connector) { m_relayConnector = connector; }

signals:
    void SigOperationError(QString path, int operation, int error, int& answer);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 length) override;

private:
    bool Injected(Operation operation) const;
    bool AtOrPastEnd(qint64 position) const;
    // Asks; true for a retry. A declined retry goes through CheckThrow.
    bool AskAndDecide(int operation, int error);
    // Replaces the open descriptor by a fresh one of the same file and mode
    // (asking again when that open fails) and positions it at `offset`.
    bool Reopen(qint64 offset);
    qint64 DeviceOffset() const;
    // The absolute path a question names.
    QString QuestionPath() const;
    // Runs the relay connector once, before the first question is emitted.
    void ConnectRelay();

    FailureHook m_failureHook;
    RelayConnector m_relayConnector = nullptr;
    QThread* m_askingThread = nullptr;
    int m_askingError = 0;
    QString m_shownPath;
};
