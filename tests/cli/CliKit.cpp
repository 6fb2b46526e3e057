// The end-to-end kit of the console tests: see CliKit.h.
#include "cli/CliKit.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include <csignal>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <pty.h>
#include <termios.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TestFiles.h"
#include "support/TestTimeouts.h"
#include "support/ZipCryptoCheck.h"

// Readable failure messages for texts.
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace cli
{
const char* const kZq = ZQ_BUILD_DIR "/zq";
// A fixed time in UTC, which goes with the TZ set in ZqEnvironment: dates in a listing do not
// depend on the machine's time zone.
const QDateTime kStamp(QDate(2023, 4, 5), QTime(6, 7, 8), Qt::UTC);

QProcessEnvironment ZqEnvironment()
{
    // Keeps the rest of the environment, PATH included, so that peer tools are still found; only
    // the time zone and the language are fixed.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TZ", "UTC");
    env.insert("LC_ALL", "C.UTF-8");
    return env;
}

// Runs zq with `input` on a pipe that then ends.
Result Zq(const QString& dir, const QStringList& args, const QByteArray& input)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.setProcessEnvironment(ZqEnvironment());
    p.start(kZq, args);
    return Collect(p, input);
}

Result Collect(QProcess& p, const QByteArray& input)
{
    // The caller must have called start() on the process already.
    Result r;
    if (!p.waitForStarted(CeilingMs(30000))) {
        r.err = "the program did not start";
        return r;
    }
    p.write(input);
    // Ends the input once it is written. Without this, a program that reads to the end of its
    // input would wait until the time limit.
    p.closeWriteChannel();
    if (!p.waitForFinished(CeilingMs(120000))) {
        p.kill();
        p.waitForFinished();
        r.err = "the program did not finish";
        return r;
    }
    // -2 stands for a crash; it cannot be mistaken for an exit code, which is 0 to 255.
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Runs a peer tool; true when it exits with 0.
bool Tool(const QString& dir, const QString& program, const QStringList& args)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.setProcessEnvironment(ZqEnvironment());
    p.start(program, args);
    return Collect(p, QByteArray()).status == 0;
}

// Builds the archive again until no entry accepts the wrong password. ZipCrypto checks a password
// against very few bits, so a wrong one can pass by chance, and each run of zip encrypts with new
// random bytes. The arguments must make zip write to the path named by archive.
bool ZipCryptoRejecting(const QString& dir, const QString& archive, const QStringList& args, const QByteArray& wrong)
{
    const QString path = QDir(dir).filePath(archive);
    for (int attempt = 0; attempt < 20; ++attempt) {
        // zip would update an archive that is already there instead of making a new one.
        QFile::remove(path);
        if (!Tool(dir, "zip", args))
            return false;
        if (!ZipCryptoCheck::PassesAnyEntry(TestFiles::Read(path), wrong))
            return true;
    }
    return false;
}

// Runs zq on a pseudo-terminal and plays the conversation. The output has
// its "\r" removed. A step whose text never comes fails the test.
Result ZqOnTerminal(const QString& dir, const QStringList& args, const QList<Step>& steps)
{
    // The pointer lists refer to the bytes held here and in envBytes, so each byte list is filled
    // before its pointers are taken. All of it is prepared before the fork, which leaves the child
    // only chdir, execve and _exit to call.
    std::vector<QByteArray> argBytes{QByteArray(kZq)};
    for (const QString& a : args)
        argBytes.push_back(a.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& b : argBytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> envBytes;
    const QProcessEnvironment env = ZqEnvironment();
    for (const QString& key : env.keys())
        envBytes.push_back((key + "=" + env.value(key)).toUtf8());
    std::vector<char*> envp;
    for (QByteArray& b : envBytes)
        envp.push_back(b.data());
    envp.push_back(nullptr);
    const QByteArray cwd = QFile::encodeName(dir);

    Result r;
    int master = -1;
    // The child gets the new terminal as its input, output and error output, so zq behaves as it
    // would for a user at a keyboard.
    const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    if (pid < 0) {
        r.err = "forkpty failed";
        return r;
    }
    if (pid == 0) {
        // 126 means that the folder could not be entered, 127 that zq could not be run; both
        // arrive as the status. _exit keeps the child from running the test program's exit
        // handlers.
        if (::chdir(cwd.constData()) != 0)
            _exit(126);
        ::execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }

    QByteArray output;
    int step = 0;
    int matchedUpTo = 0;
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (step < steps.size()) {
            // Decoded from the whole output each time, because a read can end in the middle of a
            // UTF-8 character.
            const QString text = QString::fromUtf8(output).remove('\r');
            const int at = text.indexOf(steps.at(step).expect, matchedUpTo);
            if (at >= 0) {
                // The next search starts behind this match. Two steps that both expect "ab" need
                // it twice: after the first match at 0 the search goes on from 2.
                matchedUpTo = at + steps.at(step).expect.size();
                const QByteArray& type = steps.at(step).type;
                if (::write(master, type.constData(), size_t(type.size())) != type.size())
                    break;
                ++step;
                // Tries the next step before reading again, as its text may already be in the
                // output.
                continue;
            }
        }
        // The limit is for the whole conversation, not for one step.
        if (timer.elapsed() > CeilingMs(60000)) {
            r.err = QString("timed out at step %1").arg(step);
            ::kill(pid, SIGKILL);
            break;
        }
        pollfd pfd{master, POLLIN, 0};
        // Waits at most 200 ms, so the time limit is checked even while the program prints
        // nothing.
        if (::poll(&pfd, 1, 200) <= 0)
            continue;
        char buffer[4096];
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0)
            break; // the program ended (EIO once the last holder of the terminal is gone)
        output.append(buffer, int(n));
    }
    // The program has to be ending by now, or waitpid blocks; this is why a timeout kills it
    // first.
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Read before the terminal is closed: shows whether zq left echo and line input switched on,
    // for example after a hidden password prompt.
    termios settings;
    r.echoAtEnd = ::tcgetattr(master, &settings) == 0 && (settings.c_lflag & ECHO) && (settings.c_lflag & ICANON);
    ::close(master);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    r.out = QString::fromUtf8(output).remove('\r');
    // An earlier timeout message is kept, as it already names the step.
    if (r.err.isEmpty() && step < steps.size())
        r.err = QString("the text of step %1 never came: %2").arg(step).arg(steps.at(step).expect);
    return r;
}

void Write(const QString& path, const QByteArray& content, const QDateTime& stamp)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(path);
    f.write(content);
    // Written out before the time is set, since a later write would change the modification time
    // again.
    f.flush();
    f.setFileTime(stamp, QFileDevice::FileModificationTime);
}

using TestFiles::Read;

// Sets the modification time of a folder.
void Stamp(const QString& path, const QDateTime& stamp)
{
    // Works by path, as setFileTime needs an open file. Call it after the folder's content is
    // complete, because adding or removing an entry changes the folder's time.
    timespec times[2];
    times[0].tv_sec = times[1].tv_sec = stamp.toSecsSinceEpoch();
    times[0].tv_nsec = times[1].tv_nsec = 0;
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0) << qPrintable(path);
}

QByteArray Noise(int size, quint32 seed)
{
    QByteArray data(size, Qt::Uninitialized);
    // The same seed gives the same bytes, so a failure can be repeated.
    QRandomGenerator gen(seed);
    for (int i = 0; i < size; ++i)
        data[i] = char(gen.generate() & 0xFF);
    return data;
}

// Relative path -> content (folders as "<dir>") of everything below root.
QMap<QString, QByteArray> Tree(const QString& root)
{
    QMap<QString, QByteArray> tree;
    // Hidden and System are included so that dot files and broken links show up in a comparison
    // too.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(root).relativeFilePath(path);
        tree.insert(rel, it.fileInfo().isDir() ? QByteArray("<dir>") : Read(path));
    }
    return tree;
}

// With lowerCase, names that differ only in case become one key, and the content inserted last
// stays.
QMap<QString, QByteArray> FilesBelow(const QString& root, bool lowerCase)
{
    QMap<QString, QByteArray> files;
    const QMap<QString, QByteArray> tree = Tree(root);
    for (auto it = tree.begin(); it != tree.end(); ++it)
        if (it.value() != "<dir>")
            files.insert(lowerCase ? it.key().toLower() : it.key(), it.value());
    return files;
}

// A listing row: name padded to 39, a bar, size padded to 14, a bar, date
// padded to 24.
QString Row(const QString& name, const QString& size, const QString& date)
{
    // Padding never cuts: a name of 45 characters stays whole and moves the bar to the right.
    return name.leftJustified(39) + "|" + size.leftJustified(14) + "|" + date.leftJustified(24) + "\n";
}

QString ListingHead(const QString& archive)
{
    // The date column ends with 23 dashes and a space, which together make the width of 24 used by
    // Row.
    return "\nArchive: " + archive + "\n\n" + Row("    NAME", "    SIZE", "    DATE") + QString(39, '-') + "|"
           + QString(14, '-') + "|" + QString(23, '-') + " \n";
}

const QString kDamaged = QStringLiteral("Archive is damaged or broken.");

const char* const kUsage = "Extract: zq x <options> <archive path> <extract path>\n"
                           "Create:  zq a <options> <archive path> <target path>\n"
                           "Listing: zq l <options> <archive path>\n";

} // namespace cli
