// Folder sizes in the main window's file list, on real windows over
// temporary folders and a ZIP archive: one computer per request and never two
// for a row, the sizes landing in the cells and records, empty folders with
// an empty cell, and nothing of a left location reaching the new listing.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <functional>

#include "app/FolderSizeRequests.h"
#include "operations/DirectorySizeComputer.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/TestFiles.h"
#include "support/ZipFixtureWriter.h"

#include "MainWindowKit.h"
#include "support/TestTimeouts.h"

using namespace mainwindow;

namespace
{
class SizeWindow : public ZqARC
{
public:
    using ZqARC::ZqARC;
    using ZqARC::OnDirectorySizeComputerDone;
    using ZqARC::OnSizeComputingCompleted;
    using ZqARC::OnSizeComputingStarted;
    using ZqARC::OnSizeRequested;
};

CFolderSizeRequests* Requests(ZqARC& window)
{
    return window.findChild<CFolderSizeRequests*>();
}

int Computers(ZqARC& window)
{
    return window.findChildren<CDirectorySizeComputer*>().size();
}

// Lets the window's computers finish and their reports arrive.
bool Drain(ZqARC& window)
{
    QElapsedTimer clock;
    clock.start();
    while (Computers(window) > 0 && clock.elapsed() < CeilingMs(30000)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(10);
    }
    QCoreApplication::processEvents();
    return Computers(window) == 0;
}

QString SizeCell(ZqARC& window, const QString& name)
{
    const int row = RowNames(window).indexOf(name);
    EXPECT_GE(row, 0) << name.toStdString();
    QTableWidgetItem* cell = row >= 0 ? List(window)->item(row, 1) : nullptr;
    return cell ? cell->text() : QStringLiteral("<no cell>");
}

CItemDescrPtr Record(ZqARC& window, const QString& name)
{
    CArchiveContentWidget* list = List(window);
    return list->ItemAt(list->ListingPos(RowNames(window).indexOf(name)));
}

class MainWindowFolderSizes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kSettingsIsolated);
        ASSERT_TRUE(m_tmp.isValid());
        fx = m_tmp.path() + "/fx";
        for (const QString& side : {QStringLiteral("/one"), QStringLiteral("/two")}) {
            TestFiles::Write(fx + side + "/a/x", QByteArray(1000, 'x'));
            TestFiles::Write(fx + side + "/a/sub/y", QByteArray(2048, 'y'));
            TestFiles::Write(fx + side + "/b/z", QByteArray(5, 'z'));
            TestFiles::Write(fx + side + "/f.txt", QByteArray(7, 'f'));
            ASSERT_TRUE(QDir().mkpath(fx + side + "/empty"));
        }
    }

    QTemporaryDir m_tmp;
    QString fx;
    WindowKit kit;
};

TEST_F(MainWindowFolderSizes, OneComputerPerRequestAndNeverTwoForARow)
{
    SizeWindow window(fx + "/one");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, {"a", "b", "empty", ".."}));
    // The computers start from the event loop: none can end before the
    // second request below.
    window.OnSizeRequested(true);
    EXPECT_EQ(1, Computers(window));
    window.OnSizeRequested(true);
    EXPECT_EQ(1, Computers(window));
    ASSERT_TRUE(Select(window, {"a", "f.txt"}));
    window.OnSizeRequested(true);
    EXPECT_EQ(2, Computers(window));

    ASSERT_TRUE(Drain(window));
    EXPECT_EQ(CFolderSizeRequests::SizeCellText(3048), SizeCell(window, "a"));
    EXPECT_EQ(CFolderSizeRequests::SizeCellText(5), SizeCell(window, "b"));
    EXPECT_EQ(CFolderSizeRequests::SizeCellText(7), SizeCell(window, "f.txt"));
    EXPECT_EQ(QString(), SizeCell(window, "empty"));
    for (const QString name : {"a", "b", "empty", "f.txt"}) {
        const CItemDescrPtr record = Record(window, name);
        ASSERT_TRUE(record);
        EXPECT_TRUE(record->m_Attr & ITEM_ATTR_SIZE_COMPUTED) << name.toStdString();
    }
    EXPECT_EQ(3048, Record(window, "a")->m_Size);
}

TEST_F(MainWindowFolderSizes, OnlyASelectedCurrentRowIsMeasuredWithoutAll)
{
    SizeWindow window(fx + "/one");
    ASSERT_TRUE(WaitIdle(window));
    CArchiveContentWidget* list = List(window);
    list->setCurrentCell(RowNames(window).indexOf("a"), 0, QItemSelectionModel::NoUpdate);
    ASSERT_TRUE(Select(window, {"b"}));
    window.OnSizeRequested(false);
    EXPECT_EQ(0, Computers(window));
    ASSERT_TRUE(Select(window, {"a", "b"}));
    list->setCurrentCell(RowNames(window).indexOf("a"), 0, QItemSelectionModel::NoUpdate);
    window.OnSizeRequested(false);
    ASSERT_TRUE(Drain(window));
    EXPECT_EQ(CFolderSizeRequests::SizeCellText(3048), SizeCell(window, "a"));
    EXPECT_FALSE(Record(window, "b")->m_Attr & ITEM_ATTR_SIZE_COMPUTED);
}

// Results are matched by record, never by name: a location with the same
// names gets nothing from the folder left, however late the result comes.
TEST_F(MainWindowFolderSizes, ALocationChangeMidRunChangesNoCell)
{
    SizeWindow window(fx + "/one");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, {"a", "b"}));
    const CItemDescrPtr oldA = Record(window, "a");
    window.OnSizeRequested(true);
    ASSERT_EQ(1, Requests(window)->RunningCount());
    window.StartSetNewItem(fx + "/two");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_EQ(fx + "/two", Location(window));
    EXPECT_EQ(0, Requests(window)->RunningCount());
    const QStringList before{SizeCell(window, "a"), SizeCell(window, "b")};
    ASSERT_TRUE(Drain(window));
    // A report of the old listing's record arriving now.
    window.OnSizeComputingStarted(oldA);
    window.OnSizeComputingCompleted(oldA, 999999);
    EXPECT_EQ(before, (QStringList{SizeCell(window, "a"), SizeCell(window, "b")}));
    EXPECT_NE(QStringLiteral("?"), SizeCell(window, "a"));
    EXPECT_FALSE(Record(window, "a")->m_Attr & ITEM_ATTR_SIZE_COMPUTED);
}

TEST_F(MainWindowFolderSizes, StartedShowsAQuestionMarkInEveryRowOfTheRecord)
{
    SizeWindow window(fx + "/one");
    ASSERT_TRUE(WaitIdle(window));
    window.OnSizeComputingStarted(Record(window, "a"));
    EXPECT_EQ(QStringLiteral("?"), SizeCell(window, "a"));
    EXPECT_NE(QStringLiteral("?"), SizeCell(window, "b"));
}

// A done that does not come from a running computer of the window changes
// nothing (the running ones still end and go).
TEST_F(MainWindowFolderSizes, DoneFromAnUnknownSenderChangesNothing)
{
    SizeWindow window(fx + "/one");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, {"a"}));
    window.OnSizeRequested(true);
    window.OnDirectorySizeComputerDone();
    EXPECT_EQ(1, Requests(window)->RunningCount());
    ASSERT_TRUE(Drain(window));
    EXPECT_EQ(0, Requests(window)->RunningCount());
}

// Inside an archive the listed sizes of a folder's subtree are added up.
TEST_F(MainWindowFolderSizes, ArchiveFoldersAreMeasuredFromTheListing)
{
    const QString zip = fx + "/x.zip";
    ASSERT_TRUE(CZipFixtureWriter::Write(
        zip, {CZipFixtureWriter::Entry("d/"), CZipFixtureWriter::Entry("d/p", QByteArray(300, 'p')),
              CZipFixtureWriter::Entry("d/q/r", QByteArray(20, 'r')), CZipFixtureWriter::Entry("e/")}));
    SizeWindow window(zip);
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(window.IsArcView());
    ASSERT_TRUE(Select(window, {"d", "e"}));
    window.OnSizeRequested(true);
    ASSERT_TRUE(Drain(window));
    EXPECT_EQ(CFolderSizeRequests::SizeCellText(320), SizeCell(window, "d"));
    EXPECT_EQ(QString(), SizeCell(window, "e"));
}
} // namespace
