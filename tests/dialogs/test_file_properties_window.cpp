/*
 * Builds file properties windows over hand-made archive nodes and over real files and folders,
 * then reads their labels, panels and check boxes directly. Facts about a single file are checked
 * as soon as the constructor returns, while folder totals first read "Computing..." and are
 * replaced once events have been pumped. A shared helper does that pumping and also carries out
 * deferred deletes, which the closing tests need. The expected texts are American English, so the
 * fixture's locale has to be set before a window or an expected string is made.
 */
#include <gtest/gtest.h>
#include "support/RecordingTranslator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>

#include "app/ZqResources.h"
#include "dialogs/FilePropertiesWindow.h"
#include "foundation/Tools.h"
#include "operations/DirectorySizeComputer.h"

namespace {

using Node = CTreeItemPtr;

// Fills the record by hand, with no file behind it. The modified time is a constant, so a test can
// compare the label with literal text.
Node ArchiveNode(const QString& inArcPath, quint32 attr, qint64 size = 0)
{
    Node node(new CQTreeItem<CItemDescr>());
    node->m_Item->m_Path.SetFullPath(inArcPath);
    node->m_Item->m_Attr = attr | ITEM_ATTR_ARCHIVED;
    node->m_Item->m_Size = size;
    node->m_Item->m_Modified = QDateTime(QDate(2024, 5, 17), QTime(10, 30, 0));
    return node;
}

// The record is read from the real path, so the file must exist in its final state, permissions
// included, before this is called.
Node DiskNode(const QString& path)
{
    Node node(new CQTreeItem<CItemDescr>());
    node->m_Item->InitByPath(path);
    return node;
}

// The condition is tested before the clock, so one that already holds succeeds without handling
// any events. False means that more than `ms` milliseconds went by.
bool PumpWithDeletesUntil(const std::function<bool()>& done, int ms = 20000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // deleteLater is carried out only here outside a running event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Gives a counting thread time to run instead of spinning on the condition.
        QThread::msleep(2);
    }
    return true;
}

// A time as the window shows it in the default locale's long form.
QString LongTime(const QDateTime& time)
{
    // A default-constructed QLocale takes the default set in SetUp.
    const QLocale locale;
    // Qt's 't' stands for the time zone: "h:mm:ss AP t" becomes "h:mm:ss AP", and trimming drops
    // the space left at the end.
    return locale.toString(time.date(), QLocale::LongFormat) + " "
           + locale.toString(time.time(), locale.timeFormat(QLocale::LongFormat).remove('t').trimmed());
}

class PropertiesWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitZqResources();
        // The default holds for the whole process. Literals such as "1,234 files" and "Friday, May
        // 17, 2024" depend on it.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
};

TEST_F(PropertiesWindow, FileInsideArchiveShowsTypeFromExtensionAndNoDiskFacts)
{
    Node node = ArchiveNode(QStringLiteral("docs/notes.txt"), 0, 2048);
    // Allocated on the heap because the window deletes itself on close.
    auto* w = new CFilePropertiesWindow(node, true);
    QPointer<CFilePropertiesWindow> guard(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("notes.txt properties"));
    EXPECT_EQ(w->ui.labelName->text(), QStringLiteral("notes.txt"));
    EXPECT_EQ(w->ui.labelTypeValue->text(), QStringLiteral("TXT file"));
    EXPECT_EQ(w->ui.labelLocationValue->text(), QStringLiteral("docs"));
    // The expected size comes from the shared formatter, so this checks which number is shown and
    // in which form, not the formatter itself.
    EXPECT_EQ(w->ui.labelSizeValue->text(), GenerateSizeText(2048, true, unsigned(-1), 1024));
    EXPECT_TRUE(w->ui.panelContains->isHidden());
    EXPECT_TRUE(w->ui.panelCreated->isHidden());
    EXPECT_TRUE(w->ui.panelAccessed->isHidden());
    EXPECT_FALSE(w->ui.panelModified->isHidden());
    EXPECT_EQ(w->ui.labelModifiedValue->text(), QStringLiteral("Friday, May 17, 2024 10:30:00 AM"));
    EXPECT_TRUE(w->ui.cbRead->isHidden());
    EXPECT_TRUE(w->ui.cbHidden->isHidden());
    EXPECT_FALSE(w->ui.labelAttributes->isHidden());
    EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));
    w->show();
    w->ui.btnClose->click();
    // Qt deletes such a window through deleteLater, so the pointer is not yet null right after the
    // click and the deferred delete has to be pumped.
    EXPECT_TRUE(PumpWithDeletesUntil([&] { return guard.isNull(); })) << "closing deletes the window";
}

TEST_F(PropertiesWindow, FileWithoutExtensionInsideArchive)
{
    CFilePropertiesWindow w(ArchiveNode(QStringLiteral("README"), 0), true);
    // The type is the extension followed by " file"; an empty extension leaves the leading space.
    EXPECT_EQ(w.ui.labelTypeValue->text(), QStringLiteral(" file"));
    // This window lives on the stack, so a close must not delete it.
    w.setAttribute(Qt::WA_DeleteOnClose, false);
}

// A folder of an archive is counted through its children in the tree.
TEST_F(PropertiesWindow, ArchiveFolderCountUsesDigitGrouping)
{
    Node root = ArchiveNode(QStringLiteral("big"), ITEM_ATTR_DIRECTORY);
    for (int d = 0; d < 56; ++d) {
        Node dir = ArchiveNode(QStringLiteral("big/d%1").arg(d), ITEM_ATTR_DIRECTORY);
        CQTreeItem<CItemDescr>::Link(dir, root);
    }
    // The files are spread by remainder: file 100 goes to d44, since 100 - 56 = 44. Each has size
    // 1, so the total size equals the file count, 1234.
    for (int f = 0; f < 1234; ++f) {
        Node file = ArchiveNode(QStringLiteral("big/d%1/f%2").arg(f % 56).arg(f), 0, 1);
        // The parent is looked up by its bare name among the root's children, so the folders must
        // be linked before the files.
        CQTreeItem<CItemDescr>::Link(file, root->m_Children.value(QStringLiteral("d%1").arg(f % 56)));
    }
    CFilePropertiesWindow w(root, true);
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(w.ui.labelTypeValue->text(), QStringLiteral("File folder"));
    EXPECT_EQ(w.ui.labelContainsValue->text(), QStringLiteral("Computing..."));
    EXPECT_EQ(w.ui.labelSizeValue->text(), QStringLiteral("Computing..."));
    // Waits on the count label alone; the size is then checked without another wait, so both have
    // to be set in the same pass.
    ASSERT_TRUE(PumpWithDeletesUntil([&] { return w.ui.labelContainsValue->text() != QStringLiteral("Computing..."); }));
    // 1,234 is large enough to need a group separator. The folder being shown is not counted
    // itself: 56, not 57.
    EXPECT_EQ(w.ui.labelContainsValue->text(), QStringLiteral("1,234 files, 56 folders"));
    EXPECT_EQ(w.ui.labelSizeValue->text(), GenerateSizeText(1234, true, unsigned(-1), 1024));
}

// The window's own texts are translated with their ids.
TEST_F(PropertiesWindow, TextsAreTranslatedWithTheirIds)
{
    // Has to stand before the window is built, because the texts checked below are already set
    // when the constructor returns.
    CRecordingTranslator translator;
    Node folder = ArchiveNode(QStringLiteral("docs"), ITEM_ATTR_DIRECTORY);
    CFilePropertiesWindow w(folder, true);
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    // The marker gives context and id in front of the source text. The item's name stands before
    // it, outside the translated part.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("docs [CFilePropertiesWindow|IDS_FP_PROPERTIES]properties"));
    EXPECT_EQ(w.ui.labelTypeValue->text(), QStringLiteral("[CFilePropertiesWindow|IDS_FP_FILE_PRPERTIES]File folder"));
    EXPECT_EQ(w.ui.labelSizeValue->text(), QStringLiteral("[CFilePropertiesWindow|IDS_FP_COMPUTING]Computing..."));
    // Uses contains rather than equality because the marker precedes the text while the count is
    // running.
    ASSERT_TRUE(PumpWithDeletesUntil([&] { return !w.ui.labelContainsValue->text().contains("Computing..."); }));
    EXPECT_TRUE(w.ui.labelContainsValue->text().startsWith("[CFilePropertiesWindow|IDS_FP_FILES]"))
        << w.ui.labelContainsValue->text().toStdString();
    Node file = ArchiveNode(QStringLiteral("notes.txt"), 0, 1);
    CFilePropertiesWindow f(file, true);
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(f.ui.labelTypeValue->text(), QStringLiteral("[CFilePropertiesWindow|IDS_FP_FILE]TXT file"));
}

TEST_F(PropertiesWindow, FileOnDiskShowsTimesAndAttributes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plain.txt"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("hello");
    }
    // Permissions change after the inner scope has closed the file and before DiskNode reads its
    // attributes.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser);
    Node node = DiskNode(path);
    node->m_Item->m_Attr |= 0x4; // the DOS system bit hides as well
    CFilePropertiesWindow w(node, false);
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(w.ui.labelName->text(), QStringLiteral("plain.txt"));
    EXPECT_EQ(w.ui.labelLocationValue->text(), dir.path());
    EXPECT_FALSE(w.ui.labelTypeValue->text().isEmpty());
    EXPECT_TRUE(w.ui.panelContains->isHidden());
    EXPECT_FALSE(w.ui.panelCreated->isHidden());
    EXPECT_FALSE(w.ui.panelAccessed->isHidden());
    // The window writes the time into the node it was given, which is why the next line can
    // compare the label with the record.
    EXPECT_FALSE(node->m_Item->LastRead().isNull()) << "the last-read time is stored into the shared record";
    EXPECT_EQ(w.ui.labelAccessedValue->text(), LongTime(node->m_Item->LastRead()));
    EXPECT_EQ(w.ui.labelCreatedValue->text(), LongTime(node->m_Item->Created()));
    // Compared with the record rather than with true, so the line holds whatever InitByPath made
    // of the permissions.
    EXPECT_EQ(w.ui.cbRead->isChecked(), (node->m_Item->m_Attr & ITEM_ATTR_READONLY) != 0);
    // The name has no leading dot, so the tick comes from the bit added above.
    EXPECT_TRUE(w.ui.cbHidden->isChecked());
    EXPECT_FALSE(w.ui.cbRead->isEnabled());
    EXPECT_FALSE(w.ui.cbHidden->isEnabled());

    // A time already in the record is shown as it stands.
    const QDateTime stored(QDate(2001, 2, 3), QTime(4, 5, 6));
    // Far from the file's real access time, so a window that read the disk again would show
    // another date.
    node->m_Item->SetLastRead(stored);
    CFilePropertiesWindow again(node, false);
    again.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(again.ui.labelAccessedValue->text(), QStringLiteral("Saturday, February 3, 2001 4:05:06 AM"));
}

TEST_F(PropertiesWindow, FolderOnDiskIsCounted)
{
    QTemporaryDir dir;
    // Makes a and a/b, the two folders expected below; the temporary folder itself is not counted.
    QDir(dir.path()).mkpath(QStringLiteral("a/b"));
    for (const char* name : {"x", "a/y", "a/b/z"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("12345");
    }
    CFilePropertiesWindow w(DiskNode(dir.path()), false);
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(w.ui.labelTypeValue->text(), QStringLiteral("File folder"));
    ASSERT_TRUE(PumpWithDeletesUntil([&] { return w.ui.labelContainsValue->text() != QStringLiteral("Computing..."); }));
    EXPECT_EQ(w.ui.labelContainsValue->text(), QStringLiteral("3 files, 2 folders"));
}

// The root is a drive; closing while it is still being counted stops the
// counting thread before the window is gone.
TEST_F(PropertiesWindow, RootIsADriveAndClosingMidCountIsClean)
{
    auto* w = new CFilePropertiesWindow(DiskNode(QStringLiteral("/")), false);
    QPointer<CFilePropertiesWindow> guard(w);
    EXPECT_EQ(w->ui.labelTypeValue->text(), QStringLiteral("Drive"));
    EXPECT_EQ(w->ui.labelSizeValue->text(), QStringLiteral("Computing..."));
    // The computer is a child of the window and dies with it, so this pointer is not used after
    // close().
    auto* computer = w->findChild<CDirectorySizeComputer*>();
    ASSERT_NE(computer, nullptr);
    w->show();
    // Closing before the thread runs would not exercise the stop, so the test first waits for it
    // to start.
    ASSERT_TRUE(PumpWithDeletesUntil([&] { return computer->isRunning(); }, 5000));
    w->close();
    EXPECT_TRUE(PumpWithDeletesUntil([&] { return guard.isNull(); }));
}

} // namespace
