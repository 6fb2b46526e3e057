// The archive walker on real ZIP archives (nested ones included) and on
// scripted readers: navigation by path and row, projection of nested
// archives into private temporary folders, the cache, and what a failed or
// cancelled projection leaves behind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <memory>

#include <sys/stat.h>

#include "backends/zip/UnarcZIP.h"
#include "backends/zq/UnarcZq.h"
#include "browsing/ArcWalker.h"
#include "browsing/FSWalker.h"
#include "browsing/WalkerMan.h"
#include "browsing/WalkerResult.h"
#include "engine/ArchiveCache.h"
#include "engine/UnarcMan.h"
#include "support/FakeUnarc.h"
#include "support/ModalDriver.h"
#include "support/RebuildKit.h"
#include "support/ScriptedQuestions.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"
#include "support/ZipFixtureWriter.h"

namespace
{
QByteArray InnerZip()
{
    return CZipFixtureWriter::Build({CZipFixtureWriter::Entry("x/"), CZipFixtureWriter::Entry("x/f.txt", "inner")});
}

class ArcWalkerZip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Tmp.isValid());
        fx = m_Tmp.path() + "/fx";
        ASSERT_TRUE(QDir().mkpath(fx));
        ASSERT_TRUE(CUnarcMan::instance().SetPrototypes({IUnarcPtr(new CUnarcZIP)}));
        // A stored inner archive whose bytes are damaged inside the outer one
        // (its CRC no longer matches).
        QByteArray outer = CZipFixtureWriter::Build({CZipFixtureWriter::Entry("dir/"),
                                                     CZipFixtureWriter::Entry("dir/b.zip", InnerZip()),
                                                     CZipFixtureWriter::Entry("dir/bad.zip", "PK-DAMAGED-INNER"),
                                                     CZipFixtureWriter::Entry("top.txt", "top")});
        outer.replace("PK-DAMAGED-INNER", "PK-BROKEN--INNER");
        TestFiles::Write(fx + "/a.zip", outer);
        ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/a.zipx", {CZipFixtureWriter::Entry("y/")}));
        ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/b.zip", {CZipFixtureWriter::Entry("only.txt", "b")}));
        CArchiveCache::GetInstance().Clear();
        ScriptedQuestions::Reset();
    }

    void TearDown() override
    {
        CUnarcMan::instance().SetPrototypes({});
        CArchiveCache::GetInstance().Clear();
    }

    static QStringList Names(const CBaseWalker& walker)
    {
        QStringList names;
        for (const auto& row : walker.GetDescrList())
            names << row->m_Path.m_Name;
        return names;
    }

    QTemporaryDir m_Tmp;
    QString fx;
};

TEST_F(ArcWalkerZip, NestedArchivePathIsProjectedAndEntered)
{
    CWalkerMan man;
    man.push_defptr(QSharedPointer<CBaseWalker>(new CFSWalker));
    auto* arc = new CArcWalker;
    man.push_back(QSharedPointer<CBaseWalker>(arc));
    // Already inside the outer archive: the walker stays current, so its
    // projections stay cached.
    ASSERT_EQ(man.StartSetCurrentItem(fx + "/a.zip", QString(), false), Walk::kDone);

    QSignalSpy pathSet(&man, &CWalkerMan::SigPathSet);
    const QString typed = fx + "/a.zip/dir/b.zip/x";
    ASSERT_EQ(man.StartSetCurrentItem(typed, QString(), false), Walk::kPending);
    ASSERT_TRUE(pathSet.wait(CeilingMs(20000)));
    ASSERT_EQ(pathSet.size(), 1);
    EXPECT_EQ(pathSet.at(0).at(0).toInt(), 0);
    EXPECT_EQ(man.GetCurrentWalker().data(), arc);
    EXPECT_EQ(man.GetCurrentPath().FullPath(), typed);
    EXPECT_EQ(arc->GetArchivePathRecord().FullPath(), fx + "/a.zip/dir/b.zip");
    EXPECT_TRUE(Names(*arc).contains("f.txt")) << Names(*arc).join(",").toStdString();
    EXPECT_TRUE(arc->GetProjectionRestPath().isEmpty());

    // The copy lies directly in a private folder of its own.
    const QString folder = arc->GetProjectionFolder();
    ASSERT_FALSE(folder.isEmpty());
    const QString copy = man.GetProjectionFullPath();
    EXPECT_EQ(QFileInfo(copy).absolutePath(), QFileInfo(folder).absoluteFilePath());
    EXPECT_EQ(QFileInfo(copy).fileName(), "b.zip");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // Back into the outer archive and into the same nested one again: the
    // cached copy is used, no extraction and no new folder.
    ASSERT_EQ(man.StartSetCurrentItem(fx + "/a.zip/dir", QString(), false), Walk::kDone);
    EXPECT_EQ(arc->GetArchivePathRecord().FullPath(), fx + "/a.zip");
    pathSet.clear();
    ASSERT_EQ(man.StartSetCurrentItem(fx + "/a.zip/dir/b.zip", QString(), false), Walk::kPending);
    ASSERT_TRUE(pathSet.wait(CeilingMs(5000)));
    EXPECT_EQ(pathSet.at(0).at(0).toInt(), 0);
    EXPECT_EQ(arc->GetProjectionFolder(), folder);
    EXPECT_EQ(arc->GetProjectionFullPath(), copy);
    EXPECT_TRUE(Names(*arc).contains("x"));
}

// The same nested path through an outer archive of each format our writers
// make: the inner ZIP is projected and entered, and the walker's record is
// the outer archive's path and the item's in-archive path.
TEST_F(ArcWalkerZip, NestedArchiveInsideAZipOrAZqArchive)
{
    const QString src = m_Tmp.path() + "/src";
    ASSERT_TRUE(QDir().mkpath(src + "/dir"));
    TestFiles::Write(src + "/dir/b.zip", InnerZip());
    TestFiles::Write(src + "/top.txt", "top");
    ASSERT_EQ(RebuildKit::MakeZq(fx + "/a.zq", {src + "/dir", src + "/top.txt"}), 0);
    ASSERT_TRUE(CUnarcMan::instance().SetPrototypes({IUnarcPtr(new CUnarcZIP), IUnarcPtr(new CUnarcZq)}));

    for (const QString& outer : {fx + "/a.zip", fx + "/a.zq"}) {
        CArchiveCache::GetInstance().Clear();
        CWalkerMan man;
        man.push_defptr(QSharedPointer<CBaseWalker>(new CFSWalker));
        auto* arc = new CArcWalker;
        man.push_back(QSharedPointer<CBaseWalker>(arc));
        QSignalSpy pathSet(&man, &CWalkerMan::SigPathSet);
        const QString typed = outer + "/dir/b.zip/x";
        ASSERT_EQ(man.StartSetCurrentItem(typed, QString(), false), Walk::kPending) << outer.toStdString();
        ASSERT_TRUE(pathSet.size() > 0 || pathSet.wait(CeilingMs(20000))) << outer.toStdString();
        EXPECT_EQ(pathSet.at(0).at(0).toInt(), 0) << outer.toStdString();
        EXPECT_EQ(man.GetCurrentWalker().data(), arc);
        EXPECT_EQ(man.GetCurrentPath().FullPath(), typed);
        EXPECT_EQ(arc->GetArchivePathRecord().FullPath(), outer + "/dir/b.zip");
        EXPECT_TRUE(Names(*arc).contains("f.txt")) << Names(*arc).join(",").toStdString();
        EXPECT_EQ(TestFiles::Read(arc->GetProjectionFullPath()), InnerZip()) << outer.toStdString();

        // Up to the outer archive's folder: its rows are the outer's own.
        ASSERT_EQ(man.StartSetCurrentItem(outer + "/dir", QString(), false), Walk::kDone) << outer.toStdString();
        EXPECT_EQ(arc->GetArchivePathRecord().FullPath(), outer);
        man.GenerateDescrList();
        EXPECT_TRUE(Names(*arc).contains("b.zip")) << Names(*arc).join(",").toStdString();
    }
}

// The damaged item asks the progress dialog's extraction-error question.
// Whether the user stops there or skips the item, the navigation ends with
// the archive's damage, and no projection folder is left.
TEST_F(ArcWalkerZip, DamagedInnerArchiveEndsTheNavigationWithAFailure)
{
    const struct
    {
        const char* answer;
        int result;
    } cases[] = {{"Abort", Rc::kDamaged}, {"Ignore", Rc::kDamaged}};
    for (const auto& c : cases) {
        CArchiveCache::GetInstance().Clear();
        CWalkerMan man;
        man.push_defptr(QSharedPointer<CBaseWalker>(new CFSWalker));
        auto* arc = new CArcWalker;
        man.push_back(QSharedPointer<CBaseWalker>(arc));
        QSignalSpy pathSet(&man, &CWalkerMan::SigPathSet);
        ModalDriver::ClickOnNextModal(QString::fromLatin1(c.answer));
        ASSERT_EQ(man.StartSetCurrentItem(fx + "/a.zip/dir/bad.zip", QString(), false), Walk::kPending) << c.answer;
        ASSERT_TRUE(pathSet.size() > 0 || pathSet.wait(CeilingMs(20000))) << c.answer;
        EXPECT_EQ(pathSet.at(0).at(0).toInt(), c.result) << c.answer;
        EXPECT_TRUE(arc->GetProjectionFullPath().isEmpty()) << c.answer;
        if (!arc->GetProjectionFolder().isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(arc->GetProjectionFolder())) << c.answer;
        }
    }
}

TEST_F(ArcWalkerZip, PathsOutsideOrMissingKeepTheOpenArchive)
{
    CArcWalker walker;
    ASSERT_EQ(walker.StartSetCurrentItem(fx + "/a.zip", QString(), false), Walk::kDone);
    const IUnarcPtr first = walker.GetUnarc();
    // The record itself goes to the root.
    EXPECT_EQ(walker.StartSetCurrentItem(fx + "/a.zip", QString(), false), Walk::kDone);
    EXPECT_EQ(walker.GetUnarc(), first);

    // a.zipx is not inside a.zip: it is opened in its own right.
    EXPECT_EQ(walker.StartSetCurrentItem(fx + "/a.zipx/y", QString(), false), Walk::kDone);
    EXPECT_EQ(walker.GetArchivePathRecord().FullPath(), fx + "/a.zipx");
    ASSERT_EQ(walker.StartSetCurrentItem(fx + "/a.zip/dir", QString(), false), Walk::kDone);
    const IUnarcPtr reopened = walker.GetUnarc();
    walker.GetDescrList().clear();
    walker.GenerateDescrList();
    const QStringList rows = Names(walker);

    // Another archive whose path does not resolve: nothing changes.
    EXPECT_EQ(walker.StartSetCurrentItem(fx + "/b.zip/missing", QString(), false), Walk::kUnchanged);
    EXPECT_EQ(walker.GetUnarc(), reopened);
    EXPECT_EQ(walker.GetArchivePathRecord().FullPath(), fx + "/a.zip");
    EXPECT_EQ(Names(walker), rows);
    EXPECT_TRUE(walker.GetProjectionRestPath().isEmpty());

    EXPECT_EQ(walker.StartSetCurrentItem(fx + "/a.zip/nothing/here", QString(), false), Walk::kUnchanged);
    EXPECT_EQ(walker.StartSetCurrentItem(fx + "/report.doc", QString(), false), Walk::kNotMine);
    EXPECT_EQ(walker.StartSetCurrentItem(QString(), QString(), false), Walk::kUnchanged);
    EXPECT_EQ(walker.StartSetCurrentItem(walker.GetDescrList().size()), Walk::kUnchanged);
    EXPECT_EQ(walker.StartSetCurrentItem(-1), Walk::kUnchanged);
}

TEST_F(ArcWalkerZip, RowsLeaveTheRootAndClimbFolders)
{
    CArcWalker walker;
    ASSERT_EQ(walker.StartSetCurrentItem(fx + "/a.zip", QString(), false), Walk::kDone);
    walker.GenerateDescrList();
    ASSERT_FALSE(walker.GetDescrList().isEmpty());
    EXPECT_EQ(walker.GetDescrList().at(0)->m_Path.m_Name, ".");
    EXPECT_EQ(walker.StartSetCurrentItem(0), Walk::kNotMine);
    const int dirRow = Names(walker).indexOf("dir");
    ASSERT_GE(dirRow, 0);
    EXPECT_EQ(walker.StartSetCurrentItem(dirRow), Walk::kDone);
    walker.GetDescrList().clear();
    walker.GenerateDescrList();
    EXPECT_EQ(walker.GetDescrList().at(0)->m_Path.m_Name, "..");
    EXPECT_TRUE(Names(walker).contains("b.zip"));
    EXPECT_EQ(walker.StartSetCurrentItem(0), Walk::kDone);
    walker.GetDescrList().clear();
    walker.GenerateDescrList();
    EXPECT_TRUE(Names(walker).contains("top.txt"));
}

// Scripted readers: what a projection leaves behind when it fails, is
// cancelled, or meets names that are no file names.
class ArcWalkerFake : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Tmp.isValid());
        m_Archive = QSharedPointer<CFakeArchive>::create();
        m_Archive->tag = "fake";
        m_Path = m_Tmp.path() + "/fake.zq";
        TestFiles::Write(m_Path, "ZQ-bytes");
        CArchiveCache::GetInstance().Clear();
        ScriptedQuestions::Reset();
        ResetFakeSkipAnswers();
    }

    void TearDown() override
    {
        CUnarcMan::instance().SetPrototypes({});
        CArchiveCache::GetInstance().Clear();
    }

    int Open(CArcWalker& walker)
    {
        CUnarcMan::instance().SetPrototypes({MakeFakeReader(m_Archive)});
        return walker.StartSetCurrentItem(m_Path, QString(), false);
    }

    static int Index(const CArcWalker& walker, const QString& name)
    {
        const CTreeItemList& items = walker.GetUnarc()->m_ItemList;
        for (int i = 0; i < items.size(); ++i) {
            if (items.at(i)->m_Item->m_Path.m_Name == name)
                return i;
        }
        return -3;
    }

    // Projects item `name` and waits for the end: its code.
    static int Project(CArcWalker& walker, const QString& name)
    {
        QSignalSpy done(&walker, &CBaseWalker::SigProjectionFinished);
        const int started = walker.StartFSProjectionHlp(Index(walker, name));
        if (started != Walk::kPending)
            return 100 + started;
        if (done.isEmpty() && !done.wait(CeilingMs(20000)))
            return 1000;
        return done.at(0).at(0).toInt();
    }

    QTemporaryDir m_Tmp;
    QSharedPointer<CFakeArchive> m_Archive;
    QString m_Path;
};

TEST_F(ArcWalkerFake, CancelledProjectionLeavesNoFolder)
{
    CFakeEntry big;
    big.path = "big.bin";
    big.data = TestFiles::RandomBytes(50000, 7);
    big.abortAfter = 1000;
    m_Archive->chunk = 500;
    m_Archive->entries = {big};
    CArcWalker walker;
    ASSERT_EQ(Open(walker), Walk::kDone);
    EXPECT_EQ(Project(walker, "big.bin"), Rc::kCancelled);
    ASSERT_FALSE(walker.GetProjectionFolder().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(walker.GetProjectionFolder()));
    EXPECT_TRUE(walker.GetProjectionFullPath().isEmpty());
}

// Each refused name asks the progress dialog's extraction-error question;
// skipped, the projection ends with the refusal's code.
TEST_F(ArcWalkerFake, DotNamesFailAndLeaveNothingBeside)
{
    CFakeEntry dots, dot;
    dots.path = "..";
    dot.path = ".";
    m_Archive->entries = {dots, dot};
    m_Archive->naive = true; // the reader writes names as the archive holds them
    // The reader reports success for the dot names without writing anything
    // under a usable name.
    m_Archive->itemResults.insert(0, 0);
    m_Archive->itemResults.insert(1, 0);
    const QString sentinel = QDir::tempPath() + "/zq-sentinel-" + QUuid::createUuid().toString();
    TestFiles::Write(sentinel, "stay");

    CArcWalker walker;
    ASSERT_EQ(Open(walker), Walk::kDone);
    for (const QString& name : {QString(".."), QString(".")}) {
        const int index = Index(walker, name);
        if (index < 0)
            continue; // the tree may not keep a dot name as an item
        // The engine refuses the name and asks whether to skip the item.
        ModalDriver::ClickOnNextModal(QStringLiteral("Ignore"));
        EXPECT_EQ(Project(walker, name), Rc::kCannotCreateFile) << name.toStdString();
        EXPECT_FALSE(QFileInfo::exists(walker.GetProjectionFolder()));
    }
    EXPECT_TRUE(QFileInfo::exists(sentinel));

    QFile::remove(sentinel);
}

TEST_F(ArcWalkerFake, ControlCharactersInTheProjectedNameBecomeUnderscores)
{
    CFakeEntry odd;
    odd.path = QString("a") + QChar(1) + "b.zip";
    odd.data = "odd";
    m_Archive->entries = {odd};
    m_Archive->naive = true; // the reader writes names as the archive holds them
    CArcWalker walker;
    ASSERT_EQ(Open(walker), Walk::kDone);
    EXPECT_EQ(Project(walker, odd.path), Rc::kOk);
    const QString copy = walker.GetProjectionFullPath();
    EXPECT_EQ(copy, walker.GetProjectionFolder() + "/a_b.zip");
    EXPECT_EQ(TestFiles::Read(copy), QByteArray("odd"));
    EXPECT_EQ(QDir(walker.GetProjectionFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 1);
}

TEST_F(ArcWalkerFake, OnlyOneProjectionAtATimeAndOnlyFiles)
{
    CFakeEntry folder, file;
    folder.path = "d";
    folder.dir = true;
    file.path = "f.txt";
    file.data = "f";
    m_Archive->entries = {folder, file};
    CArcWalker walker;
    ASSERT_EQ(Open(walker), Walk::kDone);
    EXPECT_EQ(walker.StartFSProjectionHlp(Index(walker, "d")), Walk::kUnchanged);
    EXPECT_EQ(walker.StartFSProjectionHlp(-1), Walk::kUnchanged);
    QSignalSpy done(&walker, &CBaseWalker::SigProjectionFinished);
    ASSERT_EQ(walker.StartFSProjectionHlp(Index(walker, "f.txt")), Walk::kPending);
    EXPECT_EQ(walker.StartFSProjectionHlp(Index(walker, "f.txt")), Walk::kUnchanged);
    ASSERT_TRUE(done.wait(CeilingMs(20000)));
    EXPECT_EQ(done.at(0).at(0).toInt(), 0);
    EXPECT_EQ(TestFiles::Read(walker.GetProjectionFullPath()), QByteArray("f"));
}

// The progress windows of ours that exist, shown or not.
QList<QDialog*> ProgressWindowsNow()
{
    QList<QDialog*> dialogs;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg"))
            dialogs << qobject_cast<QDialog*>(widget);
    return dialogs;
}

// A walker that goes (its window closed, another folder entered) while its
// projection runs, or once the projection's window has finished but before
// the end has reached the walker: the work ends, and its manager and hidden
// progress window go with it rather than waiting for ever for the walker that
// would have deleted them.
TEST_F(ArcWalkerFake, AProjectionOutlivingItsWalkerLeavesNoProgressWindow)
{
    CFakeEntry file;
    file.path = "f.txt";
    file.data = "f";
    m_Archive->entries = {file};
    for (const bool whileRunning : {true, false}) {
        SCOPED_TRACE(whileRunning ? "while the work runs" : "after its window has finished");
        const QList<QDialog*> before = ProgressWindowsNow();
        auto walker = std::make_unique<CArcWalker>();
        ASSERT_EQ(Open(*walker), Walk::kDone);
        ASSERT_EQ(walker->StartFSProjectionHlp(Index(*walker, "f.txt")), Walk::kPending);
        QPointer<QDialog> dialog;
        for (QDialog* shown : ProgressWindowsNow())
            if (!before.contains(shown))
                dialog = shown;
        ASSERT_NE(dialog, nullptr);
        if (whileRunning) {
            // No event has run: the work cannot have ended yet.
            walker.reset();
        } else {
            // Posted as the window closes, just before its finished() (which
            // the manager hears and then queues the end for the walker): the
            // walker goes with that end queued and not yet delivered.
            QObject::connect(dialog.data(), &QDialog::accepted, [&walker] {
                QMetaObject::invokeMethod(
                    qApp, [&walker] { walker.reset(); }, Qt::QueuedConnection);
            });
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, CeilingMs(20000)))
            << "left: " << dialog->windowTitle().toStdString() << ", result " << dialog->result();
        EXPECT_EQ(walker, nullptr);
    }
}
} // namespace
