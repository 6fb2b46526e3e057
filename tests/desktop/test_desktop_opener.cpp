// The desktop's opener: the path reaches "xdg-open" as one absolute
// argument whatever it holds, and a failing opener is heard out through
// its exit status and message (a fake "xdg-open" first on PATH).
#include <gtest/gtest.h>

#include <QDir>
#include <QObject>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QTest>

#include "desktop/DesktopOpener.h"
#include "desktop/EmbeddedFileBrowserHelper.h"
#include "support/FakeDesktopTools.h"
#include "support/TestTimeouts.h"

namespace
{
struct Failure
{
    QString path;
    QString message;
};

class DesktopOpenerTest : public ::testing::Test
{
protected:
    CDesktopOpener::FailureFn Recorder()
    {
        return [this](const QString& path, const QString& message) { failures.append({path, message}); };
    }
    // Waits until the fake has been run `count` times in all.
    bool WaitOpened(int count)
    {
        return QTest::qWaitFor([&] { return tools.Opened().size() >= count; }, CeilingMs(10000));
    }
    // Waits until every opener has ended and been heard out.
    static bool WaitAllEnded()
    {
        return QTest::qWaitFor([] { return CDesktopOpener::Running() == 0; }, CeilingMs(10000));
    }

    // The opener got each path, made absolute, as its one argument. The
    // openers run side by side: the order of their records is theirs.
    void ExpectOpened(const QStringList& paths)
    {
        QStringList expected;
        for (const QString& path : paths)
            expected << QDir::cleanPath(QDir::current().absoluteFilePath(path));
        QStringList opened = tools.Opened();
        expected.sort();
        opened.sort();
        EXPECT_EQ(expected, opened);
    }

    FakeDesktopTools tools;
    QObject context;
    QList<Failure> failures;
};

TEST_F(DesktopOpenerTest, ThePathArrivesAsOneAbsoluteArgument)
{
    const QStringList paths{"/tmp/plain.txt", "/tmp/a #b?c%41 d.pdf", "relative/x; rm -rf y", "-not-an-option"};
    for (const QString& path : paths)
        EXPECT_TRUE(CDesktopOpener::Open(path, &context, Recorder())) << path.toStdString();
    ASSERT_TRUE(WaitOpened(paths.size())) << tools.Log().join("\n").toStdString();
    ExpectOpened(paths);
    // Successful openers report nothing, also once they have ended.
    ASSERT_TRUE(WaitAllEnded());
    EXPECT_TRUE(failures.isEmpty());
    EXPECT_FALSE(CDesktopOpener::Open(QString(), &context, Recorder()));
}

TEST_F(DesktopOpenerTest, AFailingOpenerIsReportedWithTheFileAndItsMessage)
{
    struct Case
    {
        int code;
        QByteArray message;
        QString expected;
    };
    const QList<Case> cases{
        {3, "xdg-open: no method available for opening '/tmp/x.odt'\n",
         "xdg-open: no method available for opening '/tmp/x.odt'"},
        {4, "", "xdg-open exited with code 4"},
        // The search for a browser before it gives up is not the message.
        {3,
         "/usr/bin/xdg-open: 882: x-www-browser: not found\n/usr/bin/xdg-open: 882: firefox: not found\n"
         "/usr/bin/xdg-open: 882: iceweasel: not found\n/usr/bin/xdg-open: 882: w3m: not found\n"
         "xdg-open: no method available for opening '/tmp/x.odt'\n\n",
         "xdg-open: no method available for opening '/tmp/x.odt'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        failures.clear();
        tools.SetOpenFailure(c.code, c.message);
        ASSERT_TRUE(CDesktopOpener::Open("/tmp/x.odt", &context, Recorder()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !failures.isEmpty(); }, CeilingMs(10000)));
        ASSERT_EQ(1, failures.size());
        EXPECT_EQ(QString("/tmp/x.odt"), failures.front().path);
        EXPECT_EQ(c.expected, failures.front().message);
    }
}

TEST_F(DesktopOpenerTest, AMissingOpenerIsReported)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(empty.path()));
    EXPECT_TRUE(CDesktopOpener::Open("/tmp/x.odt", &context, Recorder()));
    qputenv("PATH", path);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !failures.isEmpty(); }, CeilingMs(10000)));
    EXPECT_EQ(QString("/tmp/x.odt"), failures.front().path);
    EXPECT_TRUE(failures.front().message.startsWith("xdg-open")) << failures.front().message.toStdString();
}

TEST_F(DesktopOpenerTest, NoReportReachesAContextThatHasGone)
{
    tools.SetOpenFailure(3, "no method available\n");
    QScopedPointer<QObject> window(new QObject);
    ASSERT_TRUE(CDesktopOpener::Open("/tmp/x.odt", window.data(), Recorder()));
    window.reset();
    // A second opener with a living context shows that the first has ended.
    ASSERT_TRUE(CDesktopOpener::Open("/tmp/y.odt", &context, Recorder()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !failures.isEmpty(); }, CeilingMs(10000)));
    ASSERT_TRUE(WaitOpened(2));
    ASSERT_TRUE(WaitAllEnded());
    ASSERT_EQ(1, failures.size());
    EXPECT_EQ(QString("/tmp/y.odt"), failures.front().path);
}

// The file browser goes through the same opener: the folder as one
// absolute argument, its failure reported with the folder.
TEST_F(DesktopOpenerTest, TheFileBrowserGetsTheAbsoluteFolder)
{
    const QStringList folders{"/tmp/plain", "/tmp/a #b?c%41 d", "relative/sub #1"};
    for (const QString& folder : folders)
        EXPECT_EQ(0, EmbeddedFileBrowserHelper::BrowseSelectedFiles({"ignored"}, folder, &context, Recorder()));
    ASSERT_TRUE(WaitOpened(folders.size()));
    ExpectOpened(folders);
    EXPECT_EQ(-1, EmbeddedFileBrowserHelper::BrowseSelectedFiles({}, QString(), &context, Recorder()));

    // A failing opener of its own, first on PATH: the ones above may still
    // be running with theirs.
    FakeDesktopTools failing;
    failing.SetOpenFailure(3, "no method available\n");
    EXPECT_EQ(0, EmbeddedFileBrowserHelper::BrowseSelectedFiles({}, "/tmp/plain", &context, Recorder()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !failures.isEmpty(); }, CeilingMs(10000)));
    EXPECT_EQ(QString("/tmp/plain"), failures.front().path);
    EXPECT_EQ(QString("no method available"), failures.front().message);
}
} // namespace
