// The main window's form on a bare QMainWindow, offscreen: its objects and
// classes, menus, tool bars, actions and shortcuts, its own connections, its
// texts through the translator, and its pictures.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QTranslator>
#include <QWidgetAction>

#include <functional>

#include "app/ZqARCForm.h"
#include "app/ZqResources.h"

namespace
{
// The form set up on a plain window, as the main window does.
struct Form
{
    // An empty name leaves the window unnamed, so that setupUi can give it the form's default
    // name. A name has to be set before setupUi runs for a test to see whether the form keeps it.
    explicit Form(const QString& name = QString())
    {
        // Runs again for every Form, also for two in one test, so it has to bear repeated calls in
        // one process. It comes before setupUi because the form's icons and style sheets name
        // pictures that must be found by then.
        InitZqResources();
        if (!name.isEmpty())
            window.setObjectName(name);
        ui.setupUi(&window);
    }
    // Declared before ui, so it is built first and destroyed last. The widgets are its children
    // and go with it, which means the pointers in ui are good only while the Form lives.
    QMainWindow window;
    Ui_ZqARCClass ui;
};

// Names of the entries, "-" for a separator; the small bar's gaps between
// buttons (unnamed widget actions) are left out.
QStringList ActionNames(const QList<QAction*>& actions)
{
    QStringList names;
    // The order of the checks matters: a gap is dropped before anything else is asked, and a
    // submenu's entry is named after its menu. A plain action without a name adds an empty string,
    // which can't match a list made by Split and so makes the comparison fail.
    for (QAction* action : actions)
        if (qobject_cast<QWidgetAction*>(action) && action->objectName().isEmpty())
            continue;
        else if (action->isSeparator())
            names << QStringLiteral("-");
        else if (action->menu())
            names << action->menu()->objectName();
        else
            names << action->objectName();
    return names;
}

} // namespace

// GoogleTest finds PrintTo through the namespace of the argument's type, so the overload has to
// stand where Qt declares its list classes and not in the unnamed namespace, which is closed
// around it. In a Qt built without a namespace the two macros expand to nothing and the function
// is global.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << '"' << list.join(' ').toStdString() << '"';
}
QT_END_NAMESPACE

namespace
{
// Runs of blanks count as one and an empty text gives an empty list, which is how a menu without
// entries is expected. Where a list is written as several adjacent literals, each but the last
// must end in a blank, or two names fuse into one.
QStringList Split(const char* names)
{
    return QString::fromLatin1(names).split(' ', Qt::SkipEmptyParts);
}

// Answers one text of one context; everything else stays untranslated.
class OneStringTranslator : public QTranslator
{
public:
    // Keeps the three pointers without copying the text, so the strings must outlive the
    // translator. The tests pass literals and table entries, which do.
    OneStringTranslator(const char* context, const char* source, const char* translation)
        : m_context(context), m_source(source), m_translation(translation)
    {
    }
    // A QTranslator that has loaded no file counts as empty, and Qt sends no language change for
    // an empty one on installing. This one answers from its members, so it reports that it has
    // content.
    bool isEmpty() const override { return false; }
    // The disambiguation and the plural number are ignored: any request with the same context and
    // source text gets the answer.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, m_context) == 0 && qstrcmp(source, m_source) == 0)
            return QString::fromUtf8(m_translation);
        // The string must be null and not just empty. Qt takes a null result as "not translated"
        // and goes on to the next translator and at last to the source text, while an empty one
        // would count as the translation and blank the text.
        return QString();
    }

private:
    const char* m_context;
    const char* m_source;
    const char* m_translation;
};
} // namespace

// Walks a table of object names and expects each to occur exactly once below the window, with
// exactly the class given. After that it checks how the main parts are nested and in which order
// the preview pages lie.
TEST(MainWindowForm, ObjectsHaveTheirNamesAndClasses)
{
    Form f;
    const struct
    {
        const char* name;
        const char* className;
    } objects[] = {
        {"centralWidget", "QWidget"},
        {"verticalLayout", "QVBoxLayout"},
        {"horizontalLayout", "QHBoxLayout"},
        {"horizontalLayout_11", "QHBoxLayout"},
        {"frame_10", "QFrame"},
        {"frame_11", "QFrame"},
        {"horizontalLayout_12", "QHBoxLayout"},
        {"horizontalLayout_13", "QHBoxLayout"},
        {"BackButton", "QPushButton"},
        {"frame_12", "QFrame"},
        {"horizontalLayout_14", "QHBoxLayout"},
        {"verticalLayout_4", "QVBoxLayout"},
        {"AdressBar", "QIrBreadCrumbBar"},
        {"frame_13", "QFrame"},
        {"splitter", "QSplitter"},
        {"sideBar", "CSideBar"},
        {"sideBarContents", "QWidget"},
        {"frame", "QFrame"},
        {"horizontalLayout_2", "QHBoxLayout"},
        {"previewSplitter", "QSplitter"},
        {"lblLoading", "QLabel"},
        {"ContextTable", "CArchiveContentWidget"},
        {"previewFrame", "QFrame"},
        {"previewLayout", "QVBoxLayout"},
        {"previewTopFrame", "QFrame"},
        {"previewTopLayout", "QHBoxLayout"},
        {"hidePreviewLabel", "CClickableLabel"},
        {"framePreviewFileNameTop", "QFrame"},
        {"layoutPreviewFileNameTop", "QHBoxLayout"},
        {"lblPreviewFileNameTop", "QLabel"},
        {"previewStackedWidget", "QStackedWidget"},
        {"previewEmptyPage", "QWidget"},
        {"previewPageHtml", "QWidget"},
        {"layoutHtml", "QVBoxLayout"},
        {"frameWebKitPreviewHtml", "QFrame"},
        {"layoutWebKitPreviewHtml", "QHBoxLayout"},
        {"frameBotPreviewHtml", "QFrame"},
        {"layoutBotPreiviewHtml", "QHBoxLayout"},
        {"btnExtractPreviewHtml", "QPushButton"},
        {"previewPageText", "QWidget"},
        {"layoutText", "QVBoxLayout"},
        {"editPreviewText", "QTextEdit"},
        {"framePreviewAsHtml", "QFrame"},
        {"layoutPreviewAsHtml", "QHBoxLayout"},
        {"btnExtractPreviewText", "QPushButton"},
        {"buttonPreviewAsHtml", "QPushButton"},
        {"previewPageImage", "QWidget"},
        {"layoutImage", "QVBoxLayout"},
        {"previewImageContentFrame", "QFrame"},
        {"layoutImageContent", "QHBoxLayout"},
        {"scrollPreviewImage", "CScrollImage"},
        {"scrollPreviewImageContents", "QWidget"},
        {"previewImagePageScroll", "QScrollBar"},
        {"previewImageBotFrame", "QFrame"},
        {"layoutImageBotFrame", "QHBoxLayout"},
        {"btnExtractPreviewImage", "QPushButton"},
        {"previewPageInArc", "QWidget"},
        {"layoutInArc", "QVBoxLayout"},
        {"framePreviewInArcIcon", "QFrame"},
        {"layoutPreviewInArcIcon", "QHBoxLayout"},
        {"labelPreviewInArcIcon", "QLabel"},
        {"framePreviewInArcFileData", "QFrame"},
        {"layoutPreviewInArcFileData", "QGridLayout"},
        {"lblPreviewFileNameCaption", "QLabel"},
        {"lblPreviewFileName", "QLabel"},
        {"lblPreviewFileDateCaption", "QLabel"},
        {"lblPreviewFileDate", "QLabel"},
        {"lblPreviewFileSizeCaption", "QLabel"},
        {"lblPreviewFileSize", "QLabel"},
        {"btnPreviewStartPrview", "QPushButton"},
        {"checkBoxPreviewAuto", "QCheckBox"},
        {"previewPageOutArc", "QWidget"},
        {"layoutOutArc", "QVBoxLayout"},
        {"framePreviewOutArcIcon", "QFrame"},
        {"layoutPreviewOutArcIcon", "QVBoxLayout"},
        {"labelPreviewOutArcIcon", "QLabel"},
        {"labelPreviewOutArcText", "QLabel"},
        {"framePreviewOutArcFileData", "QFrame"},
        {"layoutPreviewOutArcFileData", "QGridLayout"},
        {"lblPreviewOutArcFileNameCaption", "QLabel"},
        {"lblPreviewOutArcFileName", "QLabel"},
        {"lblPreviewOutArcFileDateCaption", "QLabel"},
        {"lblPreviewOutArcFileDate", "QLabel"},
        {"lblPreviewOutArcFileSizeCaption", "QLabel"},
        {"lblPreviewOutArcFileSize", "QLabel"},
        {"framePreviewOutArcButtons", "QFrame"},
        {"layoutPreviewOutArcButtons", "QHBoxLayout"},
        {"btnPreviewLaunch", "QPushButton"},
        {"btnPreviewExtract", "QPushButton"},
        {"previewPageAskPassword", "QWidget"},
        {"layoutPreviewAskPassword", "QVBoxLayout"},
        {"previewLabelWrongPass", "QLabel"},
        {"previewLabelFileNameAskPass", "QLabel"},
        {"previewLabelAskPdfPass", "QLabel"},
        {"previewLabelAskPass", "QLabel"},
        {"previewEditAskPass", "QLineEdit"},
        {"checkBoxPreviewSymbolsShowPass", "QCheckBox"},
        {"previewLabelHelpPasswordLinkAskPass", "QLabel"},
        {"previewFrameAskPassButton", "QFrame"},
        {"layoutPreviewAskPassButton", "QHBoxLayout"},
        {"btnAskPassPreview", "QPushButton"},
        {"menuBar", "QMenuBar"},
        {"menu_File", "QMenu"},
        {"menuRecentArchives", "CRecentArcMenu"},
        {"menu_Commands", "QMenu"},
        {"menuExtractTo", "QMenu"},
        {"menu_Help", "QMenu"},
        {"mainToolBar", "CZqToolBar"},
        {"statusBar", "QStatusBar"},
        {"smallToolBar", "CZqToolBar"},
    };
    for (const auto& o : objects) {
        SCOPED_TRACE(o.name);
        // The search is recursive and asks for QObject, since the table holds layouts as well as
        // widgets. Finding exactly one object also catches duplicate names, and the assertion
        // keeps first() off an empty list.
        const QList<QObject*> found = f.window.findChildren<QObject*>(QLatin1String(o.name));
        ASSERT_EQ(1, found.size());
        // The meta-object gives the object's real class, so a plain QLabel in the place of a
        // CClickableLabel fails here although the base class would fit.
        EXPECT_STREQ(o.className, found.first()->metaObject()->className());
    }

    // Where the window expects its parts.
    EXPECT_EQ(f.ui.centralWidget, f.window.centralWidget());
    // QMainWindow creates a menu bar or status bar on demand when it has none, so a check for null
    // would prove nothing. Comparing with the form's own pointer does.
    EXPECT_EQ(f.ui.menuBar, f.window.menuBar());
    EXPECT_EQ(f.ui.statusBar, f.window.statusBar());
    EXPECT_EQ(f.ui.sideBarContents, f.ui.sideBar->widget());
    EXPECT_TRUE(f.ui.sideBar->widgetResizable());
    // The picture view got its contents through its own setWidget, which
    // puts the picture label into them.
    EXPECT_EQ(f.ui.scrollPreviewImageContents, f.ui.scrollPreviewImage->widget());
    EXPECT_NE(nullptr, f.ui.scrollPreviewImageContents->findChild<QLabel*>());
    // The position in a splitter decides which part lies first, so these lines fix the list before
    // the preview and the side bar before the frame.
    EXPECT_EQ(f.ui.ContextTable, f.ui.previewSplitter->widget(0));
    EXPECT_EQ(f.ui.previewFrame, f.ui.previewSplitter->widget(1));
    EXPECT_EQ(f.ui.sideBar, f.ui.splitter->widget(0));
    EXPECT_EQ(f.ui.frame, f.ui.splitter->widget(1));
    EXPECT_EQ(f.ui.menu_File, f.ui.menuRecentArchives->parent());
    EXPECT_EQ(f.ui.menu_Commands, f.ui.menuExtractTo->parent());

    const QStringList pages = Split("previewEmptyPage previewPageHtml previewPageText previewPageImage "
                                    "previewPageInArc previewPageOutArc previewPageAskPassword");
    // Has to hold before the loop, because widget(i) gives null past the last page and its name is
    // read at once.
    ASSERT_EQ(pages.size(), f.ui.previewStackedWidget->count());
    for (int i = 0; i < pages.size(); ++i)
        EXPECT_EQ(pages[i], f.ui.previewStackedWidget->widget(i)->objectName()) << i;
}

// Compares the entries of each menu, separators included, so a lost or doubled "-" fails like a
// lost action. A submenu stands in its parent's list under its own object name.
TEST(MainWindowForm, MenusHoldTheirEntriesInOrder)
{
    Form f;
    const struct
    {
        QMenu* menu;
        const char* entries;
    } menus[] = {
        {f.ui.menu_File, "actionAddMenu actionAddToSeparateArchives actionOpenMenu actionTest - actionRefresh - "
                         "actionCreateFolder - actionOptions - menuRecentArchives - actionExitMenu"},
        {f.ui.menu_Commands,
         "- actionExtractMenu actionExtarctSelectedItemsFromArchive menuExtractTo - actionRun - actionCopy actionCut "
         "actionPaste - actionDelete actionRename - actionShowInFileBrowser actionProperties - actionSwitchPreview "
         "actionOpenInExternalViewer actionOpenInExternalEditor - actionRunConsole"},
        {f.ui.menuExtractTo,
         "actionExtractToCurrentFolder actionExtractToName actionExtractToNewFolder actionExtractToCustomFolder"},
        {f.ui.menu_Help, "actionHelpMenu actionSendFeedbackMenu actionCheck_for_update actionAbout_Zq_Manager "
                         "actionEULA_Privacy_Policy"},
        {f.ui.menuRecentArchives, ""},
    };
    for (const auto& m : menus) {
        SCOPED_TRACE(m.menu->objectName().toStdString());
        EXPECT_EQ(Split(m.entries), ActionNames(m.menu->actions()));
    }
    EXPECT_EQ(Split("menu_File menu_Commands menu_Help"), ActionNames(f.ui.menuBar->actions()));
    // Equal minimum and maximum fix the height of the bar at 26 pixels.
    EXPECT_EQ(26, f.ui.menuBar->minimumHeight());
    EXPECT_EQ(26, f.ui.menuBar->maximumHeight());
}

TEST(MainWindowForm, BothToolBarsHoldTheirButtonsInTheTopArea)
{
    Form f;
    const struct
    {
        QToolBar* bar;
        const char* buttons;
        int iconSize;
        Qt::ToolButtonStyle style;
    } bars[] = {
        {f.ui.mainToolBar, "actionAdd actionOpen actionExtract actionHelp actionSendFeedback actionExit", 68,
         Qt::ToolButtonTextUnderIcon},
        {f.ui.smallToolBar,
         "actionAddSmall actionOpenSmall actionExtractSmall actionHelpSmall actionSendFeedbackSmall actionExitSmall",
         28, Qt::ToolButtonIconOnly},
    };
    for (const auto& b : bars) {
        SCOPED_TRACE(b.bar->objectName().toStdString());
        // The gaps in the small bar are left out by ActionNames, so both bars can be compared as
        // plain lists of buttons.
        EXPECT_EQ(Split(b.buttons), ActionNames(b.bar->actions()));
        EXPECT_EQ(Qt::TopToolBarArea, f.window.toolBarArea(b.bar));
        EXPECT_EQ(QSize(b.iconSize, b.iconSize), b.bar->iconSize());
        EXPECT_EQ(b.style, b.bar->toolButtonStyle());
        EXPECT_FALSE(b.bar->isMovable());
        // Asks isHidden() because the window is not shown in this test: isVisible() would be false
        // for every bar, while isHidden() tells whether a bar was hidden on its own account.
        EXPECT_FALSE(b.bar->isHidden());
    }
    // The allowed areas limit where a user may dock the bar, not where the code puts it, so this
    // agrees with the top area found above.
    EXPECT_EQ(Qt::NoToolBarArea, f.ui.mainToolBar->allowedAreas());
    EXPECT_FALSE(f.ui.mainToolBar->isFloatable());
    EXPECT_EQ(100, f.ui.mainToolBar->maximumHeight());
    // Created in this order: the big bar, the status bar, the small bar.
    const QObjectList children = f.window.children();
    // Qt keeps children in the order they were added, so the indexes show the order of creation.
    EXPECT_LT(children.indexOf(f.ui.mainToolBar), children.indexOf(f.ui.statusBar));
    EXPECT_LT(children.indexOf(f.ui.statusBar), children.indexOf(f.ui.smallToolBar));
}

// Checks the complete list of the window's own actions in creation order, then flags and icons per
// action, and last that the tool-bar icons really hold different pictures for their states.
TEST(MainWindowForm, AllActionsInOrderWithTheirFlagsAndPictures)
{
    Form f;
    const QStringList expected = Split(
        "actionExit actionOpen actionAdd actionExtract actionExtract_Selected actionAbout_Zq_Manager actionExitMenu "
        "actionOpenMenu actionAddMenu actionExtractMenu actionFileAssociation actionCheck_for_update actionRename "
        "actionDelete actionCreateFolder actionRun actionOptions actionSendFeedback actionSendFeedbackMenu "
        "actionProperties actionCopy actionCut actionPaste actionRefresh actionExtractHere actionExtractCustom "
        "actionExtractToNewFolder actionExtractToName actionShowInFileBrowser actionTest actionHelp actionHelpMenu "
        "actionCalculateFolderSize actionExtractToNameInStdf actionRunConsole actionAddSmall actionOpenSmall "
        "actionExtractSmall actionHelpSmall actionSendFeedbackSmall actionExitSmall actionShowContent "
        "actionDelete_permanent actionOpenInExternalViewer actionOpenInExternalEditor actionRepair "
        "actionAddToSeparateArchives actionExtarctSelectedItemsFromArchive actionExtractToCurrentFolder "
        "actionArchive_name_folder actionExtractToCustomFolder actionContextExtractToName actionSwitchPreview "
        "actionEULA_Privacy_Policy");
    // Guards the literal itself: a blank missing between two pieces would join two names and give
    // 53.
    ASSERT_EQ(54, expected.size());
    // Direct children are the actions the form made for the window. Separators, submenu entries
    // and other actions that belong to a menu or a tool bar lie deeper and stay out.
    const QList<QAction*> actions = f.window.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
    EXPECT_EQ(expected, ActionNames(actions));

    const QStringList hiddenInMenus = Split("actionExit actionOpen actionAdd actionExtract actionExtract_Selected");
    const QStringList withoutIcon = Split(
        "actionFileAssociation actionCheck_for_update actionRename actionCreateFolder actionOptions actionProperties "
        "actionExtractCustom actionExtractToNewFolder actionExtractToName actionShowInFileBrowser "
        "actionCalculateFolderSize actionExtractToNameInStdf actionRunConsole actionShowContent "
        "actionDelete_permanent actionOpenInExternalViewer actionOpenInExternalEditor actionRepair "
        "actionAddToSeparateArchives actionExtractToCurrentFolder actionArchive_name_folder "
        "actionExtractToCustomFolder actionContextExtractToName actionSwitchPreview actionEULA_Privacy_Policy");
    for (QAction* action : actions) {
        const QString name = action->objectName();
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(action->isCheckable());
        EXPECT_TRUE(action->isEnabled());
        // Comparing the two truth values checks both directions: a listed action must hide its
        // icon in menus, and an unlisted one must show it. For an action without a setting of its
        // own Qt answers from an application-wide attribute, so changing that would show up here.
        EXPECT_EQ(hiddenInMenus.contains(name), !action->isIconVisibleInMenu());
        // Every picture the form names is compiled in and draws.
        EXPECT_EQ(withoutIcon.contains(name), action->icon().isNull());
        if (!action->icon().isNull()) {
            // An icon made from a path that can't be read need not be null itself, so a pixmap is
            // asked for to prove that the picture loads.
            EXPECT_FALSE(action->icon().pixmap(16, QIcon::Normal, QIcon::Off).isNull());
        }
    }
    EXPECT_FALSE(f.ui.actionExit->autoRepeat());
    EXPECT_EQ(QAction::NoRole, f.ui.actionOpen->menuRole());

    // The tool-bar buttons change their picture under the pointer and while
    // held down; menu pictures are single.
    const auto same = [](const QIcon& icon, QIcon::Mode a, QIcon::Mode b) {
        // An icon without a picture of its own for the pointer state falls back to the normal one,
        // so equal images mean that the separate picture is missing. The comparison goes through
        // QImage because QPixmap has no equality by content.
        return icon.pixmap(28, a).toImage() == icon.pixmap(28, b).toImage();
    };
    for (QAction* action : f.ui.mainToolBar->actions() + f.ui.smallToolBar->actions()) {
        // The gaps of the small bar are no buttons and have no states to compare.
        if (action->objectName().isEmpty())
            continue;
        SCOPED_TRACE(action->objectName().toStdString());
        EXPECT_FALSE(same(action->icon(), QIcon::Normal, QIcon::Active));
    }
    for (QAction* action : {f.ui.actionExit, f.ui.actionHelpSmall, f.ui.actionSendFeedback})
        EXPECT_FALSE(same(action->icon(), QIcon::Normal, QIcon::Selected)) << action->objectName().toStdString();
}

// Checks each shortcut in the table, then that the remaining actions have none, and last which
// keys follow a translator. The column "translated" tells whether the form passes the key text
// through translation or sets it as it is.
TEST(MainWindowForm, FixedAndTranslatedShortcuts)
{
    Form f;
    const struct
    {
        QAction* action;
        const char* keys;
        bool translated;
    } shortcuts[] = {
        {f.ui.actionExitMenu, "Alt+F4", false},
        {f.ui.actionOpenMenu, "Ctrl+O", false},
        {f.ui.actionRename, "F2", false},
        {f.ui.actionDelete, "Del", false},
        {f.ui.actionCreateFolder, "F7", false},
        {f.ui.actionRun, "Ctrl+Return", false},
        {f.ui.actionOptions, "Ctrl+Alt+S", false},
        {f.ui.actionProperties, "Alt+Return", false},
        {f.ui.actionTest, "Ctrl+T", false},
        {f.ui.actionExtract, "Ctrl+E", true},
        {f.ui.actionAddMenu, "Ctrl+Alt+A", true},
        {f.ui.actionExtractMenu, "Ctrl+Shift+E", true},
        {f.ui.actionExtractHere, "Ctrl+H", true},
        {f.ui.actionExtractToCurrentFolder, "Ctrl+H", true},
        {f.ui.actionExtractToNewFolder, "Ctrl+N", true},
        {f.ui.actionExtractToName, "Ctrl+D", true},
        {f.ui.actionContextExtractToName, "Ctrl+D", true},
        {f.ui.actionShowInFileBrowser, "F8", true},
        {f.ui.actionHelpMenu, "F1", true},
        {f.ui.actionRunConsole, "F12", true},
        {f.ui.actionDelete_permanent, "Shift+Del", true},
        {f.ui.actionOpenInExternalViewer, "F3", true},
        {f.ui.actionOpenInExternalEditor, "F4", true},
        {f.ui.actionExtarctSelectedItemsFromArchive, "Ctrl+Alt+E", true},
        {f.ui.actionExtractToCustomFolder, "Ctrl+Alt+E", true},
        {f.ui.actionSwitchPreview, "Ctrl+Q", true},
    };
    // Collects the actions of the table, so that the loop after it can demand an empty shortcut
    // from each action not listed.
    QSet<QAction*> listed;
    for (const auto& s : shortcuts) {
        SCOPED_TRACE(s.action->objectName().toStdString());
        EXPECT_EQ(QKeySequence(QLatin1String(s.keys)), s.action->shortcut());
        listed << s.action;
    }
    // The copy, cut, paste and refresh keys come from the window; no other
    // action has a key of its own.
    for (QAction* action : f.window.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
        if (!listed.contains(action)) {
            EXPECT_TRUE(action->shortcut().isEmpty()) << action->objectName().toStdString();
        }

    // A translation of a key reaches the translated shortcuts only.
    for (const auto& s : shortcuts) {
        SCOPED_TRACE(s.action->objectName().toStdString());
        // The key text is the source text here. For "Ctrl+E" the form asks the translator and gets
        // Ctrl+Shift+F9; for "F2" the translator would answer too, but the form does not ask and
        // the key stays F2.
        OneStringTranslator translator("ZqARCClass", s.keys, "Ctrl+Shift+F9");
        QCoreApplication::installTranslator(&translator);
        // Needed after installing: the window is a plain QMainWindow, which does not renew the
        // form's texts by itself on a language change.
        RetranslateZqARCForm(f.ui, &f.window);
        EXPECT_EQ(QKeySequence(s.translated ? "Ctrl+Shift+F9" : s.keys), s.action->shortcut());
        QCoreApplication::removeTranslator(&translator);
        // Puts the source texts back, so that the next entry starts from an untranslated form.
        RetranslateZqARCForm(f.ui, &f.window);
    }
}

// Fixes what the form looks like before the main window has put anything into it: the page shown,
// disabled parts, sizes, locale, list set-up and tab order.
TEST(MainWindowForm, InitialState)
{
    Form f;
    EXPECT_EQ(0, f.ui.previewStackedWidget->currentIndex());
    EXPECT_EQ(f.ui.previewEmptyPage, f.ui.previewStackedWidget->currentWidget());
    EXPECT_FALSE(f.ui.btnAskPassPreview->isEnabled());
    EXPECT_FALSE(f.ui.menuRecentArchives->isEnabled());
    EXPECT_EQ(QLineEdit::Password, f.ui.previewEditAskPass->echoMode());

    EXPECT_EQ(QSize(922, 536), f.window.size());
    EXPECT_EQ(QSize(450, 282), f.window.minimumSize());
    EXPECT_TRUE(f.window.autoFillBackground());
    EXPECT_EQ(QLocale(QLocale::English, QLocale::UnitedStates), f.window.locale());
    EXPECT_FALSE(f.window.windowIcon().isNull());
    // The blank at the end belongs to the title and is also part of the source text that a
    // translation has to match.
    EXPECT_EQ("Zq ", f.window.windowTitle());

    // The file list: six centred header sections, five placeholder rows.
    CArchiveContentWidget* list = f.ui.ContextTable;
    // An assertion, since horizontalHeaderItem() gives null for a column that is not there and the
    // loop reads from it at once.
    ASSERT_EQ(6, list->columnCount());
    EXPECT_EQ(5, list->rowCount());
    const QStringList headers = Split("Name Size Modified Type Packed Secure");
    for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(headers[column], list->horizontalHeaderItem(column)->text());
        EXPECT_EQ(int(Qt::AlignCenter), list->horizontalHeaderItem(column)->textAlignment());
    }
    EXPECT_TRUE(list->isSortingEnabled());
    EXPECT_TRUE(list->verticalHeader()->isHidden());
    EXPECT_TRUE(list->horizontalHeader()->stretchLastSection());
    EXPECT_EQ(Qt::CustomContextMenu, list->contextMenuPolicy());
    EXPECT_EQ(QAbstractItemView::SelectRows, list->selectionBehavior());
    EXPECT_EQ(QAbstractItemView::NoEditTriggers, list->editTriggers());

    // The file list comes before the side bar in the tab chain: the next
    // widget that Tab can reach outside the list is the side bar.
    QWidget* next = f.ui.ContextTable->nextInFocusChain();
    // The focus chain is a ring, so the walk ends at the latest when it is back at the list, and
    // the check below then fails. Parts inside the list, such as its viewport and headers, are
    // passed over. Only the focus policy is looked at, not whether a widget is visible or enabled.
    while (next != f.ui.ContextTable &&
           (f.ui.ContextTable->isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus)))
        next = next->nextInFocusChain();
    EXPECT_EQ(f.ui.sideBar, next) << next->metaObject()->className() << " " << next->objectName().toStdString();
}

// Presses Return first with the button disabled and then enabled. The spy is never reset, so the
// counts add up: 0, then 1, then 2.
TEST(MainWindowForm, EnterInThePasswordFieldPressesThePreviewButtonOnlyWhenEnabled)
{
    Form f;
    f.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.window));
    // The stack starts on the empty page, so the page with the password field has to be brought
    // forward before keys are sent to it.
    f.ui.previewStackedWidget->setCurrentWidget(f.ui.previewPageAskPassword);
    QSignalSpy clicks(f.ui.btnAskPassPreview, &QPushButton::clicked);
    // The count is read straight after the key, without waiting, so the click has to come out of
    // the key event itself. A click delivered later by a timer would be missed.
    QTest::keyClick(f.ui.previewEditAskPass, Qt::Key_Return);
    EXPECT_EQ(0, clicks.count());
    // The button starts disabled and the test enables it directly, so what is checked is the
    // connection from the field and not the rule for when a password may be sent.
    f.ui.btnAskPassPreview->setEnabled(true);
    QTest::keyClicks(f.ui.previewEditAskPass, QStringLiteral("secret"));
    QTest::keyClick(f.ui.previewEditAskPass, Qt::Key_Return);
    EXPECT_EQ(1, clicks.count());
    // Key_Enter is the key on the number pad and Key_Return the one on the main block; both have
    // to work.
    QTest::keyClick(f.ui.previewEditAskPass, Qt::Key_Enter);
    EXPECT_EQ(2, clicks.count());
}

TEST(MainWindowForm, WindowKeepsAnObjectNameItAlreadyHas)
{
    Form named(QStringLiteral("secondWindow"));
    EXPECT_EQ("secondWindow", named.window.objectName());
    Form unnamed;
    EXPECT_EQ("ZqARCClass", unnamed.window.objectName());
}

// Watches both ends of each connection with spies. Triggering the entry must run the target once,
// and triggering the target must leave the entry's count at 1, as a connection in both directions
// would raise it.
TEST(MainWindowForm, FormConnectionsForwardToTheActionsTheyStandFor)
{
    Form f;
    const struct
    {
        QAction* entry;
        QAction* runs;
    } forwards[] = {
        {f.ui.actionExtractToCurrentFolder, f.ui.actionExtractHere},
        {f.ui.actionContextExtractToName, f.ui.actionExtractToName},
    };
    for (const auto& c : forwards) {
        SCOPED_TRACE(c.entry->objectName().toStdString());
        QSignalSpy ran(c.runs, &QAction::triggered);
        QSignalSpy entry(c.entry, &QAction::triggered);
        c.entry->trigger();
        EXPECT_EQ(1, entry.count());
        EXPECT_EQ(1, ran.count());
        // Not the other way round.
        c.runs->trigger();
        EXPECT_EQ(1, entry.count());
    }
    // Other actions forward nothing: triggering the target's neighbours in the
    // Extract-to submenu leaves the extract-here command alone.
    QSignalSpy here(f.ui.actionExtractHere, &QAction::triggered);
    // The spy was made after the loop above, so the runs counted there don't matter and it starts
    // from 0.
    for (QAction* other : {f.ui.actionExtractToName, f.ui.actionExtractToNewFolder, f.ui.actionExtractToCustomFolder})
        other->trigger();
    EXPECT_EQ(0, here.count());

    // The three exit actions close the window.
    for (QAction* exit : {f.ui.actionExit, f.ui.actionExitMenu, f.ui.actionExitSmall}) {
        SCOPED_TRACE(exit->objectName().toStdString());
        // Each round has to show the window again, because the action before it closed it. Closing
        // hides the window but does not delete it, so the object can be used again.
        f.window.show();
        ASSERT_TRUE(f.window.isVisible());
        exit->trigger();
        EXPECT_FALSE(f.window.isVisible());
    }
}

TEST(MainWindowForm, DoubledAmpersandShowsOnce)
{
    Form f;
    QAction* policy = f.ui.actionEULA_Privacy_Policy;
    // In a text with mnemonics a single "&" marks the next letter and "&&" stands for the
    // character itself. The text keeps the pair; only what is derived from it shows one.
    EXPECT_EQ("EULA && Privacy Policy", policy->text());
    // What a menu or button shows of the text: the pair is one "&" and no
    // letter is underlined.
    EXPECT_EQ("EULA & Privacy Policy", policy->iconText());
    EXPECT_TRUE(QKeySequence::mnemonic(policy->text()).isEmpty());
    EXPECT_EQ("About Zq", f.ui.actionAbout_Zq_Manager->iconText());
    // Compares two results of mnemonic() and does not spell out Alt+A, since on a platform without
    // mnemonics both are empty and the check still holds.
    EXPECT_EQ(QKeySequence::mnemonic("&About Zq"), QKeySequence::mnemonic(f.ui.actionAbout_Zq_Manager->text()));
}

// Reads each text three times: untranslated, with the translators in place, and after their
// removal. The entries come from different kinds of text, such as a label, a menu title, a header,
// a tool tip and a window title.
TEST(MainWindowForm, TranslationReachesTheTextsOnRetranslate)
{
    Form f;
    const struct
    {
        const char* source;
        // A function and not a stored string, because the text has to be read anew at each of the
        // three points. The lambdas refer to f, which outlives the table.
        std::function<QString()> shown;
    } texts[] = {
        {"Hide", [&] { return f.ui.hidePreviewLabel->text(); }},
        {"Recent archives", [&] { return f.ui.menuRecentArchives->title(); }},
        {"Modified", [&] { return f.ui.ContextTable->horizontalHeaderItem(2)->text(); }},
        {"Create archive", [&] { return f.ui.actionAdd->toolTip(); }},
        {"Zq ", [&] { return f.window.windowTitle(); }},
        {"toolBar", [&] { return f.ui.smallToolBar->windowTitle(); }},
        {"Wrong password, try again", [&] { return f.ui.previewLabelWrongPass->text(); }},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.source);
        EXPECT_EQ(QString::fromUtf8(t.source), t.shown());
        OneStringTranslator translator("ZqARCClass", t.source, "Übersetzt");
        QCoreApplication::installTranslator(&translator);
        // A translation of another context leaves the form alone.
        OneStringTranslator other("ZqARC", t.source, "Falsch");
        // Qt asks the translator installed last first. This one therefore comes before the right
        // one, and if the form asked in the context "ZqARC" the text would read "Falsch".
        QCoreApplication::installTranslator(&other);
        RetranslateZqARCForm(f.ui, &f.window);
        EXPECT_EQ("Übersetzt", t.shown());
        QCoreApplication::removeTranslator(&other);
        QCoreApplication::removeTranslator(&translator);
        RetranslateZqARCForm(f.ui, &f.window);
        EXPECT_EQ(QString::fromUtf8(t.source), t.shown());
    }
}

// Sorts the list by name and then by size, renews the texts each time and expects the same rows,
// sort column and direction. The last part does the same with sorting off.
TEST(MainWindowForm, ResettingTheHeadersKeepsTheListInItsOrder)
{
    Form f;
    CArchiveContentWidget* list = f.ui.ContextTable;
    const char* names[] = {"b.txt", "d.txt", "a.txt", "e.txt", "c.txt"};
    QList<QSharedPointer<CItemDescr> > listing;
    for (int i = 0; i < 5; ++i) {
        CItemDescrPtr item(new CItemDescr);
        item->m_Path.SetFullPath(QStringLiteral("/d/") + QLatin1String(names[i]));
        // Gives the sizes 0, 10, 0, 10, 0, so that sorting by size leaves ties. Rows of equal size
        // have no order of their own, and a needless second sort could show itself by shuffling
        // them.
        item->m_Size = 10 * (i % 2);
        item->m_Modified = QDateTime(QDate(2024, 5, 1), QTime(10, i));
        listing << item;
    }
    // Reads the rows as they are displayed, top to bottom, and not the listing, whose order says
    // nothing about the sorting.
    const auto shown = [list] {
        QStringList rows;
        for (int row = 0; row < list->rowCount(); ++row)
            rows << list->item(row, 0)->text();
        return rows;
    };
    list->SetItemDescrList(&listing, false, false, {});
    for (int column : {0, 1}) {
        SCOPED_TRACE(column);
        list->setSorting(column, Qt::DescendingOrder);
        // For the size column the order is taken as it is, since the order among equal sizes is
        // not laid down; only its staying the same counts. The name column has one right order, so
        // there the sort itself is checked too.
        const QStringList before = shown();
        if (column == 0) {
            ASSERT_EQ(Split("e.txt d.txt c.txt b.txt a.txt"), before);
        }
        RetranslateZqARCForm(f.ui, &f.window);
        EXPECT_EQ(before, shown());
        EXPECT_TRUE(list->isSortingEnabled());
        EXPECT_EQ(column, list->horizontalHeader()->sortIndicatorSection());
        EXPECT_EQ(Qt::DescendingOrder, list->horizontalHeader()->sortIndicatorOrder());
        EXPECT_EQ("Name", list->horizontalHeaderItem(0)->text());
    }
    // A list whose sorting is off stays unsorted and off.
    list->freezSorting();
    // Sorting has to be off before this: in a sorted table setItem() may move the row as soon as
    // the cell is filled. The row is placed by hand at the top, so sorting the list again could
    // carry it elsewhere.
    list->insertRow(0);
    list->setItem(0, 0, new QTableWidgetItem(QStringLiteral("z.txt")));
    const QStringList frozen = shown();
    RetranslateZqARCForm(f.ui, &f.window);
    EXPECT_EQ(frozen, shown());
    EXPECT_FALSE(list->isSortingEnabled());
}

// Collects the picture paths from the style sheets and loads each one. Qt at most warns about a
// missing style picture, so without this the form would just be drawn without it.
TEST(MainWindowForm, EveryPictureOfTheStyleSheetsIsCompiledIn)
{
    Form f;
    // The group takes what stands between the brackets as it is, so a path in quotes would keep
    // them and not be found.
    const QRegularExpression url(QStringLiteral("url\\(([^)]+)\\)"));
    // Counts uses and not different files, so a picture named in two places counts twice. The
    // final number also keeps the test from passing when no style sheet or no address is found at
    // all.
    int pictures = 0;
    // Goes over the descendants, not the window itself. styleSheet() gives what was set on that
    // very widget, without the sheets of its parents, so an address is not counted again for each
    // child.
    for (QWidget* widget : f.window.findChildren<QWidget*>()) {
        auto it = url.globalMatch(widget->styleSheet());
        while (it.hasNext()) {
            const QString path = it.next().captured(1);
            SCOPED_TRACE(path.toStdString());
            ++pictures;
            EXPECT_TRUE(QFile::exists(path));
            // Existing is not enough: the pixmap is null when the data can't be read as a picture.
            EXPECT_FALSE(QPixmap(path).isNull());
        }
    }
    // The address strip's four frames, the back button's three states and
    // the side bar's pattern.
    EXPECT_EQ(8, pictures);
}
