#include "desktop/DesktopOpener.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QStringList>
#include <QTemporaryFile>

namespace
{
// The opener's verdict is near the end of its error output.
constexpr qint64 kMessageTail = 2048;

struct PendingOpen
{
    QProcess process;
    QTemporaryFile errors;
};

// Openers still running. They are never destroyed at exit: destroying a
// QProcess kills its child, and the application the opener started must
// live on.
QSet<PendingOpen*>& Pending()
{
    static QSet<PendingOpen*> pending;
    return pending;
}

void ForgetErrorFilesAtExit()
{
    static bool connected = false;
    if (connected || !QCoreApplication::instance())
        return;
    connected = true;
    // The files go; a child still writing keeps its open copy until it ends.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
        for (PendingOpen* open : Pending())
            QFile::remove(open->errors.fileName());
    });
}

// The opener's last word: it tries one program after another and reports
// each that is missing ("x-www-browser: not found", ...) before it gives
// up; only the last line that says something is its verdict.
QString LastErrorLine(QTemporaryFile& file)
{
    QFile reader(file.fileName());
    if (!reader.open(QIODevice::ReadOnly))
        return QString();
    if (reader.size() > kMessageTail)
        reader.seek(reader.size() - kMessageTail);
    const QStringList lines = QString::fromLocal8Bit(reader.readAll()).split(QLatin1Char('\n'));
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QString text = line->trimmed();
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

void Finish(PendingOpen* open)
{
    Pending().remove(open);
    open->process.disconnect();
    // Not from inside the process's own signal.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [open] { delete open; }, Qt::QueuedConnection);
}
} // namespace

bool CDesktopOpener::Open(const QString& path, QObject* context, FailureFn onFailure)
{
    if (path.isEmpty())
        return false;
    ForgetErrorFilesAtExit();
    const QString target = QFileInfo(path).absoluteFilePath();
    QPointer<QObject> guard(context);
    const auto fail = [guard, onFailure, path](const QString& message) {
        if (guard && onFailure)
            onFailure(path, message);
    };

    auto* open = new PendingOpen;
    open->errors.setFileTemplate(QDir::tempPath() + QStringLiteral("/zq-open-XXXXXX.log"));
    if (!open->errors.open()) {
        const QString reason = open->errors.errorString();
        delete open;
        fail(reason);
        return true;
    }
    open->errors.close();
    Pending().insert(open);

    QProcess& process = open->process;
    process.setProgram(QStringLiteral("xdg-open"));
    process.setArguments({target});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(open->errors.fileName());
    QObject::connect(&process, &QProcess::errorOccurred, [open, fail](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return; // a crash also ends in finished()
        const QString reason = open->process.errorString();
        Finish(open);
        fail(QStringLiteral("xdg-open: ") + reason);
    });
    QObject::connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
                     [open, fail](int code, QProcess::ExitStatus status) {
                         QString message = LastErrorLine(open->errors);
                         Finish(open);
                         if (status == QProcess::NormalExit && code == 0)
                             return;
                         if (message.isEmpty())
                             message = status == QProcess::CrashExit
                                           ? QCoreApplication::translate("CDesktopOpener", "xdg-open crashed")
                                           : QCoreApplication::translate("CDesktopOpener", "xdg-open exited with code %1")
                                                 .arg(code);
                         fail(message);
                     });
    process.start();
    return true;
}

int CDesktopOpener::Running()
{
    return Pending().size();
}
