// Archive writer base: collecting sources into the item list (order, parents,
// in-archive parents, the archive itself, links, missing sources, cancel)
// and the replace questions a writer asks through its emitter.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/Arc.h"
#include "engine/SymbolicLinks.h"
#include "operations/ProgressEmiter.h"
#include "support/ScriptedQuestions.h"
#include "support/TestFiles.h"

namespace {

// The smallest concrete writer: it only collects.
class CTestArc : public IArc
{
public:
    int CreateArcImpl(const QString& path) override
    {
        // Nothing is written to disk here. Collecting needs just this path: it is what each source
        // is compared with to refuse the archive itself with -16.
        m_ArcPath = path;
        return 0;
    }
    int CloseArc() override { return 0; }
    int WriteItems2Arc() override { return 0; }
    bool IsOpen() const override { return true; }
    QString GetDefExt() const override { return QStringLiteral("zq"); }
};

// A writer of a format that stores links.
class CTestLinkArc : public CTestArc
{
public:
    // With this answer a link becomes an item of its own; a writer that keeps the base answer gets
    // it listed in m_SkippedLinks instead.
    bool StoresLinks() const override { return true; }
};

// A flat copy of one tree node, so that a whole collected list can be compared with literals. The
// "-" keeps "no parent node" apart from a parent whose path is empty.
struct Collected {
    QString inArc;   // in-archive path of the item
    QString parent;  // in-archive path of the parent node's item, "-" for none
};

QList<Collected> Describe(const IArc& arc)
{
    QList<Collected> out;
    for (int i = 0; i < arc.m_Items.size(); ++i) {
        const CTreeItemPtr& n = arc.m_Items[i];
        // An item's m_Index must equal its position in m_Items. The check sits here so that each
        // test that goes through Describe or InArcPaths makes it too.
        EXPECT_EQ(n->m_Item->m_Index, i);
        const CTreeItemPtr p = n->GetParent();
        out.append({n->m_Item->GetInarcFullPath(), p ? p->m_Item->GetInarcFullPath() : QStringLiteral("-")});
    }
    return out;
}

// The order of m_Items is kept, so comparing the result checks the collecting order as well as the
// names.
QStringList InArcPaths(const IArc& arc)
{
    QStringList out;
    for (const Collected& c : Describe(arc))
        out << c.inArc;
    return out;
}

// Each test gets its own temporary folder, emitter and writer. Collecting runs on the test's own
// thread here, unlike in ArcQuestions, because no question has to be answered meanwhile.
class ArcCollect : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path();
        emiter.reset(new IBaseProgressEmiter);
        arc.SetEmiter(emiter);
        // The lambda has no context object, so it runs at once in the emitting thread, and
        // `reported` is complete when a collecting call returns.
        // CancelThrowsAndKeepsWhatWasCollected also relies on this connection being made first.
        QObject::connect(emiter.data(), &IBaseProgressEmiter::FileProcessingSig,
                         [this](const QString& path, bool) { reported << path; });
    }

    // The path is joined as text and not normalised, so a test can pass a spelling such as
    // "d/inner/../a.zq" through unchanged.
    QString P(const QString& rel) const { return root + QLatin1Char('/') + rel; }

    QTemporaryDir tmp;
    QString root;
    QSharedPointer<IBaseProgressEmiter> emiter;
    CTestArc arc;
    QStringList reported;
};

TEST_F(ArcCollect, AFolderIsCollectedInPreOrderWithParents)
{
    ASSERT_TRUE(QDir().mkpath(P("docs/sub")));
    TestFiles::Write(P("docs/a.txt"), "x");
    TestFiles::Write(P("docs/sub/b"), "x");
    TestFiles::Write(P("docs/B.txt"), "x");
    TestFiles::Write(P("docs/c.txt"), "x");
    TestFiles::Write(P("docs/.hidden"), "x");
    TestFiles::Write(P("outside"), "x");
    MakeLink(P("outside"), P("docs/link")); // left out and listed: this format stores no links
    // The archive lies outside "docs", so the walk does not meet it and the result can be 0.
    ASSERT_EQ(arc.CreateArcImpl(P("out.zq")), 0);

    // An empty in-archive folder and a null parent make "docs" a top-level item; its contents then
    // hang below it.
    EXPECT_EQ(arc.AddItem2ArchiveHlp(P("docs"), QString(), CTreeItemPtr()), 0);

    const QList<Collected> got = Describe(arc);
    // A folder comes before what it holds, and siblings are sorted without regard to case: by
    // character code "B.txt" (66) would come before "a.txt" (97). Hidden files are collected like
    // others.
    const QList<Collected> want = {
        {"docs", "-"},
        {"docs/.hidden", "docs"},
        {"docs/a.txt", "docs"},
        {"docs/B.txt", "docs"},
        {"docs/c.txt", "docs"},
        {"docs/sub", "docs"},
        {"docs/sub/b", "docs/sub"},
    };
    // This has to be an ASSERT: the loop below indexes `got` by the size of `want`, and a shorter
    // list would be read past its end.
    ASSERT_EQ(got.size(), want.size()) << InArcPaths(arc).join(' ').toStdString();
    for (int i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].inArc, want[i].inArc) << i;
        EXPECT_EQ(got[i].parent, want[i].parent) << i;
    }
    // The parent path is text without a trailing slash: empty for the top-level "docs", and
    // "docs/sub" for item 6, "docs/sub/b".
    EXPECT_EQ(arc.m_Items[0]->m_Item->InArcParent(), QString());
    EXPECT_EQ(arc.m_Items[6]->m_Item->InArcParent(), QStringLiteral("docs/sub"));
    EXPECT_TRUE(reported.contains(P("docs/sub/b")));
    // A link met inside a folder is only listed and the call still returns 0; given directly it
    // returns -17, as LinksAndMissingSources shows.
    EXPECT_EQ(arc.m_SkippedLinks, QStringList{P("docs/link")});

    // Under an in-archive folder, and through the relative-path entry point.
    CTestArc second;
    second.SetEmiter(emiter);
    // The current folder belongs to the whole process. It is put back straight after the call,
    // before the result is checked, so that later tests do not start in a folder that is gone.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root));
    const int r = second.AddItem2Archive(QStringLiteral("docs/sub"), QStringLiteral("x/y"));
    QDir::setCurrent(before);
    EXPECT_EQ(r, 0);
    // Only the last part of the source path is kept: "docs/sub" under "x/y" becomes "x/y/sub". The
    // folders "x" and "x/y" get no items of their own.
    EXPECT_EQ(InArcPaths(second), (QStringList{"x/y/sub", "x/y/sub/b"}));
}

TEST_F(ArcCollect, TheArchiveItselfIsRefusedAndTheRestKept)
{
    ASSERT_TRUE(QDir().mkpath(P("d/inner")));
    TestFiles::Write(P("d/a.zq"), "x");
    // The two names differ only in case, so this test needs a file system that tells them apart;
    // otherwise this write would hit a.zq again.
    TestFiles::Write(P("d/A.zq"), "x");
    TestFiles::Write(P("d/inner/f"), "x");
    // The link is placed outside "d", so that collecting "d" at the end does not meet it.
    MakeLink(P("d/a.zq"), P("alias.zq"));
    ASSERT_EQ(arc.CreateArcImpl(P("d/a.zq")), 0);

    EXPECT_EQ(arc.AddItem2ArchiveHlp(P("d/a.zq"), QString(), CTreeItemPtr()), -16);
    // The archive is recognised as a file and not by the text of its path: dots, a link and a
    // relative path all lead to -16.
    EXPECT_EQ(arc.AddItem2ArchiveHlp(P("d/inner/../a.zq"), QString(), CTreeItemPtr()), -16);
    // This writer stores no links and would answer -17 for another link. Getting -16 shows that
    // the check for the archive itself comes first.
    EXPECT_EQ(arc.AddItem2ArchiveHlp(P("alias.zq"), QString(), CTreeItemPtr()), -16);
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(P("d/inner")));
    const int relative = arc.AddItem2Archive(QStringLiteral("../a.zq"), QString());
    QDir::setCurrent(before);
    EXPECT_EQ(relative, -16);
    EXPECT_TRUE(arc.m_Items.isEmpty());

    // Another letter case is another file on this file system.
    EXPECT_EQ(arc.AddItem2ArchiveHlp(P("d/A.zq"), QString(), CTreeItemPtr()), 0);
    // The list is emptied so that the last comparison sees only what collecting "d" adds.
    arc.m_Items.clear();

    // A folder holding the archive: everything else is collected.
    EXPECT_EQ(arc.AddItem2ArchiveHlp(P("d"), QString(), CTreeItemPtr()), -16);
    EXPECT_EQ(InArcPaths(arc), (QStringList{"d", "d/A.zq", "d/inner", "d/inner/f"}));
}

TEST_F(ArcCollect, LinksAndMissingSources)
{
    ASSERT_TRUE(QDir().mkpath(P("dir")));
    TestFiles::Write(P("file"), "x");
    MakeLink(P("file"), P("filelink"));
    MakeLink(P("dir"), P("dirlink"));
    // The target does not exist, yet the source counts as a link (-17) and not as missing (-11),
    // because the link itself is there.
    MakeLink(P("nowhere"), P("dangling"));

    for (const char* link : {"filelink", "dirlink", "dangling"}) {
        SCOPED_TRACE(link);
        EXPECT_EQ(arc.AddItem2ArchiveHlp(P(QString::fromLatin1(link)), QString(), CTreeItemPtr()), -17);
    }
    EXPECT_TRUE(arc.m_Items.isEmpty());
    // m_SkippedLinks grows over the three calls, in the order in which the links were given.
    EXPECT_EQ(arc.m_SkippedLinks, (QStringList{P("filelink"), P("dirlink"), P("dangling")}));

    // A format that stores links gets each link itself, given or inside a
    // folder: its own mode, its target text's length as size, never what
    // it points to (the folder behind a link is not entered).
    CTestLinkArc linking;
    linking.SetEmiter(emiter);
    ASSERT_EQ(linking.CreateArcImpl(P("out.zip")), 0);
    ASSERT_TRUE(QDir().mkpath(P("tree/inner")));
    TestFiles::Write(P("tree/inner/f"), "x");
    // The link texts are relative on purpose: the sizes checked below are those of the text as
    // written, not of a resolved path.
    MakeLink(QStringLiteral("inner"), P("tree/dirlink"));
    MakeLink(QStringLiteral("inner/f"), P("tree/filelink"));
    MakeLink(QStringLiteral("../../nowhere"), P("tree/dangling"));
    EXPECT_EQ(linking.AddItem2ArchiveHlp(P("tree"), QString(), CTreeItemPtr()), 0);
    EXPECT_EQ(linking.AddItem2ArchiveHlp(P("filelink"), QString(), CTreeItemPtr()), 0);
    // "tree/dirlink" has no children although it points to "inner"; "inner/f" appears once, under
    // the real folder. The link given on its own comes last, as a top-level item.
    EXPECT_EQ(InArcPaths(linking), (QStringList{"tree", "tree/dangling", "tree/dirlink", "tree/filelink",
                                                "tree/inner", "tree/inner/f", "filelink"}));
    // The indexes refer to the list above. "../../nowhere" has 13 bytes, "inner" 5 and "inner/f"
    // 7. The last link holds an absolute path that depends on the temporary folder, so its length
    // is measured in UTF-8 bytes.
    const struct
    {
        int index;
        qint64 size;
    } links[] = {{1, 13}, {2, 5}, {3, 7}, {6, qint64(P("file").toUtf8().size())}};
    for (const auto& link : links) {
        const CItemDescr& item = *linking.m_Items[link.index]->m_Item;
        SCOPED_TRACE(item.m_Path.FullPath().toStdString());
        EXPECT_TRUE(S_ISLNK(item.m_Mode));
        // This holds for "dirlink" too, whose target is a folder: the item describes the link and
        // not what is behind it.
        EXPECT_FALSE(item.IsDir());
        EXPECT_EQ(item.m_Size, link.size);
    }
    EXPECT_TRUE(linking.m_SkippedLinks.isEmpty());

    // A missing source is an error the user is told about, never a success.
    reported.clear();
    EXPECT_EQ(arc.AddItem2Archive(P("missing"), QString()), -11);
    // The path is reported exactly once, even though no item is made for it.
    EXPECT_EQ(reported, QStringList{P("missing")});
    EXPECT_TRUE(arc.m_Items.isEmpty());
}

// What cannot be opened for reading ends collecting and is named. A socket
// cannot be opened even by root, so it stands for an unreadable file here;
// unreadable files and folders of an unprivileged user are tested through
// the built program.
TEST_F(ArcCollect, ASourceThatCannotBeReadIsNamedAndNotCollected)
{
    TestFiles::Write(P("a.txt"), "x");
    const QString socketPath = P("s.sock");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(socketPath);
    // sun_path is a short fixed array, so a long temporary path must stop the test here, before
    // memcpy. The strict "less than" leaves room for the final zero that the zeroed struct
    // supplies.
    ASSERT_LT(size_t(name.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    // bind is what creates the socket file on disk; without it the source would merely be missing.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

    EXPECT_EQ(arc.AddItem2Archive(P("a.txt"), QString()), 0);
    EXPECT_TRUE(arc.m_UnreadablePath.isEmpty());
    EXPECT_EQ(arc.AddItem2Archive(socketPath, QString()), -11);
    EXPECT_EQ(arc.m_UnreadablePath, socketPath);
    // The failed call adds nothing and takes nothing away: the item from the first call stays.
    ASSERT_EQ(arc.m_Items.size(), 1);
    EXPECT_EQ(arc.m_Items.first()->m_Item->m_Path.FullPath(), P("a.txt"));

    // The next source starts afresh.
    EXPECT_EQ(arc.AddItem2Archive(P("missing"), QString()), -11);
    EXPECT_TRUE(arc.m_UnreadablePath.isEmpty());
    ::close(fd);
}

// Every file below a given folder is collected or listed as left out with
// its reason: a pipe or a socket (never opened), a name the system cannot
// reach by its path, the archive itself. A name that is not UTF-8 is
// collected under its own bytes.
TEST_F(ArcCollect, WhatIsLeftOutBelowAFolderIsListedWithItsReason)
{
    ASSERT_TRUE(QDir().mkpath(P("tree")));
    TestFiles::Write(P("tree/a.txt"), "x");
    // The byte 0xE9 followed by a dot is not valid UTF-8. The name is therefore put together as
    // bytes and only then decoded to a QString.
    const QString latin = QFile::decodeName(QFile::encodeName(P("tree")) + "/caf\xe9.txt");
    TestFiles::Write(latin, "x");
    // Opening a pipe for reading waits for a writer, and there is none here, so a collector that
    // tried to open it would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(P("tree/pipe")).constData(), 0644), 0);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketName = QFile::encodeName(P("tree/sock"));
    ASSERT_LT(size_t(socketName.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, socketName.constData(), size_t(socketName.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    // A folder name so long that the path of what it holds is past the limit.
    QString deep = P("tree/deep");
    // Each turn adds 251 bytes, a slash and a 250-byte name. The name fits the usual limit of 255,
    // while the whole path ends past the Linux limit of 4096.
    while (QFile::encodeName(deep).size() < 4200)
        deep += QLatin1Char('/') + QString(250, QLatin1Char('d'));
    const QString crossing = deep.left(deep.lastIndexOf(QLatin1Char('/')));
    int made = ::mkdir(QFile::encodeName(P("tree/deep")).constData(), 0755);
    // Makes one level per turn. `at` is the length of the prefix made so far, and the first mkdir
    // that fails ends the loop with `made` not 0, which the ASSERT below catches.
    for (int at = P("tree/deep").size(); made == 0 && at < crossing.size();) {
        // `at` stands on a slash, so the search starts one further on to find the end of the next
        // name. When no slash is left, the last level ends at crossing.size(), which also ends the
        // loop.
        at = crossing.indexOf(QLatin1Char('/'), at + 1);
        if (at < 0)
            at = crossing.size();
        made = ::mkdir(QFile::encodeName(crossing.left(at)).constData(), 0755);
    }
    ASSERT_EQ(made, 0);
    // The last level: its own path is past the limit, made relative to its folder.
    const int parentFd = ::open(QFile::encodeName(crossing).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(parentFd, 0);
    // The path limit applies to the text handed to the system call, so the 250-byte name passes
    // although the full path would not.
    ASSERT_EQ(::mkdirat(parentFd, QString(250, QLatin1Char('d')).toUtf8().constData(), 0755), 0);
    ::close(parentFd);
    TestFiles::Write(P("tree/self.zq"), "x");
    ASSERT_EQ(arc.CreateArcImpl(P("tree/self.zq")), 0);

    // The archive's -16 is what comes back, although other entries were left out with -11. Below a
    // folder those do not end collecting, so m_UnreadablePath stays empty.
    EXPECT_EQ(arc.AddItem2Archive(P("tree"), QString()), -16);
    EXPECT_TRUE(arc.m_UnreadablePath.isEmpty());
    QStringList collected = InArcPaths(arc);
    // How many levels fit under the limit depends on the length of the temporary path, so the
    // items below "tree/deep" are dropped before comparing.
    collected.erase(std::remove_if(collected.begin(), collected.end(),
                                   [](const QString& p) { return p.startsWith(QLatin1String("tree/deep/")); }),
                    collected.end());
    // The byte 0xE9 appears as the lone surrogate 0xDCE9, which is 0xDC00 + 0xE9, so the original
    // byte can still be told from the name.
    EXPECT_EQ(collected, (QStringList{"tree", "tree/a.txt", QString("tree/caf") + QChar(0xDCE9) + ".txt",
                                      "tree/deep"}));
    QStringList left;
    for (const CSkippedSource& s : qAsConst(arc.m_SkippedSources))
        left << QStringLiteral("%1 %2 %3").arg(QFileInfo(s.path).fileName()).arg(s.failure).arg(s.reason);
    // The entries come in walking order. The text for the long path is the system's own, hence
    // strerror; the archive has an empty reason, which leaves the space after -16.
    EXPECT_EQ(left, (QStringList{QString(250, QLatin1Char('d')) + " -11 " + QString::fromLocal8Bit(std::strerror(ENAMETOOLONG)),
                                 "pipe -11 a named pipe, not a regular file",
                                 "self.zq -16 ",
                                 "sock -11 a socket, not a regular file"}));

    // Given on its own, such a file cannot be read and ends collecting.
    EXPECT_EQ(arc.AddItem2Archive(P("tree/pipe"), QString()), -11);
    EXPECT_EQ(arc.m_UnreadablePath, P("tree/pipe"));
    ::close(fd);
    // The deepest folder cannot be named by its full path, so this tree is removed by rm, ahead of
    // the cleanup by QTemporaryDir.
    QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), P("tree/deep")});
}

// A name collected before is collected once: a folder given twice gathers
// what both hold, the same file is taken once, another file under a taken
// name is listed as left out.
TEST_F(ArcCollect, ANameCollectedTwiceIsCollectedOnce)
{
    ASSERT_TRUE(QDir().mkpath(P("one/dup/sub")));
    ASSERT_TRUE(QDir().mkpath(P("two/dup")));
    TestFiles::Write(P("one/dup/a"), "x");
    TestFiles::Write(P("one/dup/sub/b"), "x");
    TestFiles::Write(P("two/dup/c"), "x");
    TestFiles::Write(P("two/dup/a"), "another");

    // The first call takes "dup" and its contents, the second adds nothing, and "two/dup" adds
    // only "c" because "dup/a" is taken. "one/dup/a" given alone has the new name "a", and its
    // repeat is dropped.
    for (const char* source : {"one/dup", "one/dup", "two/dup", "one/dup/a", "one/dup/a"})
        EXPECT_EQ(arc.AddItem2Archive(P(QString::fromLatin1(source)), QString()), 0) << source;
    EXPECT_EQ(InArcPaths(arc), (QStringList{"dup", "dup/a", "dup/sub", "dup/sub/b", "dup/c", "a"}));
    // Only a different file under a taken name is listed. Meeting the same file again leaves no
    // entry, and neither case changes the result 0.
    ASSERT_EQ(arc.m_SkippedSources.size(), 1);
    EXPECT_EQ(arc.m_SkippedSources.first().path, P("two/dup/a"));
    EXPECT_EQ(arc.m_SkippedSources.first().failure, -1);

    // A list cleared by its owner starts afresh.
    arc.m_Items.clear();
    // "a" was taken before the clear, so collecting it again shows that remembered names do not
    // outlive the list.
    EXPECT_EQ(arc.AddItem2Archive(P("one/dup/a"), QString()), 0);
    EXPECT_EQ(InArcPaths(arc), QStringList{"a"});
}

TEST_F(ArcCollect, CancelThrowsAndKeepsWhatWasCollected)
{
    ASSERT_TRUE(QDir().mkpath(P("many")));
    for (int i = 0; i < 5; ++i)
        TestFiles::Write(P(QStringLiteral("many/f%1").arg(i)), "x");

    // Cancel arrives while the third item is reported.
    QObject::connect(emiter.data(), &IBaseProgressEmiter::FileProcessingSig, [this](const QString&, bool) {
        // Slots run in the order of connection, so the one from SetUp has already added the
        // current path. The count is 3 at "many/f1", after "many" and "many/f0".
        if (reported.size() == 3)
            emiter->Abort();
    });
    // The type matters: a handler for long long does not catch a thrown int, because exceptions
    // are matched without number conversions.
    long long caught = 0;
    try {
        arc.AddItem2ArchiveHlp(P("many"), QString(), CTreeItemPtr());
    } catch (long long code) {
        caught = code;
    }
    EXPECT_EQ(caught, -9);
    EXPECT_EQ(arc.m_Items.size(), 3);
    // The abort request is used up by the throw, so the same emitter can serve the next operation.
    EXPECT_EQ(emiter->GetState(), int(CBreaker::BREAKER_RUN));
}

TEST(Arc, BaseOperationsThatAWriterMustSupplyThrow)
{
    CTestArc arc;
    for (const std::function<void()>& call : std::initializer_list<std::function<void()> >{
             [&] { arc.OpenArcImpl(QStringLiteral("/x.zq")); },
             [&] { arc.DeleteFileInArc(QStringLiteral("a")); },
             [&] { arc.SetVolumeSize(1); }}) {
        // Reset for each call, so that one that does not throw leaves 0 and is not covered by the
        // code of the call before.
        long long caught = 0;
        try {
            call();
        } catch (long long code) {
            caught = code;
        }
        EXPECT_EQ(caught, -1);
    }
    EXPECT_TRUE(arc.GetResultList().isEmpty());
    EXPECT_FALSE(arc.DirectManipulationSupport());
    EXPECT_FALSE(arc.IsMultiVolume());
    EXPECT_TRUE(arc.m_AskBeforeReplace);
    EXPECT_FALSE(arc.m_RewriteAll);
    // No SetEmiter was called here: a new writer already has an emitter of its own.
    EXPECT_TRUE(arc.m_Emiter);
}

// Runs `work` on a worker thread while the main thread answers questions.
void RunOnWorker(const std::function<void()>& work)
{
    QEventLoop loop;
    QThread* thread = QThread::create(work);
    // The loop lives in the main thread, so quit is queued. Even if the work ends before exec()
    // starts, the event waits and the loop still stops.
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    // `finished` is emitted while the thread is still winding down, and a QThread must not be
    // deleted while running, so wait() has to come first.
    thread->wait();
    delete thread;
}

// Here the question is asked on a worker thread and answered on the main thread. The slots record
// each question in `asked` and reply with whatever the test has set.
class ArcQuestions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        emiter.reset(new IBaseProgressEmiter);
        arc.SetEmiter(emiter);
        // The emitter is the context object, so the slot runs in the emitter's thread, the main
        // one, while RunOnWorker's loop is running there.
        QObject::connect(emiter.data(), &IBaseProgressEmiter::OverwriteSig, emiter.data(),
                         [this](const CAskFileInfo& dst, const CAskFileInfo&, int mask) {
                             // The mask is recorded with the name, so the tests can see that it
                             // reaches the question unchanged.
                             asked << QStringLiteral("overwrite:%1:%2").arg(dst.name).arg(mask);
                             CBidFileInfo bid;
                             bid.overwrite = overwriteReply;
                             emiter->BidOverwrite(bid);
                         });
        QObject::connect(emiter.data(), &IBaseProgressEmiter::OverwriteReadOnlySig, emiter.data(),
                         [this](const CAskFileInfo& dst) {
                             asked << QStringLiteral("readonly:%1").arg(dst.name);
                             emiter->BidOverwriteReadOnly(readOnlyReply);
                         });
    }

    CAskFileInfo Existing(const QString& name, bool readOnly = false)
    {
        const QString path = tmp.filePath(name);
        TestFiles::Write(path, "x");
        if (readOnly)
            ::chmod(QFile::encodeName(path).constData(), 0444);
        CAskFileInfo info;
        // The attributes are read only after chmod, otherwise the read-only mark would be missing
        // from the result.
        info.FromFilePath(path);
        return info;
    }

    bool Ask(const CAskFileInfo& existing, int mask = 15)
    {
        bool result = false;
        // `result` is written on the worker and read after RunOnWorker has waited for that thread,
        // so it needs no lock.
        RunOnWorker([&] { result = arc.AskOverwrite(existing, CAskFileInfo(), mask); });
        return result;
    }

    QTemporaryDir tmp;
    QSharedPointer<IBaseProgressEmiter> emiter;
    CTestArc arc;
    QStringList asked;
    EnProcessingFileMode overwriteReply = CFMD_REPLACE;
    int readOnlyReply = CFMD_REPLACE;
};

TEST_F(ArcQuestions, StoredAnswersDecideWithoutAsking)
{
    const CAskFileInfo existing = Existing(QStringLiteral("a.txt"));
    struct Case {
        int stored;
        bool result;
    } cases[] = {{CFMD_REPLACE_ALL, true}, {CFMD_SKIP_ALL, false}};
    for (const Case& c : cases) {
        emiter->m_overwriteAnswer = c.stored;
        EXPECT_EQ(Ask(existing), c.result);
    }

    emiter->m_overwriteAnswer = CFMD_RENAME_ALL;
    EXPECT_TRUE(Ask(existing));
    // The number goes between the base name and the extension: "a.txt" gives "a 1.txt". The call
    // returns true, and the new name is left in the emitter.
    EXPECT_EQ(emiter->m_newName, QStringLiteral("a 1.txt"));

    // Without a stored answer, a target that does not exist is enough to go ahead. The name from
    // the rename before must be gone by then.
    emiter->m_overwriteAnswer = CFMD_NOT_INIT;
    CAskFileInfo missing;
    missing.FromFilePath(tmp.filePath(QStringLiteral("missing")));
    EXPECT_TRUE(Ask(missing));
    EXPECT_TRUE(emiter->m_newName.isEmpty());
    EXPECT_TRUE(asked.isEmpty()) << asked.join(' ').toStdString();
}

TEST_F(ArcQuestions, TheAnswerDecidesAndCancelAborts)
{
    const CAskFileInfo existing = Existing(QStringLiteral("a.txt"));
    struct Case {
        EnProcessingFileMode reply;
        bool result;
    } cases[] = {{CFMD_REPLACE, true}, {CFMD_RENAME, true}, {CFMD_SKIP, false}, {CFMD_CANCEL, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.reply));
        // Clearing drops answers stored by the previous case, which could otherwise decide this
        // one without a question.
        emiter->clear();
        asked.clear();
        overwriteReply = c.reply;
        EXPECT_EQ(Ask(existing, 2), c.result);
        EXPECT_EQ(asked, QStringList{QStringLiteral("overwrite:a.txt:2")});
        // Skip and cancel both make Ask return false; the emitter's state is what tells the caller
        // to stop altogether.
        EXPECT_EQ(emiter->GetState(), c.reply == CFMD_CANCEL ? int(CBreaker::BREAKER_ABORT) : int(CBreaker::BREAKER_RUN));
    }
}

TEST_F(ArcQuestions, ReadOnlyTargets)
{
    const CAskFileInfo existing = Existing(QStringLiteral("ro.txt"), true);
    ASSERT_TRUE(existing.attributes & ITEM_ATTR_READONLY);

    // A read-only target needs both answers. With the overwrite answer left at replace-all,
    // changing only the read-only one to skip-all turns the result to false.
    emiter->m_overwriteAnswer = CFMD_REPLACE_ALL;
    emiter->m_readOnlyAnswer = CFMD_REPLACE_ALL;
    EXPECT_TRUE(Ask(existing));
    EXPECT_TRUE(asked.isEmpty());
    emiter->m_readOnlyAnswer = CFMD_SKIP_ALL;
    EXPECT_FALSE(Ask(existing));
    EXPECT_TRUE(asked.isEmpty());

    emiter->clear();
    asked.clear();
    readOnlyReply = CFMD_CANCEL;
    EXPECT_FALSE(Ask(existing));
    // The read-only question comes second, after the overwrite question was answered with replace.
    // Cancelling there aborts just as in the first.
    EXPECT_EQ(asked, (QStringList{QStringLiteral("overwrite:ro.txt:15"), QStringLiteral("readonly:ro.txt")}));
    EXPECT_EQ(emiter->GetState(), int(CBreaker::BREAKER_ABORT));
}

TEST_F(ArcQuestions, OnlyTheProgramsOwnTemporaryFoldersAreReplacedSilently)
{
    const QString own = CreateZqTempFolder();
    ASSERT_FALSE(own.isEmpty());
    const QString fake = QDir::tempPath() + QStringLiteral("/Zq-notauuid-") + QUuid::createUuid().toString(QUuid::Id128);
    // The form of the name is right, but the folder lies inside another one and not directly in
    // the system's temporary folder.
    const QString nested = tmp.filePath(QStringLiteral("Zq-") + QUuid::createUuid().toString());
    // The right form, but made by someone else.
    const QString stranger = QDir::tempPath() + QStringLiteral("/Zq-") + QUuid::createUuid().toString();
    for (const QString& dir : {own, fake, nested, stranger})
        ASSERT_TRUE(QDir().mkpath(dir + QStringLiteral("/deeper")));

    // The last path begins with the program's own folder, but its two ".." lead out to the
    // temporary folder itself, so comparing only the start of the text would give the wrong
    // answer.
    struct Case {
        QString file;
        bool silent;
    } cases[] = {
        {own + QStringLiteral("/f"), true},
        {own + QStringLiteral("/deeper/f"), true},
        {fake + QStringLiteral("/f"), false},
        {nested + QStringLiteral("/f"), false},
        {stranger + QStringLiteral("/deeper/f"), false},
        {own + QStringLiteral("/deeper/../../zq-test-") + QUuid::createUuid().toString(QUuid::Id128), false},
    };
    // With skip as the reply, Ask can return true only if no question was put, so the result and
    // `asked` have to agree.
    overwriteReply = CFMD_SKIP;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // The file must exist first: a missing target is accepted without a question and would
        // look like a silent replacement.
        TestFiles::Write(c.file, "x");
        CAskFileInfo info;
        info.FromFilePath(c.file);
        asked.clear();
        EXPECT_EQ(Ask(info), c.silent);
        EXPECT_EQ(asked.isEmpty(), c.silent);
        // The last case writes directly into the temporary folder, which none of the folder
        // removals below would clean up.
        QFile::remove(c.file);
    }
    QDir(own).removeRecursively();
    QDir(fake).removeRecursively();
    QDir(stranger).removeRecursively();
}

} // namespace
