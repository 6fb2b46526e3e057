// The main window at start and while navigating, with the real walkers on
// archives written by our own writers: where each start location lands,
// what going up selects, typed paths, the busy state during a projection of
// a nested archive, and a wrong password.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QSplitter>
#include <QTest>
#include <QToolButton>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "app/ZqARC.h"
#include "dialogs/ErrorHandlerDlg.h"
#include "browsing/QIrBreadCrumbBar.h"
#include "browsing/WalkerResult.h"
#include "foundation/ResultCodes.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ModalDriver.h"
#include "support/RebuildKit.h"
#include "support/TestFiles.h"
#include "support/ZipFixtureWriter.h"

#include "MainWindowKit.h"
#include "ModalScript.h"
#include "support/TestTimeouts.h"

using namespace mainwindow;

namespace
{
// HOME points at `path` while it lives.
class HomeFolder
{
public:
    explicit HomeFolder(const QString& path) : m_old(qgetenv("HOME")) { qputenv("HOME", QFile::encodeName(path)); }
    ~HomeFolder() { qputenv("HOME", m_old); }

private:
    QByteArray m_old;
};

// Waits until the window has done all that a navigation sets off: the
// navigation, and the open preview pane's look at the new current row. The
// preview of an archive item extracts it, the window busy under a progress
// window that takes the keyboard, and starts only when the preview thread
// answers, well after the navigation itself has ended: keys sent before that
// would land in the progress window or the list.
bool WaitSettled(ZqARC& window)
{
    return WaitFor([&window] {
        if (window.IsBusy())
            return false;
        auto* pane = window.findChild<QSplitter*>(QStringLiteral("previewSplitter"));
        if (!window.IsArcView() || !pane || pane->sizes().last() < 1)
            return true;
        const int index = window.GetUserData(List(window)->currentItem());
        const CItemDescrPtr item = window.WalkerMan().GetCurrentWalker()->GetDescrList().value(index);
        if (!item || item->IsDots() || item->IsDir())
            return true;
        return window.PreviewMan()->getCurrentPreviewInfo().item == item;
    });
}

class MainWindowNavigation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kSettingsIsolated);
        ASSERT_TRUE(m_tmp.isValid());
        fx = m_tmp.path() + "/fx";
        for (const char* folder : {"d1/d2", "Case", "case", "empty"})
            ASSERT_TRUE(QDir().mkpath(fx + "/" + folder));
        TestFiles::Write(fx + "/plain.txt", "text");
        TestFiles::Write(fx + "/broken.zip", "this is no archive at all");
        ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/a.zip", {CZipFixtureWriter::Entry("docs/"),
                                                             CZipFixtureWriter::Entry("docs/readme.txt", "r"),
                                                             CZipFixtureWriter::Entry("top.txt", "t")}));
        const QByteArray inner =
            CZipFixtureWriter::Build({CZipFixtureWriter::Entry("x/"), CZipFixtureWriter::Entry("x/f.txt", "f")});
        ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/outer.zip", {CZipFixtureWriter::Entry("inner.zip", inner)}));
    }

    // Types a location into the address bar, as the user's Enter does.
    static void Type(ZqARC& window, const QString& text)
    {
        auto* bar = window.findChild<QIrBreadCrumbBar*>(QStringLiteral("AdressBar"));
        ASSERT_NE(nullptr, bar);
        emit bar->locationChanged(text);
        QCoreApplication::processEvents();
        ASSERT_TRUE(WaitIdle(window));
    }

    QTemporaryDir m_tmp;
    QString fx;
    WindowKit kit;
};

TEST_F(MainWindowNavigation, StartWithoutLocationShowsTheHomeFolder)
{
    const HomeFolder home(fx + "/d1");
    ZqARC window{QString()};
    ASSERT_TRUE(WaitIdle(window));
    EXPECT_EQ(fx + "/d1", Location(window));
    EXPECT_EQ("Zq", window.windowTitle());
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

TEST_F(MainWindowNavigation, StartOnAPlainFileListsItsFolderWithTheFileSelectedAndOpensItOnce)
{
    ZqARC window(fx + "/plain.txt");
    ASSERT_TRUE(WaitIdle(window));
    EXPECT_EQ(fx, Location(window));
    EXPECT_EQ(QStringList{"plain.txt"}, SelectedNames(window));
    ASSERT_TRUE(kit.WaitOpened(1));
    EXPECT_EQ(QStringList{fx + "/plain.txt"}, kit.Opened());
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

TEST_F(MainWindowNavigation, StartOnADamagedArchiveSaysSoOnceAndSelectsIt)
{
    ZqARC window(fx + "/broken.zip");
    ASSERT_TRUE(WaitIdle(window));
    EXPECT_EQ(fx, Location(window));
    EXPECT_EQ(QStringList{"broken.zip"}, SelectedNames(window));
    ASSERT_EQ(1, kit.errors.size()) << kit.ErrorTitles().join("\n").toStdString();
    EXPECT_TRUE(kit.ErrorTitles().first().contains("Archive is damaged or broken."))
        << kit.ErrorTitles().first().toStdString();
    EXPECT_TRUE(kit.Opened().isEmpty());
}

// Opening a damaged archive from the list (a tar whose first header is
// garbage, a file with an archive name that holds no archive) says that the
// archive cannot be opened, names it and says why; nothing was extracted,
// and the window stays where it was.
TEST_F(MainWindowNavigation, OpeningADamagedArchiveSaysItCannotBeOpenedAndWhy)
{
    QByteArray tar(2048, '\0');
    tar.replace(0, 100, QByteArray(100, 'X'));
    TestFiles::Write(fx + "/damaged.tar", tar);
    ZqARC window(fx);
    ASSERT_TRUE(WaitIdle(window));
    for (const QString name : {"damaged.tar", "broken.zip"}) {
        kit.errors.clear();
        const int row = RowNames(window).indexOf(name);
        ASSERT_GE(row, 0) << name.toStdString();
        // As a double click on the row does.
        window.StartSetNewItem(window.GetUserData(List(window)->item(row, 0)));
        ASSERT_TRUE(WaitIdle(window));
        EXPECT_EQ(fx, Location(window));
        ASSERT_EQ(1, kit.errors.size()) << kit.ErrorTitles().join("\n").toStdString();
        EXPECT_EQ("The archive cannot be opened.", kit.errors.first().title);
        EXPECT_EQ("Archive is damaged or broken. \"" + fx + "/" + name + "\"", kit.errors.first().text);
    }
}

TEST_F(MainWindowNavigation, StartInsideAnArchiveShowsThatFolderAndStoresNoLastPathInIt)
{
    ZqARC window(fx + "/a.zip/docs");
    ASSERT_TRUE(WaitIdle(window));
    EXPECT_EQ(fx + "/a.zip/docs", Location(window));
    EXPECT_TRUE(window.IsArcView());
    EXPECT_EQ("Zq - docs", window.windowTitle());
    EXPECT_TRUE(RowNames(window).contains("readme.txt")) << RowNames(window).join(",").toStdString();
    // The folder that holds the archive is the window's disk folder and the
    // last location; nothing inside an archive is ever stored.
    EXPECT_EQ(fx, window.CurrentDiskFolder());
    EXPECT_EQ(fx, CZqArcSettings::instance().GetLastLocation());
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

TEST_F(MainWindowNavigation, GoingUpSelectsTheFolderLeftOnlyOneLevelUp)
{
    ZqARC window(fx + "/d1/d2");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_EQ(fx + "/d1/d2", Location(window));

    EXPECT_EQ(Walk::kDone, window.StartSetNewItem(fx + "/d1"));
    EXPECT_EQ(QStringList{"d2"}, SelectedNames(window));

    ASSERT_EQ(Walk::kDone, window.StartSetNewItem(fx + "/d1/d2"));
    EXPECT_EQ(Walk::kDone, window.StartSetNewItem(fx));
    EXPECT_FALSE(SelectedNames(window).contains("d1")) << SelectedNames(window).join(",").toStdString();
    EXPECT_FALSE(SelectedNames(window).contains("d2"));
}

TEST_F(MainWindowNavigation, TheDotDotRowOfAnArchiveFolderSelectsTheFolderLeft)
{
    ZqARC window(fx + "/a.zip/docs");
    ASSERT_TRUE(WaitIdle(window));
    window.StartSetNewItem(0);
    ASSERT_TRUE(WaitIdle(window));
    EXPECT_EQ(fx + "/a.zip", Location(window));
    EXPECT_EQ(QStringList{"docs"}, SelectedNames(window));
    EXPECT_EQ("Zq - a.zip", window.windowTitle());
}

TEST_F(MainWindowNavigation, TypedLocations)
{
    ZqARC window(fx + "/Case");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_EQ(fx + "/Case", Location(window));

    // A sibling whose name differs only in letter case is another folder.
    ASSERT_NO_FATAL_FAILURE(Type(window, fx + "/case"));
    EXPECT_EQ(fx + "/case", Location(window));

    // A final "/" is dropped ...
    ASSERT_NO_FATAL_FAILURE(Type(window, fx + "/d1/"));
    EXPECT_EQ(fx + "/d1", Location(window));

    // ... but "/" stays "/".
    ASSERT_NO_FATAL_FAILURE(Type(window, "/"));
    EXPECT_EQ("/", Location(window));
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

// The widget that takes the user's keys: an open pop-up before the focus.
QWidget* KeyTarget(QWidget* fallback)
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : fallback;
}

// Clicks the free end of the address bar and types `text` and Return, key
// by key, where a user's keys would go.
void TypeIntoBar(ZqARC& window, const QString& text)
{
    auto* bar = window.findChild<QIrBreadCrumbBar*>(QStringLiteral("AdressBar"));
    ASSERT_NE(nullptr, bar);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() - 3, bar->height() / 2));
    ASSERT_TRUE(bar->isEditing());
    QLineEdit* line = bar->comboBox()->lineEdit();
    for (const QChar c : text) {
        QTest::keyClick(KeyTarget(line), c.toLatin1());
        QCoreApplication::processEvents();
    }
    // What was typed stays as typed: a suggestion never changes it unasked.
    EXPECT_EQ(text, line->text());
    QTest::keyClick(KeyTarget(line), Qt::Key_Return);
    // The bar hands the path on after the key, so the window may not be
    // busy yet: wait for it to arrive there (every path typed here is one
    // the window goes to as written).
    EXPECT_TRUE(WaitFor([&] { return Location(window) == text; }));
    ASSERT_TRUE(WaitSettled(window));
}

// Enters the row `name` with the Return key.
void EnterRow(ZqARC& window, const QString& name)
{
    const int row = RowNames(window).indexOf(name);
    ASSERT_GE(row, 0) << name.toStdString();
    List(window)->setCurrentCell(row, 0);
    QTest::keyClick(List(window), Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_TRUE(WaitSettled(window));
}

void AltKey(ZqARC& window, Qt::Key key)
{
    QTest::keyClick(List(window), key, Qt::AltModifier);
    QCoreApplication::processEvents();
    ASSERT_TRUE(WaitSettled(window));
}

TEST_F(MainWindowNavigation, BackAndForwardReturnToFoldersInsideArchives)
{
    ZqARC window(fx + "/a.zip");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(WaitSettled(window));
    ASSERT_NO_FATAL_FAILURE(EnterRow(window, "docs"));
    ASSERT_EQ(fx + "/a.zip/docs", Location(window));
    ASSERT_NO_FATAL_FAILURE(TypeIntoBar(window, fx + "/d1"));
    ASSERT_EQ(fx + "/d1", Location(window));

    ASSERT_NO_FATAL_FAILURE(AltKey(window, Qt::Key_Left));
    EXPECT_EQ(fx + "/a.zip/docs", Location(window));
    ASSERT_NO_FATAL_FAILURE(AltKey(window, Qt::Key_Left));
    EXPECT_EQ(fx + "/a.zip", Location(window));
    ASSERT_NO_FATAL_FAILURE(AltKey(window, Qt::Key_Right));
    EXPECT_EQ(fx + "/a.zip/docs", Location(window));
    // The back button does the same.
    auto* back = window.findChild<QAbstractButton*>(QStringLiteral("BackButton"));
    ASSERT_NE(nullptr, back);
    QTest::mouseClick(back, Qt::LeftButton);
    ASSERT_TRUE(WaitSettled(window));
    EXPECT_EQ(fx + "/a.zip", Location(window));
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

TEST_F(MainWindowNavigation, ATypedPathGoesWhereItSaysAlsoInsideAnArchive)
{
    ZqARC window(fx + "/outer.zip/inner.zip");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(WaitSettled(window));
    ASSERT_EQ(fx + "/outer.zip/inner.zip", Location(window));
    // The start of the current location: a completion would add the rest.
    ASSERT_NO_FATAL_FAILURE(TypeIntoBar(window, fx + "/outer.zip"));
    EXPECT_EQ(fx + "/outer.zip", Location(window));
    ASSERT_NO_FATAL_FAILURE(TypeIntoBar(window, fx));
    EXPECT_EQ(fx, Location(window));
    ASSERT_NO_FATAL_FAILURE(TypeIntoBar(window, fx + "/a.zip/docs"));
    EXPECT_EQ(fx + "/a.zip/docs", Location(window));
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

// The picture of a row of the list, compared by its pixels.
QImage RowIcon(ZqARC& window, const QString& name)
{
    const int row = RowNames(window).indexOf(name);
    EXPECT_GE(row, 0) << name.toStdString();
    return row < 0 ? QImage() : List(window)->item(row, 0)->icon().pixmap(16, 16).toImage();
}

QStringList CrumbTexts(ZqARC& window)
{
    QStringList texts;
    for (QToolButton* crumb : window.findChild<QIrBreadCrumbBar*>(QStringLiteral("AdressBar"))->crumbButtons())
        texts << crumb->text();
    return texts;
}

QImage CrumbIcon(ZqARC& window, const QString& text)
{
    for (QToolButton* crumb : window.findChild<QIrBreadCrumbBar*>(QStringLiteral("AdressBar"))->crumbButtons())
        if (crumb->text() == text)
            return crumb->icon().pixmap(16, 16).toImage();
    ADD_FAILURE() << "no crumb " << text.toStdString() << " in " << CrumbTexts(window).join(",").toStdString();
    return QImage();
}

TEST_F(MainWindowNavigation, CrumbsInsideArchivesShowTheFolderAndArchivePicturesOfTheList)
{
    ZqARC window(fx);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(WaitSettled(window));
    const QImage folder = RowIcon(window, "d1");
    const QImage zip = RowIcon(window, "a.zip");
    ASSERT_NE(folder, zip);
    EXPECT_EQ(folder, CrumbIcon(window, "fx"));

    // Entered from the list, nested, and typed.
    ASSERT_NO_FATAL_FAILURE(EnterRow(window, "a.zip"));
    ASSERT_NO_FATAL_FAILURE(EnterRow(window, "docs"));
    ASSERT_EQ(fx + "/a.zip/docs", Location(window));
    EXPECT_EQ(zip, CrumbIcon(window, "a.zip"));
    EXPECT_EQ(folder, CrumbIcon(window, "docs"));

    ASSERT_NO_FATAL_FAILURE(TypeIntoBar(window, fx + "/outer.zip/inner.zip/x"));
    ASSERT_EQ(fx + "/outer.zip/inner.zip/x", Location(window));
    EXPECT_EQ(zip, CrumbIcon(window, "outer.zip"));
    EXPECT_EQ(zip, CrumbIcon(window, "inner.zip"));
    EXPECT_EQ(folder, CrumbIcon(window, "x"));
    EXPECT_EQ(folder, CrumbIcon(window, "fx"));
}

TEST_F(MainWindowNavigation, RequestsDuringTheProjectionOfANestedArchiveAreDroppedWithOne)
{
    ZqARC window(fx);
    ASSERT_TRUE(WaitIdle(window));

    const int started = window.StartSetNewItem(fx + "/outer.zip/inner.zip");
    if (started == Walk::kPending) {
        EXPECT_TRUE(window.IsBusy());
        EXPECT_EQ(Walk::kUnchanged, window.StartSetNewItem(fx + "/d1"));
        EXPECT_EQ(Walk::kUnchanged, window.StartSetNewItem(0));
    } else {
        ADD_FAILURE() << "the nested archive was entered at once: " << started;
    }
    ASSERT_TRUE(WaitIdle(window));
    EXPECT_EQ(fx + "/outer.zip/inner.zip", Location(window));
    EXPECT_TRUE(RowNames(window).contains("x")) << RowNames(window).join(",").toStdString();
    EXPECT_EQ("Zq - inner.zip", window.windowTitle());
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

TEST_F(MainWindowNavigation, AResultSelectionDroppedWhileBusyRunsWhenTheNavigationEnds)
{
    ZqARC window(fx);
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_EQ(Walk::kPending, window.StartSetNewItem(fx + "/outer.zip/inner.zip"));
    window.SelectItemsByPathList({fx + "/d1/d2"}, true);
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(WaitFor([&] { return Location(window) == fx + "/d1"; }, 10000)) << Location(window).toStdString();
    ASSERT_TRUE(WaitIdle(window));
    EXPECT_EQ(QStringList{"d2"}, SelectedNames(window));
}

TEST_F(MainWindowNavigation, AWrongPasswordAsksAgainAndDecliningLeavesTheWindowIdleWhereItWas)
{
    TestFiles::Write(fx + "/src/secret.txt", "secret");
    ASSERT_EQ(0, RebuildKit::MakeZq(fx + "/enc.zq", {fx + "/src/secret.txt"}, 0, "right"));
    ZqARC window(fx);
    ASSERT_TRUE(WaitIdle(window));

    ScriptedQuestions::PushPassword("wrong");
    const int result = window.StartSetNewItem(fx + "/enc.zq");
    ASSERT_TRUE(WaitIdle(window));
    EXPECT_EQ(Rc::kCancelled, result);
    EXPECT_FALSE(window.IsBusy());
    EXPECT_EQ(fx, Location(window));
    EXPECT_FALSE(window.IsArcView());
    // The second question says the first password was wrong; a declined
    // question is the user's own end and shows no message.
    const QList<CAskedQuestion> asked = ScriptedQuestions::Asked();
    ASSERT_EQ(2, asked.size());
    EXPECT_FALSE(asked.at(0).flag);
    EXPECT_TRUE(asked.at(1).flag);
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();

    // The right password opens it.
    ScriptedQuestions::PushPassword("right");
    window.StartSetNewItem(fx + "/enc.zq");
    ASSERT_TRUE(WaitIdle(window));
    EXPECT_EQ(fx + "/enc.zq", Location(window));
    EXPECT_TRUE(RowNames(window).contains("secret.txt")) << RowNames(window).join(",").toStdString();
}
TEST_F(MainWindowNavigation, AVanishedFolderIsReportedOnceAndLeftForHome)
{
    const HomeFolder home(fx + "/d1");
    ZqARC window(fx + "/empty");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_EQ(fx + "/empty", Location(window));

    // While the folder exists nothing happens.
    window.ValidateCurrentPath();
    EXPECT_EQ(fx + "/empty", Location(window));

    ASSERT_TRUE(QDir(fx + "/empty").removeRecursively());
    QString shownText;
    QStringList stacked;
    ModalDriver::OnNextModal([&](QWidget* dialog) {
        for (QLabel* label : dialog->findChildren<QLabel*>())
            shownText += label->text() + "|";
        // The drive refresh checks again every second while the box is
        // open. A second box would run inside this one's event loop, and
        // this one could not return before someone answered that one.
        ModalScript stray;
        window.ValidateCurrentPath();
        stacked = stray.seen;
        ModalDriver::PressKey(dialog, Qt::Key_Return);
    });
    window.ValidateCurrentPath();
    ASSERT_TRUE(WaitIdle(window));
    EXPECT_TRUE(shownText.contains(fx + "/empty")) << shownText.toStdString();
    EXPECT_TRUE(stacked.isEmpty()) << stacked.join(",").toStdString();
    EXPECT_EQ(fx + "/d1", Location(window));
}

TEST_F(MainWindowNavigation, RecentArchivesOpenOrAreDroppedWhenGone)
{
    ZqARC window(fx);
    ASSERT_TRUE(WaitIdle(window));
    CZqArcSettings& settings = CZqArcSettings::instance();
    window.StartSetNewItem(fx + "/a.zip");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(settings.GetRecentArchiveList().contains(fx + "/a.zip"));
    window.StartSetNewItem(fx);
    ASSERT_TRUE(WaitIdle(window));

    QMetaObject::invokeMethod(&window, "OpenRecentArc", Q_ARG(QString, fx + "/a.zip"));
    ASSERT_TRUE(WaitIdle(window));
    EXPECT_EQ(fx + "/a.zip", Location(window));

    TestFiles::Write(fx + "/gone.zip", CZipFixtureWriter::Build({CZipFixtureWriter::Entry("g.txt", "g")}));
    settings.AddArchiveToRecent(fx + "/gone.zip");
    ASSERT_TRUE(QFile::remove(fx + "/gone.zip"));
    // The message names the file that is gone, and why.
    QString shown;
    ModalDriver::OnNextModal([&shown](QWidget* dialog) {
        if (auto* box = qobject_cast<CErrorHandlerDlg*>(dialog))
            shown = box->ui.labelErrorMessage->text().remove(QChar(0x200B));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QMetaObject::invokeMethod(&window, "OpenRecentArc", Q_ARG(QString, fx + "/gone.zip"));
    EXPECT_TRUE(shown.startsWith("\"" + fx + "/gone.zip\": " + QString::fromLocal8Bit(strerror(ENOENT)) + "\n"))
        << shown.toStdString();
    EXPECT_FALSE(settings.GetRecentArchiveList().contains(fx + "/gone.zip"));
    EXPECT_EQ(fx + "/a.zip", Location(window));
}
} // namespace

// Results of an operation: in the desktop file browser when the user chose
// it (results inside an archive: the archive's folder there, and the
// results selected in the window too), else selected in the window at
// their folder.
TEST_F(MainWindowNavigation, ResultsGoToTheFileBrowserOrAreSelectedInTheWindow)
{
    ZqARC window(fx);
    ASSERT_TRUE(WaitIdle(window));

    CZqArcSettings::instance().SetShowFilesMode(1);
    window.SelectItemsByPathList({fx + "/d1/d2"}, false);
    ASSERT_TRUE(kit.WaitOpened(1));
    EXPECT_EQ(QStringList{fx + "/d1"}, kit.Opened());
    EXPECT_EQ(fx, Location(window));

    kit.desktop.ClearLog();
    window.SelectItemsByPathList({fx + "/a.zip/docs/readme.txt"}, false);
    ASSERT_TRUE(kit.WaitOpened(1));
    EXPECT_EQ(QStringList{fx}, kit.Opened());
    ASSERT_TRUE(WaitFor([&] { return Location(window) == fx + "/a.zip/docs"; }, 10000)) << Location(window).toStdString();
    ASSERT_TRUE(WaitIdle(window));
    EXPECT_EQ(QStringList{"readme.txt"}, SelectedNames(window));

    kit.desktop.ClearLog();
    CZqArcSettings::instance().SetShowFilesMode(0);
    window.SelectItemsByPathList({fx + "/d1/d2"}, false);
    ASSERT_TRUE(WaitFor([&] { return Location(window) == fx + "/d1"; }, 10000)) << Location(window).toStdString();
    ASSERT_TRUE(WaitIdle(window));
    EXPECT_EQ(QStringList{"d2"}, SelectedNames(window));
    EXPECT_TRUE(kit.Opened().isEmpty());
    CZqArcSettings::instance().SetShowFilesMode(1);
}

// Every projection clears the preview's password field, whatever follows
// it: opening with the desktop's application (Run), the viewer or the
// editor.
TEST_F(MainWindowNavigation, EveryProjectionClearsThePreviewPassword)
{
    ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/three.zip", {CZipFixtureWriter::Entry("open.txt", "o"),
                                                             CZipFixtureWriter::Entry("view.txt", "v"),
                                                             CZipFixtureWriter::Entry("edit.txt", "e")}));
    CZqArcSettings::instance().SetExternalViewerPath("true %file");
    CZqArcSettings::instance().SetExternalEditorPath("true %file");
    ZqARC window(fx + "/three.zip");
    ASSERT_TRUE(WaitIdle(window));
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("previewEditAskPass"));
    ASSERT_NE(nullptr, field);

    for (const char* name : {"open.txt", "view.txt", "edit.txt"}) {
        const QString item = QString::fromLatin1(name);
        ASSERT_TRUE(Select(window, {item}));
        // The pane's own preview of the new row extracts it too: the
        // command waits for that to end, or the window is busy and takes
        // none.
        ASSERT_TRUE(WaitSettled(window)) << name;
        field->setText(QStringLiteral("secret"));
        if (item == "open.txt") {
            List(window)->setCurrentCell(RowNames(window).indexOf(item), 0);
            ASSERT_TRUE(Select(window, {item}));
            ASSERT_TRUE(WaitSettled(window)) << name;
            Action(window, "actionRun")->trigger();
        } else {
            Action(window, item == "view.txt" ? "actionOpenInExternalViewer" : "actionOpenInExternalEditor")->trigger();
        }
        ASSERT_TRUE(WaitFor([&] { return window.WalkerMan().GetProjectionFullPath().endsWith("/" + item); }))
            << name;
        ASSERT_TRUE(WaitIdle(window)) << name;
        EXPECT_TRUE(field->text().isEmpty()) << name;
    }
    ASSERT_TRUE(kit.WaitOpened(1));
    ASSERT_EQ(1, kit.Opened().size());
    EXPECT_TRUE(kit.Opened().first().endsWith("/open.txt"));
    CZqArcSettings::instance().SetExternalViewerPath(QString());
    CZqArcSettings::instance().SetExternalEditorPath(QString());
}
