#pragma once
// CDelayedProgressEmiter: the progress emitter of the graphical program's
// readers, writers and workers. It limits the current-file signal to one per
// 100 ms, so that many small files do not flood the main thread with label
// updates; a file name held back goes out with the next progress report once
// the window has passed. Progress values, coding progress and questions are
// never held back.
//
// Contract: as IBaseProgressEmiter. The throttling state is used by the one
// thread that reports at a time (the engine's thread); it takes no lock.
#include <functional>

#include <QElapsedTimer>

#include "operations/ProgressEmiter.h"

class CDelayedProgressEmiter : public IBaseProgressEmiter
{
    Q_OBJECT
public:
    // A monotonic clock in milliseconds; tests inject their own.
    using Clock = std::function<qint64()>;

    static constexpr qint64 kFileWindowMs = 100;

    explicit CDelayedProgressEmiter(QObject* parent = nullptr);
    explicit CDelayedProgressEmiter(Clock clock, QObject* parent = nullptr);

    void EmitSetCurrentProgressDeltaSig(qint64 delta) override;
    void EmitSetCurrentProgressSig(qint64 done) override;
    void EmitFileProcessingSig(const QString& path, bool isFolder) override;
    void EmitFileProgressSig(const QString& path, bool isFolder, qint64 delta) override;
    // Each report keeps to the window as a single one does.
    void EmitFilesProgressSig(const QVector<CFileStep>& steps) override;
    void Reset() override;

private:
    // True (and the window restarted) when more than the window has passed
    // since the last restart. The window starts expired.
    bool WindowExpired();
    void SendHeldFile();

    Clock m_clock;
    QElapsedTimer m_timer; // backs the default clock
    bool m_windowStarted = false;
    qint64 m_windowStart = 0;
    QString m_lastFile;
    bool m_lastIsFolder = false;
};
