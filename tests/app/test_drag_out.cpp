// One real drag of archive items out of our window into another program,
// under a virtual X display: the test program starts itself twice, once as
// the drag source (a window whose press starts the drag with an injected
// extraction) and once as a small drop client (a window that copies the
// dropped files' content into a log), and xdotool drags from one to the
// other. The client must get the real files, extracted once. The inner runs
// are the DragOutInside cases, which skip when run on their own. Needs
// xvfb-run and xdotool; skipped where they are missing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "app/ZqDragMimeData.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"
#include "support/XvfbSession.h"

namespace
{
const char* const kRoleVar = "ZQ_DRAG_OUT_ROLE";
const char* const kOutVar = "ZQ_DRAG_OUT_DIR";

QString Out(const QString& name)
{
    return QString::fromLocal8Bit(qgetenv(kOutVar)) + "/" + name;
}

// Runs the drag, then leaves the event loop once the client has logged the
// drop.
class SourceWindow : public QWidget
{
public:
    int extractions = 0;
    bool dragged = false;

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        if (dragged)
            return;
        dragged = true;
        const QList<ZqDragDropItem> items{{"/inside/a.txt", "a.txt", false}, {"/inside/b.txt", "b.txt", false}};
        PerformDragNDrop(items, this, true, [this](const QString& folder) {
            ++extractions;
            TestFiles::Write(folder + "/a.txt", "content of a");
            TestFiles::Write(folder + "/b.txt", "content of b");
            return QList<QUrl>{QUrl::fromLocalFile(folder + "/a.txt"), QUrl::fromLocalFile(folder + "/b.txt")};
        });
        // The drop target asks for the data after the drag has ended here:
        // the window answers until the client has what it wanted.
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [this] {
            if (!QFile::exists(Out("client.log")))
                return;
            TestFiles::Write(Out("source.log"), QByteArray::number(extractions));
            QCoreApplication::quit();
        });
        poll->start(50);
    }
};

// Accepts any drop of URLs and logs "name=content" for each.
class ClientWindow : public QWidget
{
public:
    ClientWindow() { setAcceptDrops(true); }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (event->mimeData()->hasUrls())
            event->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override
    {
        QByteArray log;
        for (const QUrl& url : event->mimeData()->urls())
            log += QFileInfo(url.toLocalFile()).fileName().toUtf8() + "=" + TestFiles::Read(url.toLocalFile()) + "\n";
        // Asked again, as some programs do: still the same files.
        log += "again=" + QByteArray::number(event->mimeData()->urls().size()) + "\n";
        event->acceptProposedAction();
        TestFiles::Write(Out("client.log"), log);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
};

// Shown at a fixed place, so that the session script knows where to drag.
void ShowAt(QWidget& window, const char* title, int x)
{
    window.setWindowTitle(title);
    window.setGeometry(x, 0, 200, 200);
    window.show();
}

const char* const kSession = R"(
"$ZQ_SELF" --gtest_filter=DragOutInside.Client > "$ZQ_DRAG_OUT_DIR/client.out" 2>&1 &
client=$!
ZQ_DRAG_OUT_ROLE=source "$ZQ_SELF" --gtest_filter=DragOutInside.Source > "$ZQ_DRAG_OUT_DIR/source.out" 2>&1 &
source=$!
timeout $((60 * ${ZQ_SCALE:-1})) xdotool search --sync --onlyvisible --name "zq drop client" > /dev/null || exit 90
timeout $((60 * ${ZQ_SCALE:-1})) xdotool search --sync --onlyvisible --name "zq drag source" > /dev/null || exit 91
sleep 1
xdotool mousemove 100 100
sleep 0.3
xdotool mousedown 1
sleep 0.3
for x in 120 160 220 300 360 400 420; do xdotool mousemove $x 100; sleep 0.2; done
sleep 0.5
xdotool mouseup 1
wait $client
echo "client $?" >> "$ZQ_DRAG_OUT_DIR/status"
wait $source
echo "source $?" >> "$ZQ_DRAG_OUT_DIR/status"
)";
} // namespace

TEST(DragOut, ArchiveItemsDroppedOnAnotherProgramArriveExtractedOnce)
{
    if (!HaveDisplayTools())
        GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    TestFiles::Write(out.filePath("session.sh"), kSession);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kRoleVar, "client");
    env.insert(kOutVar, out.path());
    env.insert("ZQ_SELF", QCoreApplication::applicationFilePath());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("DISPLAY");
    // No OpenGL here: the GL driver xcb would load and unload again leaves
    // allocations the leak check cannot name.
    env.insert("QT_XCB_GL_INTEGRATION", "none");
    UsePrivateRuntimeFolder(env, out.filePath("run"));
    XvfbSessionProcess session;
    session.setProcessEnvironment(env);
    session.setProcessChannelMode(QProcess::MergedChannels);
    ASSERT_TRUE(session.Start({"sh", out.filePath("session.sh")}));
    ASSERT_TRUE(session.waitForFinished(CeilingMs(150000)));
    session.End();
    const std::string trace = session.readAll().toStdString() + "\n--- status:\n"
        + TestFiles::Read(out.filePath("status")).toStdString() + "\n--- source:\n"
        + TestFiles::Read(out.filePath("source.out")).toStdString() + "\n--- client:\n"
        + TestFiles::Read(out.filePath("client.out")).toStdString();
    EXPECT_EQ(0, session.exitCode()) << trace;
    EXPECT_EQ(QByteArray("client 0\nsource 0\n"), TestFiles::Read(out.filePath("status"))) << trace;
    EXPECT_EQ(QByteArray("a.txt=content of a\nb.txt=content of b\nagain=2\n"), TestFiles::Read(out.filePath("client.log")))
        << trace;
    EXPECT_EQ(QByteArray("1"), TestFiles::Read(out.filePath("source.log"))) << trace;
}

TEST(DragOutInside, Source)
{
    if (qgetenv(kRoleVar) != "source")
        GTEST_SKIP() << "runs inside DragOut's virtual display";
    SourceWindow window;
    ShowAt(window, "zq drag source", 0);
    QTimer::singleShot(CeilingMs(60000), qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    EXPECT_TRUE(window.dragged);
    EXPECT_EQ(1, window.extractions);
}

TEST(DragOutInside, Client)
{
    if (qgetenv(kRoleVar) != "client")
        GTEST_SKIP() << "runs inside DragOut's virtual display";
    ClientWindow window;
    ShowAt(window, "zq drop client", 400);
    QTimer::singleShot(CeilingMs(60000), qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    EXPECT_TRUE(QFile::exists(Out("client.log")));
}
