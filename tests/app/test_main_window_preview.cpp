// The main window's preview pane through the real window, walkers and
// preview thread: which page each kind of row gets, when no request is
// made, links in an HTML page, a protected PDF and the pane's width.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWebView>

#include <zlib.h>

#include <cerrno>
#include <cstring>

#include "app/ZqARC.h"
#include "preview/PreviewCardText.h"
#include "preview/PreviewManager.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ModalDriver.h"
#include "support/PdfFixtureWriter.h"
#include "support/ReadRightsEnforced.h"
#include "support/RebuildKit.h"
#include "support/TestFiles.h"
#include "support/ZipFixtureWriter.h"
#include "support/ZipTestKit.h"

#include "MainWindowKit.h"
#include "support/TestTimeouts.h"

using namespace mainwindow;

namespace
{
// A name that is missing from the window records a non-fatal failure and still returns null.
// Helpers such as Text and PaneWidth dereference the result at once, so the name has to be one the
// window really has.
template <class T>
T* Child(ZqARC& window, const char* name)
{
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(nullptr, child) << name;
    return child;
}

// Gives the object name of the page on top of the stack, or an empty string when the stack has no
// current page.
QString Page(ZqARC& window)
{
    QWidget* page = Child<QStackedWidget>(window, "previewStackedWidget")->currentWidget();
    return page ? page->objectName() : QString();
}

// Reads the label even when it is hidden or sits on a page behind another one, so a test that
// cares whether the user sees the text asks Shown as well.
QString Text(ZqARC& window, const char* label)
{
    return Child<QLabel>(window, label)->text();
}

// Shown on its page (the page itself may be hidden behind another one).
bool Shown(ZqARC& window, const char* name)
{
    QWidget* widget = Child<QWidget>(window, name);
    // isHidden tells whether the widget itself was hidden, whereas isVisible would also be false
    // because of a hidden parent. That matters here because many of the tests never call show() on
    // the window.
    return widget && !widget->isHidden();
}

// Waits for the page and, when `cardName` is given, for the card's file name too. Moving from one
// card to another leaves the same page on top, so without the name the wait could end at once on
// the previous row's card. An empty `cardName` checks the page alone.
bool WaitPage(ZqARC& window, const QString& page, const QString& cardName = QString())
{
    return WaitFor([&] {
        if (Page(window) != page)
            return false;
        return cardName.isEmpty() || Text(window, "lblPreviewOutArcFileName") == cardName;
    });
}

// The pane is the last widget of the splitter, and QSplitter reports a collapsed widget with size
// 0, so 0 here means that the pane is closed.
int PaneWidth(ZqARC& window)
{
    return Child<QSplitter>(window, "previewSplitter")->sizes().last();
}

// Calls a slot by its name through the meta-object, which also reaches slots that are not public.
// The direct connection runs it before this returns, so callers can check the outcome on their
// next line.
void Invoke(ZqARC& window, const char* slot)
{
    ASSERT_TRUE(QMetaObject::invokeMethod(&window, slot, Qt::DirectConnection)) << slot;
}

// Opens the window at `path` with the pane open.
void Open(ZqARC& window)
{
    // The window got its folder or archive from its constructor; this waits for that work to end
    // before touching the pane. A pane that already has a width is left as it is. A failed ASSERT
    // leaves just this helper, not the calling test.
    ASSERT_TRUE(WaitIdle(window));
    if (PaneWidth(window) < 1)
        Invoke(window, "OnShowPreview");
    ASSERT_GT(PaneWidth(window), 0);
}

// Receives the web addresses handed to the desktop.
class WebRecorder : public QObject
{
    Q_OBJECT
public:
    // Addresses in the order they arrived; the test compares the whole list, so an extra or
    // repeated address fails it too.
    QStringList opened;
public slots:
    // QDesktopServices finds this slot by the name "open" and passes it one QUrl, so both the name
    // and the parameter have to stay. Being a slot in a .cpp file, it also depends on the .moc
    // included at the end.
    void open(const QUrl& url) { opened << url.toString(); }
};

// googletest builds a new fixture object for each test, so each one starts with its own temporary
// folder holding d1, broken.zip and a.zip. The tests create their windows as locals, which are
// therefore gone before `kit` and the folder are destroyed.
class MainWindowPreview : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so when this check fails no
        // window is built.
        ASSERT_TRUE(kSettingsIsolated);
        ASSERT_TRUE(m_tmp.isValid());
        fx = m_tmp.path() + "/fx";
        ASSERT_TRUE(QDir().mkpath(fx + "/d1"));
        // Plain text under an archive's name: this is the damaged archive of the tests below.
        TestFiles::Write(fx + "/broken.zip", "this is no archive at all");
        // One folder, one file inside it and one file at the root, which gives the tests a folder
        // row, a file row and a place with a ".." row.
        ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/a.zip", {CZipFixtureWriter::Entry("docs/"),
                                                             CZipFixtureWriter::Entry("docs/readme.txt", "r"),
                                                             CZipFixtureWriter::Entry("top.txt", "top text")}));
    }

    // Declared before `kit` and so destroyed after it; the folder and what the tests wrote into it
    // are removed then.
    QTemporaryDir m_tmp;
    // Root of the test's files, without a trailing slash; paths are built as fx + "/name".
    QString fx;
    // Collects the errors and the opened files and addresses that the tests look at, often as
    // their last step.
    WindowKit kit;
};

// Walks through the kinds of rows and checks page, caption and buttons for each. The blocks build
// separate windows, so a page left over from one block cannot satisfy the wait of the next.
// Extract is offered for the archive's root and for a folder in it, but not for a folder on disk,
// a damaged archive or the ".." row.
TEST_F(MainWindowPreview, EachKindOfRowGetsItsPage)
{
    {
        SCOPED_TRACE("folder on disk");
        ZqARC window(fx);
        Open(window);
        MakeCurrent(window, "d1");
        ASSERT_TRUE(WaitPage(window, "previewPageOutArc", "d1"));
        EXPECT_EQ("Folder name:", Text(window, "lblPreviewOutArcFileNameCaption"));
        EXPECT_FALSE(Shown(window, "btnPreviewExtract"));
        EXPECT_FALSE(Shown(window, "btnPreviewLaunch"));
        EXPECT_FALSE(Shown(window, "labelPreviewOutArcText"));
    }
    {
        SCOPED_TRACE("damaged zip on disk");
        ZqARC window(fx);
        Open(window);
        MakeCurrent(window, "broken.zip");
        ASSERT_TRUE(WaitPage(window, "previewPageOutArc", "broken.zip"));
        EXPECT_TRUE(Shown(window, "labelPreviewOutArcText"));
        EXPECT_EQ("Archive is damaged or broken.", Text(window, "labelPreviewOutArcText"));
        EXPECT_FALSE(Shown(window, "btnPreviewExtract"));
        // Launch stays although Extract is gone: the file cannot be read as an archive, but it is
        // still a file on disk.
        EXPECT_TRUE(Shown(window, "btnPreviewLaunch"));
        const QPixmap icon = Child<QLabel>(window, "labelPreviewOutArcIcon")->pixmap(Qt::ReturnByValue);
        EXPECT_EQ(QSize(128, 128), icon.size());
    }
    {
        SCOPED_TRACE("the archive's root");
        ZqARC window(fx + "/a.zip");
        Open(window);
        ASSERT_EQ(".", RowNames(window).value(0));
        // The "." row may already be the current one after opening, and the same row again makes
        // no request. Going to another row first makes the next step a real change.
        MakeCurrent(window, "top.txt");
        MakeCurrent(window, ".");
        ASSERT_TRUE(WaitPage(window, "previewPageOutArc", "a.zip"));
        EXPECT_EQ("File name:", Text(window, "lblPreviewOutArcFileNameCaption"));
        // While the archive open manager is busy the card is asked for again
        // and shows the plain file meanwhile.
        EXPECT_TRUE(WaitFor([&] { return Shown(window, "btnPreviewExtract"); }));
        EXPECT_FALSE(Shown(window, "labelPreviewOutArcText"));

        // The trace for the archive's root is still in scope, so a failure from here on prints
        // both traces, and one in the last part prints three.
        SCOPED_TRACE("folder in the archive");
        MakeCurrent(window, "docs");
        ASSERT_TRUE(WaitPage(window, "previewPageOutArc", "docs"));
        EXPECT_EQ("Folder name:", Text(window, "lblPreviewOutArcFileNameCaption"));
        EXPECT_TRUE(Shown(window, "btnPreviewExtract"));
        EXPECT_FALSE(Shown(window, "btnPreviewLaunch"));
        // The folder picture is drawn, not an empty square.
        const QImage folder = Child<QLabel>(window, "labelPreviewOutArcIcon")->pixmap(Qt::ReturnByValue).toImage();
        ASSERT_EQ(QSize(128, 128), folder.size());
        // A fully transparent picture would pass the size check as well, so the middle pixel of
        // the 128 x 128 picture has to have some opacity.
        EXPECT_GT(qAlpha(folder.pixel(64, 64)), 0);

        SCOPED_TRACE("file in the archive");
        MakeCurrent(window, "top.txt");
        ASSERT_TRUE(WaitPage(window, "previewPageText"));
        // The page can be on top before its text has arrived, so the content gets a wait of its
        // own.
        ASSERT_TRUE(WaitFor([&] {
            return Child<QTextEdit>(window, "editPreviewText")->toPlainText() == "top text";
        }));
        EXPECT_EQ("top.txt", Text(window, "lblPreviewFileNameTop"));
        EXPECT_TRUE(Shown(window, "btnExtractPreviewText"));
        EXPECT_FALSE(Shown(window, "buttonPreviewAsHtml"));
        EXPECT_TRUE(WaitIdle(window));
    }
    {
        SCOPED_TRACE("the .. row inside a folder of the archive");
        ZqARC window(fx + "/a.zip/docs");
        Open(window);
        ASSERT_EQ("..", RowNames(window).value(0));
        // Puts the text page on top first, so that the card awaited below can come from nothing
        // but the move to "..".
        MakeCurrent(window, "readme.txt");
        ASSERT_TRUE(WaitPage(window, "previewPageText"));
        ASSERT_TRUE(WaitIdle(window));
        MakeCurrent(window, "..");
        // Inside a folder the ".." row stands for the folder being looked at: the card says
        // "docs", not the name of the archive above it.
        ASSERT_TRUE(WaitPage(window, "previewPageOutArc", "docs"));
        EXPECT_EQ("Folder name:", Text(window, "lblPreviewOutArcFileNameCaption"));
        EXPECT_FALSE(Shown(window, "btnPreviewExtract"));
    }
    // `kit` belongs to the fixture, so this covers the windows of all the blocks above.
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

// Archives on disk whose listing needs a password are sound archives: the
// preview gives them the archive's card (its picture, Extract) as it gives an
// encrypted Zq archive, never a damaged one's, and asks nothing.
TEST_F(MainWindowPreview, AnArchiveWhoseListingNeedsAPasswordGetsTheArchivesCard)
{
    ASSERT_TRUE(ZipTestKit::HaveTool("7z"));
    TestFiles::Write(fx + "/src/secret.txt", "hidden");
    ASSERT_TRUE(QDir().mkpath(fx + "/locked"));
    // With 7z, -p alone encrypts the content and leaves the names readable. -mhe=on encrypts the
    // headers too, which is what makes the listing itself need the password.
    ASSERT_EQ(0, ZipTestKit::RunTool("7z", {"a", "-bd", "-t7z", "-mhe=on", "-pPASS", fx + "/locked/names.7z", "secret.txt"},
                                     fx + "/src")
                     .exitCode);
    ASSERT_EQ(0, RebuildKit::MakeZq(fx + "/locked/sealed.zq", {fx + "/src/secret.txt"}, 0, "PASS"));
    ZqARC window(fx + "/locked");
    Open(window);
    for (const QString name : {"sealed.zq", "names.7z"}) {
        SCOPED_TRACE(name.toStdString());
        // Selects the other archive first, so that the row under test is always a change of row.
        // For "sealed.zq" the pane goes by way of "names.7z", and the other way round.
        MakeCurrent(window, name == "names.7z" ? "sealed.zq" : "names.7z");
        MakeCurrent(window, name);
        ASSERT_TRUE(WaitPage(window, "previewPageOutArc", name));
        // Extract may come later than the page and the name, so it is waited for. If it never
        // comes, the card's message is printed as the likely reason.
        ASSERT_TRUE(WaitFor([&] { return Shown(window, "btnPreviewExtract"); }))
            << Text(window, "labelPreviewOutArcText").toStdString();
        EXPECT_FALSE(Shown(window, "labelPreviewOutArcText")) << Text(window, "labelPreviewOutArcText").toStdString();
        EXPECT_TRUE(Shown(window, "btnPreviewLaunch"));
        EXPECT_EQ("File name:", Text(window, "lblPreviewOutArcFileNameCaption"));
    }
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

// A folder is a folder whatever its name: one named like a text file, a
// picture or an archive gets the folder's card, never a file's content or a
// read failure.
TEST_F(MainWindowPreview, AFolderNamedLikeAFileGetsTheFolderCard)
{
    // The endings cover a text, a web page, a picture, a PDF and an archive. Each folder gets a
    // subfolder "inner", so none of them is empty.
    const QStringList folders = {"numbers 1.txt", "page.html", "x.png", "doc.pdf", "x.zip"};
    for (const QString& name : folders)
        ASSERT_TRUE(QDir().mkpath(fx + "/named/" + name + "/inner"));
    TestFiles::Write(fx + "/named/plain.txt", "plain");
    ZqARC window(fx + "/named");
    Open(window);
    for (const QString& name : folders) {
        SCOPED_TRACE(name.toStdString());
        // Each round starts from a text page, so the folder card has to replace real content and
        // cannot be the card of the round before.
        MakeCurrent(window, "plain.txt");
        ASSERT_TRUE(WaitPage(window, "previewPageText"));
        MakeCurrent(window, name);
        ASSERT_TRUE(WaitPage(window, "previewPageOutArc", name)) << Page(window).toStdString();
        EXPECT_EQ("Folder name:", Text(window, "lblPreviewOutArcFileNameCaption"));
        EXPECT_FALSE(Shown(window, "labelPreviewOutArcText")) << Text(window, "labelPreviewOutArcText").toStdString();
        EXPECT_FALSE(Shown(window, "btnPreviewLaunch"));
        EXPECT_FALSE(Shown(window, "btnPreviewExtract"));
    }
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

// The archive opens without a password and the item alone needs one. The pane asks for it on a
// page of its own instead of in a dialog, and the typed password then leads to the item's text.
TEST_F(MainWindowPreview, AnEncryptedItemWithoutAKnownPasswordGetsTheArchivePasswordPage)
{
    TestFiles::Write(fx + "/secret.txt", "hidden");
    QProcess sevenZip;
    sevenZip.setWorkingDirectory(fx);
    // Encryption of this kind covers an entry's content but not its name, so the window can list
    // secret.txt without asking for anything.
    sevenZip.start("7z", {"a", "-tzip", "-pgood", "-mem=ZipCrypto", "enc.zip", "secret.txt"});
    ASSERT_TRUE(sevenZip.waitForFinished(CeilingMs(20000)));
    ASSERT_EQ(0, sevenZip.exitCode()) << sevenZip.readAllStandardOutput().toStdString();

    ZqARC window(fx + "/enc.zip");
    Open(window);
    MakeCurrent(window, "secret.txt");
    ASSERT_TRUE(WaitPage(window, "previewPageAskPassword"));
    EXPECT_EQ("File name: secret.txt", Text(window, "previewLabelFileNameAskPass"));
    // The title names the archive while the page names the item, because the password asked for is
    // the archive's.
    EXPECT_EQ("enc.zip", Text(window, "lblPreviewFileNameTop"));
    EXPECT_TRUE(Shown(window, "previewLabelAskPass"));
    EXPECT_FALSE(Shown(window, "previewLabelAskPdfPass"));
    EXPECT_FALSE(Shown(window, "previewLabelWrongPass"));
    // The button follows the edit field: disabled while the field is empty, enabled as soon as the
    // setText below fills it.
    EXPECT_FALSE(Child<QPushButton>(window, "btnAskPassPreview")->isEnabled());
    EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty());

    // The typed password extracts the item without a question.
    Child<QLineEdit>(window, "previewEditAskPass")->setText("good");
    QPushButton* button = Child<QPushButton>(window, "btnAskPassPreview");
    ASSERT_TRUE(button->isEnabled());
    button->click();
    ASSERT_TRUE(WaitPage(window, "previewPageText"));
    ASSERT_TRUE(WaitFor([&] { return Child<QTextEdit>(window, "editPreviewText")->toPlainText() == "hidden"; }));
    // The password is cleared from the field once it has been used.
    EXPECT_TRUE(Child<QLineEdit>(window, "previewEditAskPass")->text().isEmpty());
    EXPECT_TRUE(WaitIdle(window));
}

// Records the modal windows shown while it lives, and closes each, so
// that a test that meets one fails instead of waiting for ever.
class ModalCounter : public QObject
{
public:
    // A filter on the application object sees the events of objects in the main thread before they
    // do, so windows created later need no registration.
    ModalCounter() { qApp->installEventFilter(this); }
    ~ModalCounter() override { qApp->removeEventFilter(this); }
    // One "title | class name" entry per modal window, so a failing test can print which window
    // came up.
    QStringList shown;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Objects still being built pass through here too: nothing of them
        // is looked at before the event says it is a shown widget.
        if (event->type() != QEvent::Show || !object->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(object);
        // A progress window may come up when the machine is slow: it is the
        // work being shown, not a question, and closing it would ask whether
        // to abort.
        if (widget->isWindow() && widget->isModal() && !ModalDriver::IsProgressWindow(widget))
        {
            shown << widget->windowTitle() + " | " + widget->metaObject()->className();
            // Closing waits for the next turn of the event loop, because the window is still in
            // the middle of being shown here. With `widget` as the timer's context, the call is
            // dropped if the window is destroyed before that.
            QTimer::singleShot(0, widget, [widget] { widget->close(); });
        }
        // False lets the event go on to its window: the filter watches and holds nothing back.
        return false;
    }
};

// An item the preview cannot extract (a name longer than the file system
// takes) gets its card in the pane saying why: no dialog is shown, the
// next click on another row previews that row, and coming back fails
// the same quiet way.
TEST_F(MainWindowPreview, AnItemThatCannotBeExtractedSaysSoInThePane)
{
    // 299 letters and ".txt" make 303 bytes, more than the 255 that common Linux file systems
    // allow for one name. An archive can still store such a name.
    const QByteArray longName = QByteArray(299, 'n') + ".txt";
    ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/long.zip", {CZipFixtureWriter::Entry(longName, "never"),
                                                            CZipFixtureWriter::Entry("ok.txt", "fine")}));
    // Built before the window, so it also sees a dialog shown during the window's construction,
    // and it outlives the window.
    ModalCounter modals;
    ZqARC window(fx + "/long.zip");
    window.show();
    Open(window);
    CArchiveContentWidget* list = List(window);
    // Sends a real mouse click to the row's first cell. An ASSERT in a lambda returns from the
    // lambda alone, which is why the callers ask HasFatalFailure after each click.
    const auto click = [&](const QString& name) {
        const int row = RowNames(window).indexOf(name);
        ASSERT_GE(row, 0) << name.toStdString();
        const QRect cell = list->visualItemRect(list->item(row, 0));
        // Clicks 10 pixels in from the cell's left edge: with a name of 303 characters the cell
        // can be wider than the visible list, and its centre would then lie outside the viewport.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(cell.left() + 10, cell.center().y()));
    };
    // The second round comes back to the failing item after another row was previewed, and expects
    // the same card again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        click(QString::fromLatin1(longName));
        ASSERT_FALSE(HasFatalFailure());
        // Waits for the message as well as the page, since a card without a message would not yet
        // be the failure.
        ASSERT_TRUE(WaitFor([&] { return Page(window) == "previewPageOutArc" && Shown(window, "labelPreviewOutArcText"); }))
            << Page(window).toStdString();
        ASSERT_TRUE(WaitIdle(window));
        EXPECT_EQ(QString::fromLatin1(longName), Text(window, "lblPreviewOutArcFileName"));
        const QString why = Text(window, "labelPreviewOutArcText");
        EXPECT_TRUE(why.contains("Can't create target file.")) << why.toStdString();
        // The expected words come from strerror, so the check holds in whatever language the
        // system reports its errors.
        EXPECT_TRUE(why.contains(QString::fromLocal8Bit(strerror(ENAMETOOLONG)))) << why.toStdString();
        EXPECT_FALSE(Shown(window, "btnPreviewLaunch"));

        click("ok.txt");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(WaitPage(window, "previewPageText"));
        ASSERT_TRUE(WaitFor([&] { return Child<QTextEdit>(window, "editPreviewText")->toPlainText() == "fine"; }));
        ASSERT_TRUE(WaitIdle(window));
    }
    EXPECT_TRUE(modals.shown.isEmpty()) << modals.shown.join("\n").toStdString();
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
    EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty());
}

// Counts the preview requests themselves rather than what the pane shows, because a needless
// request for the same row would leave no trace on the page.
TEST_F(MainWindowPreview, NoRequestWhileCollapsedOrForTheSameRowAndReopeningRequestsTheCurrentRow)
{
    TestFiles::Write(fx + "/one.txt", "1");
    TestFiles::Write(fx + "/two.txt", "2");
    ZqARC window(fx);
    Open(window);
    PreviewManager* manager = window.PreviewMan();
    ASSERT_NE(nullptr, manager);
    MakeCurrent(window, "one.txt");
    ASSERT_TRUE(WaitPage(window, "previewPageText"));

    // Attached after the first preview is on its page, so the counts below leave out the request
    // that brought it there.
    QSignalSpy requests(manager, &PreviewManager::SigRequestPreview);
    // The same row again (the list re-announces its current row on a
    // release) asks nothing.
    emit List(window)->currentItemChanged(List(window)->currentItem());
    EXPECT_EQ(0, requests.count());

    Invoke(window, "OnHidePreview");
    ASSERT_EQ(0, PaneWidth(window));
    EXPECT_EQ("previewEmptyPage", Page(window));
    // Two changes of row behind a closed pane: neither may ask for anything, and the second
    // decides what reopening asks for.
    MakeCurrent(window, "two.txt");
    MakeCurrent(window, "d1");
    EXPECT_EQ(0, requests.count());

    Invoke(window, "OnShowPreview");
    // Reopening asks once, for the row that is current now (d1), and does not catch up on two.txt,
    // which was passed over.
    ASSERT_EQ(1, requests.count());
    // The first at(0) picks the request, the second its first argument, which has to be unpacked
    // from a QVariant.
    EXPECT_EQ(fx + "/d1", requests.at(0).at(0).value<PreviewInfo>().targetPath);
    ASSERT_TRUE(WaitPage(window, "previewPageOutArc", "d1"));
}

// Gives the web view one link to a local file and one to a web address, and expects the desktop to
// receive the second alone.
TEST_F(MainWindowPreview, LinksOfAnHtmlPageReachTheDesktopOnlyForTheWeb)
{
    TestFiles::Write(fx + "/page.html",
                     "<html><body><a href=\"file:///etc/passwd\">x</a> <a href=\"https://example.org/\">y</a>"
                     "</body></html>");
    WebRecorder web;
    // A handler set for a scheme receives the addresses that openUrl would otherwise pass to the
    // desktop, so no browser starts. Both web schemes are covered and end up in the same list.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &web, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &web, "open");
    {
        ZqARC window(fx);
        Open(window);
        MakeCurrent(window, "page.html");
        ASSERT_TRUE(WaitPage(window, "previewPageHtml"));
        QWebView* view = Child<QWebView>(window, "previewWebView");
        ASSERT_NE(nullptr, view);
        EXPECT_TRUE(WaitFor([&] { return view->url() == QUrl::fromLocalFile(fx + "/page.html"); }))
            << view->url().toString().toStdString();
        // A page this small is shown as HTML straight away, without the bar below it;
        // LargeHtmlShowsAsTextUntilViewAsHtmlIsPressed covers the large one.
        EXPECT_FALSE(Shown(window, "frameBotPreviewHtml"));

        // The view's signal is emitted by hand, so the test does not depend on where the links are
        // drawn on the page.
        emit view->linkClicked(QUrl("file:///etc/passwd"));
        emit view->linkClicked(QUrl("https://example.org/"));
        // Gives anything queued by the two clicks the chance to run while the window still exists.
        QCoreApplication::processEvents();
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    EXPECT_EQ(QStringList{"https://example.org/"}, web.opened);
    EXPECT_TRUE(kit.urls.opened.isEmpty()) << kit.urls.opened.join(",").toStdString();
    EXPECT_TRUE(kit.Opened().isEmpty()) << kit.Opened().join(",").toStdString();
}

// The PDF uses the same password page as an encrypted archive item but with its own label, and the
// title names the file itself. A wrong password brings a message and leaves the page in place; the
// right one leads to the picture page.
TEST_F(MainWindowPreview, AProtectedPdfAsksForItsPasswordAndShowsTheFirstPage)
{
    ASSERT_TRUE(PdfFixture::Write(fx + "/x.pdf", PdfFixture::Pages(3, 200, 100, {Qt::red, Qt::green}), "pw"));
    ZqARC window(fx);
    Open(window);
    MakeCurrent(window, "x.pdf");
    ASSERT_TRUE(WaitPage(window, "previewPageAskPassword"));
    EXPECT_TRUE(Shown(window, "previewLabelAskPdfPass"));
    EXPECT_FALSE(Shown(window, "previewLabelAskPass"));
    EXPECT_FALSE(Shown(window, "previewLabelFileNameAskPass"));
    EXPECT_EQ("x.pdf", Text(window, "lblPreviewFileNameTop"));

    QLineEdit* edit = Child<QLineEdit>(window, "previewEditAskPass");
    QPushButton* button = Child<QPushButton>(window, "btnAskPassPreview");
    QString boxTitle;
    QString boxText;
    // Has to be set before the click: the message box is modal and click() returns only after it
    // was closed. By then the handler has stored both texts, so they can be compared without a
    // wait.
    ModalDriver::OnNextModal([&](QWidget* dialog) {
        boxTitle = dialog->findChild<QLabel*>(QStringLiteral("TopLabel"))->text();
        boxText = dialog->findChild<QLabel*>(QStringLiteral("MiddleLabel"))->text();
        ModalDriver::ClickButton(dialog, "Ok");
    });
    edit->setText("wrong");
    button->click();
    EXPECT_EQ("Wrong password", boxTitle);
    EXPECT_EQ("Cannot open file, the password does not match\n\"x.pdf\"", boxText);
    EXPECT_EQ("previewPageAskPassword", Page(window));
    // The rejected password is cleared, and the empty field disables the button again, so the same
    // wrong password cannot be sent twice by mistake.
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_FALSE(button->isEnabled());

    edit->setText("pw");
    button->click();
    // No wait here: the page is expected to have changed by the time click() returns.
    EXPECT_EQ("previewPageImage", Page(window));
    EXPECT_EQ("x.pdf   [page 1 of 3]", Text(window, "lblPreviewFileNameTop"));
    // The scroll bar counts pages from 0, so three pages give the range 0 to 2, while the title
    // counts from 1.
    EXPECT_EQ(2, Child<QScrollBar>(window, "previewImagePageScroll")->maximum());
}

// An empty file has no text to deliver, so the pane must not go on showing the file before it: the
// title has to change and the old text has to go.
TEST_F(MainWindowPreview, AnEmptyTextFileAfterAnotherShowsAnEmptyPage)
{
    ASSERT_TRUE(QDir().mkpath(fx + "/texts"));
    TestFiles::Write(fx + "/texts/a.txt", "text of a");
    TestFiles::Write(fx + "/texts/b.txt", "");
    ZqARC window(fx + "/texts");
    Open(window);
    // The key presses below move one row at a time, so the test depends on exactly this order.
    ASSERT_EQ((QStringList{"..", "a.txt", "b.txt"}), RowNames(window));
    QTextEdit* edit = Child<QTextEdit>(window, "editPreviewText");
    // The arrow keys move from the ".." row to a.txt and on to b.txt.
    QTest::keyClick(List(window), Qt::Key_Down);
    ASSERT_TRUE(WaitFor([&] { return Page(window) == "previewPageText" && edit->toPlainText() == "text of a"; }));
    QTest::keyClick(List(window), Qt::Key_Down);
    // The page stays the same and the text is to become empty, so the new title is the sign that
    // b.txt has been handled.
    ASSERT_TRUE(WaitFor([&] { return Text(window, "lblPreviewFileNameTop") == "b.txt"; }));
    EXPECT_EQ("previewPageText", Page(window));
    EXPECT_EQ("", edit->toPlainText());
    // And back: the text comes again.
    QTest::keyClick(List(window), Qt::Key_Up);
    EXPECT_TRUE(WaitFor([&] { return edit->toPlainText() == "text of a"; }));
}

TEST_F(MainWindowPreview, ANameThatLooksLikeMarkupIsShownAsItIs)
{
    // The title above a previewed text and the card of a file it cannot
    // show name the file as it is, tags and all.
    const QString name = "<b>big<img src=x>.txt";
    TestFiles::Write(fx + "/" + name, "plain text");
    ZqARC window(fx);
    Open(window);
    MakeCurrent(window, name);
    ASSERT_TRUE(WaitPage(window, "previewPageText"));
    ASSERT_TRUE(WaitFor([&] { return Text(window, "lblPreviewFileNameTop") == name; }));
    QLabel* title = Child<QLabel>(window, "lblPreviewFileNameTop");
    // text() gives back the raw string even when the label draws it as rich text, so the
    // comparison above would not notice markup being applied. The format has to be checked by
    // itself.
    EXPECT_EQ(Qt::PlainText, title->textFormat());
    // With AutoText a QLabel decides by the look of its text whether to treat it as rich text. The
    // loop covers the labels of all the pages in the stack, not just the one on top.
    for (const QLabel* label : Child<QWidget>(window, "previewStackedWidget")->findChildren<QLabel*>()) {
        EXPECT_NE(Qt::AutoText, label->textFormat()) << label->objectName().toStdString();
    }
    EXPECT_TRUE(WaitIdle(window));
}

// A file whose content cannot be read (a text, a picture, a PDF) replaces
// whatever the pane showed before (a text, a PDF page) by its own card with
// the system's reason, as an archive that cannot be read does.
TEST_F(MainWindowPreview, AFileThatCannotBeReadGetsItsCardWithTheReason)
{
    ASSERT_TRUE(QDir().mkpath(fx + "/files"));
    TestFiles::Write(fx + "/files/letter.txt", "dear reader");
    ASSERT_TRUE(PdfFixture::Write(fx + "/files/page.pdf", PdfFixture::Pages(1, 200, 100, {Qt::red})));
    // Files of another user, mode 0600, as this user meets them.
    const ReadRightsEnforced asAUser;
    const QStringList unreadable = {"secret.txt", "secret.png", "secret.pdf"};
    for (const QString& name : unreadable) {
        TestFiles::Write(fx + "/files/" + name, "not for you");
        // The owner may write but not read, so opening the file for reading fails for an ordinary
        // user even though the file is their own.
        ASSERT_TRUE(QFile::setPermissions(fx + "/files/" + name, QFileDevice::WriteOwner));
        // A user with special rights can read a file whatever its mode. The probe ends the test
        // here if that is so, instead of letting it fail later for a reason that has nothing to do
        // with the pane.
        QFile probe(fx + "/files/" + name);
        ASSERT_FALSE(probe.open(QIODevice::ReadOnly)) << name.toStdString();
    }
    // Built from the system's own text for EACCES, so the expected message follows the language of
    // the machine.
    const QString reason = QString("Can't read file (%1)").arg(QString::fromLocal8Bit(std::strerror(EACCES)));
    ZqARC window(fx + "/files");
    Open(window);
    QTextEdit* edit = Child<QTextEdit>(window, "editPreviewText");
    // Two starting contents and three unreadable files give six combinations. The inner loop
    // returns to the readable file each time, so the card always has to replace a text or a PDF
    // page.
    for (const QString before : {"letter.txt", "page.pdf"}) {
        for (const QString& name : unreadable) {
            const std::string what = before.toStdString() + " then " + name.toStdString();
            MakeCurrent(window, before);
            if (before == "letter.txt")
                ASSERT_TRUE(WaitFor([&] { return Page(window) == "previewPageText" && edit->toPlainText() == "dear reader"; }))
                    << what;
            else
                ASSERT_TRUE(WaitFor([&] { return Page(window) == "previewPageImage"; })) << what;
            MakeCurrent(window, name);
            ASSERT_TRUE(WaitPage(window, "previewPageOutArc", name)) << what << ": " << Page(window).toStdString();
            EXPECT_EQ(reason, Text(window, "labelPreviewOutArcText")) << what;
            EXPECT_TRUE(Shown(window, "labelPreviewOutArcText")) << what;
            // The title line belongs to the content pages; left visible, it could go on naming the
            // file shown before.
            EXPECT_FALSE(Shown(window, "lblPreviewFileNameTop")) << what;
        }
    }
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

// The card's captions stay apart from their values, and at the smallest
// window size its rows are cut off at the pane's edge rather than drawn over
// each other.
TEST_F(MainWindowPreview, TheCardKeepsItsRowsApartAtAnySize)
{
    ZqARC window(fx);
    window.show();
    // The positions compared below are meaningful once the window is on screen and its layouts
    // have run.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Open(window);
    MakeCurrent(window, "d1");
    ASSERT_TRUE(WaitPage(window, "previewPageOutArc", "d1"));
    for (const auto& [caption, value] : {std::pair<const char*, const char*>{"lblPreviewOutArcFileNameCaption",
                                                                             "lblPreviewOutArcFileName"},
                                         {"lblPreviewOutArcFileDateCaption", "lblPreviewOutArcFileDate"}}) {
        SCOPED_TRACE(caption);
        QLabel* left = Child<QLabel>(window, caption);
        QLabel* right = Child<QLabel>(window, value);
        // Compares the drawn text, not the label boxes. If a caption starts at x = 0 and its text
        // is 70 pixels wide, the value's text has to start at 74 or further right.
        const int captionEnd = left->x() + left->fontMetrics().horizontalAdvance(left->text());
        EXPECT_GE(right->x() + right->indent(), captionEnd + 4);
    }

    window.resize(window.minimumSize());
    QWidget* page = Child<QWidget>(window, "previewPageOutArc");
    // The window system may apply a new size later, so the test waits for it and then lets pending
    // layout work run.
    ASSERT_TRUE(WaitFor([&] { return window.size() == window.minimumSize(); }));
    QCoreApplication::processEvents();
    // The page keeps at least the height its layout needs, even where the pane is lower than that;
    // the part that does not fit is cut off instead of the rows being squeezed together.
    EXPECT_GE(page->height(), page->layout()->minimumSize().height());
    QWidget* data = Child<QWidget>(window, "framePreviewOutArcFileData");
    QWidget* buttons = Child<QWidget>(window, "framePreviewOutArcButtons");
    EXPECT_GE(buttons->y(), data->y() + data->minimumSizeHint().height());
}

// Checks the places of the buttons to the pixel in a wide pane, once with two buttons and once
// with Launch alone.
TEST_F(MainWindowPreview, TheCardsButtonsStartAtTheLeftEdgeLevelWithEachOther)
{
    ZqARC window(fx);
    window.resize(1200, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Open(window);
    auto* splitter = Child<QSplitter>(window, "previewSplitter");
    // QSplitter shares out the real width in proportion to these numbers, so the pane gets about
    // two thirds, which is more than the buttons need.
    splitter->setSizes({300, 600});
    // An archive on disk offers Launch and Extract, a damaged one Launch
    // alone.
    for (const char* name : {"a.zip", "broken.zip"}) {
        SCOPED_TRACE(name);
        MakeCurrent(window, name);
        ASSERT_TRUE(WaitPage(window, "previewPageOutArc", name));
        QWidget* frame = Child<QWidget>(window, "framePreviewOutArcButtons");
        auto* launch = Child<QPushButton>(window, "btnPreviewLaunch");
        auto* extract = Child<QPushButton>(window, "btnPreviewExtract");
        // The pane has to be clearly wider than both buttons, or their places would come from lack
        // of room. With a maximum width of 120 the frame has to exceed 340.
        ASSERT_TRUE(WaitFor([&] { return launch->isVisible() && frame->width() > 2 * launch->maximumWidth() + 100; }))
            << frame->width();
        QCoreApplication::processEvents();
        EXPECT_EQ(0, launch->x());
        EXPECT_LE(launch->width(), launch->maximumWidth());
        // QRect's centre is rounded down to a whole pixel. A button at y = 10 with height 20 has
        // its centre at 19, and 19.5 after the correction; in a frame 40 high the middle is 20, so
        // the difference of 0.5 is within the tolerance of 1.
        EXPECT_NEAR(frame->height() / 2.0, launch->geometry().center().y() + 0.5, 1.0);
        if (!extract->isHidden()) {
            // right() is the last pixel inside the button, so + 1 gives the first one after it and
            // + 6 the gap. A Launch button 100 wide at x = 0 has right() = 99, which puts Extract
            // at 106.
            EXPECT_EQ(launch->geometry().right() + 1 + 6, extract->x());
            EXPECT_EQ(launch->y(), extract->y());
        }
    }
}

// Hands two fragments straight to the window's slot, without the preview thread, so their order
// and content are fixed. The second has to extend the text while the scroll position and the
// cursor stay put.
TEST_F(MainWindowPreview, TextFragmentsAfterTheFirstAppendWithoutMovingTheView)
{
    ZqARC window(fx);
    Open(window);
    MakeCurrent(window, "d1");
    ASSERT_TRUE(WaitPage(window, "previewPageOutArc", "d1"));
    QTextEdit* edit = Child<QTextEdit>(window, "editPreviewText");
    // No file long.txt is written: the fragments below are all that the window gets for this path.
    PreviewInfo info;
    info.type = PREVIEW_CONTENT_TEXT;
    info.targetPath = fx + "/long.txt";
    info.firstFragment = true;
    QString first;
    // The text has to be much taller than the pane, because a scroll bar limits its value to its
    // range and 40 could not be set on a short text.
    for (int i = 0; i < 400; ++i)
        first += QString("line %1\n").arg(i);
    info.textFragment = first;
    ASSERT_TRUE(QMetaObject::invokeMethod(&window, "OnPreviewUpdate", Qt::DirectConnection,
                                          Q_ARG(PreviewInfo, info)));
    ASSERT_EQ("previewPageText", Page(window));
    edit->verticalScrollBar()->setValue(40);
    // Remembered because adding text through the edit's own cursor would move it to the end and
    // could scroll the view along.
    const int cursor = edit->textCursor().position();

    info.firstFragment = false;
    info.textFragment = "tail\n";
    ASSERT_TRUE(QMetaObject::invokeMethod(&window, "OnPreviewUpdate", Qt::DirectConnection,
                                          Q_ARG(PreviewInfo, info)));
    EXPECT_TRUE(edit->toPlainText().endsWith("tail\n"));
    // Together with the check of the end, this shows that the fragment was added and did not
    // replace the first one.
    EXPECT_TRUE(edit->toPlainText().startsWith("line 0\n"));
    EXPECT_EQ(40, edit->verticalScrollBar()->value());
    EXPECT_EQ(cursor, edit->textCursor().position());
}

// Gives the pane a width, hides it and expects the switch action to bring back that same width,
// then to close the pane again.
TEST_F(MainWindowPreview, HidingAndSwitchingRestoresTheWidth)
{
    ZqARC window(fx);
    ASSERT_TRUE(WaitIdle(window));
    QSplitter* splitter = Child<QSplitter>(window, "previewSplitter");
    QList<int> sizes = splitter->sizes();
    ASSERT_EQ(2, sizes.size());
    sizes = {500, 230};
    splitter->setSizes(sizes);
    // QSplitter::setSizes does not emit splitterMoved, so the slot is called by hand; this stands
    // for the user dragging the handle.
    Invoke(window, "OnSplitterMoved");
    // The splitter fits the wanted sizes to the room it has and to the widgets' minimum widths, so
    // the real width is read back instead of expecting 230.
    const int width = PaneWidth(window);
    ASSERT_GT(width, 0);

    Invoke(window, "OnHidePreview");
    EXPECT_EQ(0, PaneWidth(window));
    Action(window, "actionSwitchPreview")->trigger();
    EXPECT_EQ(width, PaneWidth(window));
    Action(window, "actionSwitchPreview")->trigger();
    EXPECT_EQ(0, PaneWidth(window));
}


// The counterpart of the test above: here OnSplitterMoved is not called after the pane was
// collapsed, so there is no earlier width to return to and 150 is used.
TEST_F(MainWindowPreview, ACollapsedPaneWithNoKnownWidthOpensAt150)
{
    ZqARC window(fx);
    ASSERT_TRUE(WaitIdle(window));
    // Wide enough for a pane of 150 beside the list.
    window.resize(900, 500);
    QSplitter* splitter = Child<QSplitter>(window, "previewSplitter");
    // The pages' own least width (above 150 in this style) stays out of
    // the way of the rule.
    splitter->widget(1)->setMinimumWidth(1);
    // Collapsed without the window hearing of a width.
    splitter->setSizes({800, 0});
    ASSERT_EQ(0, PaneWidth(window));
    Action(window, "actionSwitchPreview")->trigger();
    EXPECT_EQ(150, PaneWidth(window));
    // Opening the pane through the action also has to leave the preview running, not just give it
    // a width.
    EXPECT_TRUE(window.IsPreviewRunning());
}

// An HTML file of 512000 bytes first appears as text with a button that switches to the rendered
// page, while the small page of the link test is rendered at once.
TEST_F(MainWindowPreview, LargeHtmlShowsAsTextUntilViewAsHtmlIsPressed)
{
    QByteArray html = "<html><body><p>start</p>";
    // 14 is the length of the closing tags added next. The opening part has 24 bytes, so 512000 -
    // 24 - 14 = 511962 letters bring the file to exactly 512000 bytes.
    html += QByteArray(512000 - html.size() - 14, 'x');
    html += "</body></html>";
    ASSERT_EQ(512000, html.size());
    TestFiles::Write(fx + "/big.html", html);
    ZqARC window(fx);
    Open(window);
    MakeCurrent(window, "big.html");
    ASSERT_TRUE(WaitPage(window, "previewPageText"));
    EXPECT_TRUE(Shown(window, "framePreviewAsHtml"));
    EXPECT_TRUE(Shown(window, "buttonPreviewAsHtml"));
    // The file is already on disk, so there is nothing to extract.
    EXPECT_FALSE(Shown(window, "btnExtractPreviewText"));
    Child<QPushButton>(window, "buttonPreviewAsHtml")->click();
    ASSERT_TRUE(WaitPage(window, "previewPageHtml"));
    QWebView* view = Child<QWebView>(window, "previewWebView");
    EXPECT_TRUE(WaitFor([&] { return view->url() == QUrl::fromLocalFile(fx + "/big.html"); }));
}

// Pressing the button on another row must not ask for a preview yet; the request comes once, when
// the button is released.
TEST_F(MainWindowPreview, NoRequestWhileTheLeftButtonIsHeldOverTheList)
{
    TestFiles::Write(fx + "/one.txt", "1");
    TestFiles::Write(fx + "/two.txt", "2");
    ZqARC window(fx);
    Open(window);
    MakeCurrent(window, "one.txt");
    ASSERT_TRUE(WaitPage(window, "previewPageText"));
    QSignalSpy requests(window.PreviewMan(), &PreviewManager::SigRequestPreview);

    CArchiveContentWidget* list = List(window);
    const int row = RowNames(window).indexOf("two.txt");
    const QPoint at = list->visualItemRect(list->item(row, 0)).center();
    // The events sent by QTest do not move the real cursor, so it is placed over the row
    // separately for code that asks where the pointer is.
    QCursor::setPos(list->viewport()->mapToGlobal(at));
    QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    // Where the application does not see the button as held, the situation under test does not
    // arise, so the test is skipped and not failed.
    if (!(QApplication::mouseButtons() & Qt::LeftButton))
        GTEST_SKIP() << "this platform does not report the held button";
    EXPECT_EQ(0, requests.count());
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    ASSERT_EQ(1, requests.count());
    EXPECT_EQ(fx + "/two.txt", requests.at(0).at(0).value<PreviewInfo>().targetPath);
}

// A PNG whose header names `width` x `height` pixels, with no pixel data.
QByteArray PngHeaderOnly(quint32 width, quint32 height)
{
    // The chunk's type and its data are gathered in one array because the PNG checksum covers
    // both, but not the length in front of them.
    QByteArray ihdr("IHDR");
    for (quint32 value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            ihdr.append(char((value >> shift) & 0xff));
    // The length is given because the text contains zero bytes, at the first of which the array
    // would otherwise end.
    ihdr.append("\x08\x02\x00\x00\x00", 5);
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(ihdr.constData()), uInt(ihdr.size())));
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    // The chunk length 13 counts the data alone: 4 bytes of width, 4 of height and the 5 above,
    // without the type.
    png.append("\x00\x00\x00\x0d", 4);
    png.append(ihdr);
    for (int shift = 24; shift >= 0; shift -= 8)
        png.append(char((crc >> shift) & 0xff));
    return png;
}

// The picture's size is known from its header, so a file of 33 bytes is enough to announce 20000 x
// 20000, or 400 million, pixels. The card takes the place of the picture, and Launch passes the
// file's path to the desktop's opener.
TEST_F(MainWindowPreview, APictureAboveTheBoundGetsTheCardAndLaunchHandsTheFileOver)
{
    TestFiles::Write(fx + "/huge.png", PngHeaderOnly(20000, 20000));
    ZqARC window(fx);
    Open(window);
    MakeCurrent(window, "huge.png");
    ASSERT_TRUE(WaitPage(window, "previewPageOutArc", "huge.png"));
    EXPECT_EQ("File name:", Text(window, "lblPreviewOutArcFileNameCaption"));
    ASSERT_TRUE(Shown(window, "btnPreviewLaunch"));
    Child<QPushButton>(window, "btnPreviewLaunch")->click();
    // The opener is a separate program that may report later than the click returns, so its record
    // is waited for.
    ASSERT_TRUE(kit.WaitOpened(1));
    EXPECT_EQ(QStringList{fx + "/huge.png"}, kit.Opened());

    // An opener that finds no application is reported with the file. It
    // comes first on PATH: the opener above may still be running with its
    // own answer.
    FakeDesktopTools failing;
    failing.SetOpenFailure(3, "xdg-open: no method available\n");
    QString text;
    // Set up before the click so that the message finds its handler whenever it appears; `text`
    // stays empty until then and serves as the signal for the wait.
    TakeNextMessage(text);
    QTest::mouseClick(Child<QPushButton>(window, "btnPreviewLaunch"), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return !text.isEmpty(); }));
    EXPECT_TRUE(text.contains(fx + "/huge.png")) << text.toStdString();
    EXPECT_TRUE(text.contains("no method available")) << text.toStdString();
}
// A gzip file of one member; `mtime` 0 stores no time.
void WriteGz(const QString& path, const QByteArray& data, quint32 mtime)
{
    z_stream stream{};
    // Adding 16 to the window size of 15 makes zlib write a gzip header and trailer in place of
    // its own, without which no time could be stored.
    ASSERT_EQ(Z_OK, deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY));
    gz_header header{};
    header.time = mtime;
    header.os = 3;
    // zlib takes the header after deflateInit2 and before the first deflate call. No name is set
    // in it, so the member is stored without one.
    ASSERT_EQ(Z_OK, deflateSetHeader(&stream, &header));
    // Room for the whole result, so a single deflate call with Z_FINISH can complete the stream;
    // Z_STREAM_END below confirms that it did.
    QByteArray out(int(deflateBound(&stream, uLong(data.size()))) + 64, '\0');
    // zlib's input pointer is not const in its plain declaration, although deflate only reads from
    // it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    ASSERT_EQ(Z_STREAM_END, deflate(&stream, Z_FINISH));
    // Cuts off the unused end of the buffer, which would otherwise follow the member as stray zero
    // bytes.
    out.resize(int(stream.total_out));
    deflateEnd(&stream);
    TestFiles::Write(path, out);
}

// One archive stores a time and the other stores none; the card shows the stored time for the
// first and the archive file's own time for the second.
TEST_F(MainWindowPreview, TheCardOfAnArchiveItemShowsItsStoredTimeOrTheArchives)
{
    QByteArray binary(4096, '\0');
    // 7919 is odd, so the low byte runs through all 256 values, starting 0, 239, 222. Such content
    // does not pass for text, and the item gets the card with its date instead of the text page.
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 7919) & 0xff);
    // Built from local time and turned back the same way below, so the result does not depend on
    // the time zone of the machine.
    const quint32 stored = quint32(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)).toSecsSinceEpoch());
    const struct
    {
        const char* archive;
        quint32 mtime;
    } table[] = {{"undated.bin.gz", 0}, {"dated.bin.gz", stored}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.archive);
        const QString archive = QString::fromLatin1(row.archive);
        WriteGz(fx + "/" + archive, binary, row.mtime);
        ZqARC window(fx + "/" + archive);
        Open(window);
        // The gzip header holds no name, so the member is called after the archive without its
        // last three characters: "dated.bin.gz" gives "dated.bin".
        const QString member = archive.chopped(3);
        MakeCurrent(window, member);
        ASSERT_TRUE(WaitPage(window, "previewPageOutArc", member));
        // A member that stores no time has the archive file's, as it gets
        // when it is extracted.
        const QDateTime time = row.mtime ? QDateTime::fromSecsSinceEpoch(row.mtime)
                                         : QFileInfo(fx + "/" + archive).lastModified();
        // Formatted by the shared function, so the test checks which time is chosen and leaves the
        // date format to that function.
        const QString expected = PreviewCardDateText(time);
        EXPECT_EQ(expected, Text(window, "lblPreviewOutArcFileDate"));
        EXPECT_TRUE(WaitIdle(window));
    }
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}
} // namespace

#include "test_main_window_preview.moc"
