#pragma once
// A second local user, for the tests of what one user can do to another
// user's programs. Where the suite runs as root it is made once with
// useradd (a system account without home or login, kept for later runs);
// elsewhere it is not available and `why` says so, for the test's skip.
//
// Main thread of a test. RunAs forks a child that becomes the user and runs
// a function of plain system calls only (the test program has threads), and
// returns its exit status.
#include <QProcess>
#include <QString>

#include <functional>

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport
{

struct SecondUser
{
    bool available = false;
    uid_t uid = 0;
    gid_t gid = 0;
    QString why;

    static constexpr const char* kName = "zqtest-other";

    static const SecondUser& Get()
    {
        static const SecondUser user = Make();
        return user;
    }

    // Runs `body` in a child process as this user; its result is the
    // child's exit status, -1 when the child could not become the user.
    int RunAs(const std::function<int()>& body) const
    {
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                ::_exit(255);
            ::_exit(body() & 0xff);
        }
        if (child < 0)
            return -1;
        int status = 0;
        if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255)
            return -1;
        return WEXITSTATUS(status);
    }

private:
    static bool Find(SecondUser& user)
    {
        const passwd* entry = ::getpwnam(kName);
        if (!entry)
            return false;
        user.available = entry->pw_uid != ::geteuid();
        user.uid = entry->pw_uid;
        user.gid = entry->pw_gid;
        return user.available;
    }

    static SecondUser Make()
    {
        SecondUser user;
        if (::geteuid() != 0) {
            user.why = QStringLiteral("a second user can only be made where the suite runs as root");
            return user;
        }
        if (Find(user))
            return user;
        // Another test program may be making it at the same moment: then
        // useradd fails on the lock or the name, and the user is there after.
        QString error;
        for (int attempt = 0; attempt < 5 && !Find(user); ++attempt) {
            QProcess useradd;
            useradd.setProcessChannelMode(QProcess::MergedChannels);
            useradd.start(QStringLiteral("useradd"), {QStringLiteral("--system"), QStringLiteral("--no-create-home"),
                                                      QStringLiteral("--shell"), QStringLiteral("/usr/sbin/nologin"),
                                                      QString::fromLatin1(kName)});
            if (!useradd.waitForFinished(60000)) {
                error = QStringLiteral("useradd did not run: ") + useradd.errorString();
                continue;
            }
            error = QString::fromLocal8Bit(useradd.readAll()).trimmed();
        }
        if (!Find(user))
            user.why = QStringLiteral("useradd could not make the user %1: %2").arg(QString::fromLatin1(kName), error);
        return user;
    }
};

} // namespace TestSupport
