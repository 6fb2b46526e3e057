// The gates of the main window's command slots and its wiring: the extract
// commands act only while extraction is enabled, the permanent delete key
// follows the delete action, every action with a role is connected, and
// each extract key has exactly one handler in both kinds of view.
#include <gtest/gtest.h>

#include <QDir>
#include <QShortcut>
#include <QTemporaryDir>

#include "app/ZqARC.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/TestFiles.h"
#include "support/ZipFixtureWriter.h"

#include "MainWindowKit.h"

using namespace mainwindow;

namespace
{
// Records the commands the gated slots lead to.
class RecordingWindow : public ZqARC
{
public:
    using ZqARC::ZqARC;
    // Filled in call order by the overrides below. None of them calls its base version, so a
    // triggered command leaves its text here and extracts or deletes nothing.
    QStringList calls;

protected:
    void ExtractSelected(const QString& destination, int mode) override
    {
        // An empty destination leaves nothing before the comma, so mode 2 with no destination is
        // recorded as "ExtractSelected(,2)".
        calls << QString("ExtractSelected(%1,%2)").arg(destination).arg(mode);
    }
    void ExtractAll(const QString& destination, const QStringList& items, bool a, bool b) override
    {
        // The two flags are written as 0 or 1 and the items are joined with '|'. With no
        // destination, no items and both flags false the text is "ExtractAll(,,0,0)".
        calls << QString("ExtractAll(%1,%2,%3,%4)").arg(destination).arg(items.join('|')).arg(a).arg(b);
    }
    void ExtractToNewFolder(const QStringList& items) override
    {
        calls << QString("ExtractToNewFolder(%1)").arg(items.join('|'));
    }
    void ExtractByName(const QString& destination, const QStringList& items) override
    {
        calls << QString("ExtractByName(%1,%2)").arg(destination).arg(items.join('|'));
    }
    void ExtractByNameToStandartFolder() override { calls << "ExtractByNameToStandartFolder"; }
    void DeleteCurrentItemHlp(bool permanent) override { calls << QString("Delete(%1)").arg(permanent); }
};

class MainWindowGates : public ::testing::Test
{
protected:
    // A failed assertion here is fatal, so the test body does not run on a missing or half-built
    // fixture folder.
    void SetUp() override
    {
        ASSERT_TRUE(kSettingsIsolated);
        ASSERT_TRUE(m_tmp.isValid());
        fx = m_tmp.path() + "/fx";
        ASSERT_TRUE(QDir().mkpath(fx + "/dir"));
        TestFiles::Write(fx + "/plain.txt", "p");
        // The archive holds the single entry in.txt, which the last test selects after opening it.
        ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/a.zip", {CZipFixtureWriter::Entry("in.txt", "i")}));
    }

    // Declared first and therefore destroyed last, so the folder outlives the kit.
    QTemporaryDir m_tmp;
    QString fx;
    WindowKit kit;
};

// Action, and what triggering it leads to while extraction is enabled.
struct ExtractEntry
{
    // The name under which Action() looks the action up in the window.
    const char* action;
    QString call;
};
} // namespace

TEST_F(MainWindowGates, ExtractEntriesActOnlyWhileExtractionIsEnabled)
{
    RecordingWindow window(fx);
    ASSERT_TRUE(WaitIdle(window));
    // The expected texts also pin the arguments. Several actions share a command and differ only
    // there: actionExtractHere passes the open folder, actionExtractToCustomFolder an empty
    // destination, and the ExtractSelected entries differ in the mode.
    const QList<ExtractEntry> entries = {
        {"actionExtract", "ExtractSelected(,2)"},
        {"actionExtractSmall", "ExtractSelected(,2)"},
        {"actionExtractToCustomFolder", "ExtractAll(,,0,0)"},
        {"actionExtractHere", QString("ExtractAll(%1,,0,0)").arg(fx)},
        {"actionExtractToCurrentFolder", QString("ExtractAll(%1,,0,0)").arg(fx)},
        {"actionExtractToNewFolder", "ExtractToNewFolder()"},
        {"actionExtractToName", "ExtractByName(,)"},
        {"actionContextExtractToName", "ExtractByName(,)"},
        {"actionExtractToNameInStdf", "ExtractByNameToStandartFolder"},
        {"actionExtarctSelectedItemsFromArchive", "ExtractSelected(,1)"},
        {"actionExtractMenu", "ExtractSelected(,0)"},
    };

    // A plain file selected: nothing to extract, no entry does anything.
    ASSERT_TRUE(Select(window, {"plain.txt"}));
    // Confirms the precondition of the loop: extraction really is off for this selection.
    ASSERT_FALSE(Action(window, "actionExtractHere")->isEnabled());
    for (const ExtractEntry& entry : entries)
        Action(window, entry.action)->trigger();
    // One check after the loop is enough, as nothing clears the list in between; any command that
    // got through is still in it and is printed.
    EXPECT_TRUE(window.calls.isEmpty()) << window.calls.join("\n").toStdString();

    // An archive selected: each entry leads to its command once.
    ASSERT_TRUE(Select(window, {"a.zip"}));
    ASSERT_TRUE(Action(window, "actionExtractHere")->isEnabled());
    for (const ExtractEntry& entry : entries) {
        // Without this the list would still hold the calls of earlier entries and the comparison
        // below would fail from the second entry on.
        window.calls.clear();
        Action(window, entry.action)->trigger();
        // Comparing the whole list catches a missing call, a wrong argument and also a second call
        // from a doubled connection.
        EXPECT_EQ(QStringList{entry.call}, window.calls) << entry.action;
    }
}

TEST_F(MainWindowGates, ShiftDeleteFollowsTheDeleteAction)
{
    RecordingWindow window(fx);
    ASSERT_TRUE(WaitIdle(window));
    // Key shortcuts are matched against the active window, so the window has to be shown, exposed
    // and activated before keys are sent.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);

    // The parent entry can be selected but not deleted, which gives a disabled delete action.
    ASSERT_TRUE(Select(window, {".."}));
    ASSERT_FALSE(Action(window, "actionDelete")->isEnabled());
    QTest::keyClick(List(window), Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_TRUE(window.calls.isEmpty()) << window.calls.join("\n").toStdString();

    // The same key on a deletable file must now act. This also shows that the silence above came
    // from the gate and not from a key that never arrived.
    ASSERT_TRUE(Select(window, {"plain.txt"}));
    ASSERT_TRUE(Action(window, "actionDelete")->isEnabled());
    QTest::keyClick(List(window), Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(QStringList{"Delete(1)"}, window.calls);
}

TEST_F(MainWindowGates, EveryActionWithARoleIsConnected)
{
    ZqARC window(fx);
    ASSERT_TRUE(WaitIdle(window));
    // The update check stays unconnected until the updater exists; the
    // actions the window only enables have no role.
    const char* const withRole[] = {
        "actionExit", "actionOpen", "actionAdd", "actionExtract", "actionAbout_Zq_Manager", "actionExitMenu",
        "actionOpenMenu", "actionAddMenu", "actionExtractMenu", "actionRename", "actionDelete",
        "actionCreateFolder", "actionRun", "actionOptions", "actionSendFeedback", "actionSendFeedbackMenu",
        "actionProperties", "actionCopy", "actionCut", "actionPaste", "actionRefresh", "actionExtractHere",
        "actionExtractToNewFolder", "actionExtractToName", "actionShowInFileBrowser", "actionTest", "actionHelp",
        "actionHelpMenu", "actionCalculateFolderSize", "actionExtractToNameInStdf", "actionRunConsole",
        "actionAddSmall", "actionOpenSmall", "actionExtractSmall", "actionHelpSmall", "actionSendFeedbackSmall",
        "actionExitSmall", "actionShowContent", "actionOpenInExternalViewer", "actionOpenInExternalEditor",
        "actionAddToSeparateArchives", "actionExtarctSelectedItemsFromArchive", "actionExtractToCurrentFolder",
        "actionExtractToCustomFolder", "actionContextExtractToName", "actionSwitchPreview",
        "actionEULA_Privacy_Policy"};
    // A disconnection succeeds only where a connection was made (the
    // window is not used afterwards).
    for (const char* name : withRole) {
        QAction* action = Action(window, name);
        // Stops at an unknown name before the null pointer is used as a sender.
        ASSERT_NE(nullptr, action);
        // Null receiver and slot match any connection of the signal. The call removes them all, so
        // a name listed twice would fail the second time.
        EXPECT_TRUE(QObject::disconnect(action, SIGNAL(triggered(bool)), nullptr, nullptr)) << name;
    }
    // The window's own keys: show hidden files, the root, permanent delete.
    QStringList keys;
    // The search is recursive, so shortcuts owned by child widgets are included and must be
    // connected to the window too.
    for (QShortcut* shortcut : window.findChildren<QShortcut*>()) {
        keys << shortcut->key().toString();
        EXPECT_TRUE(QObject::disconnect(shortcut, SIGNAL(activated()), &window, nullptr))
            << shortcut->key().toString().toStdString();
    }
    // Only the presence of these three is required; further shortcuts are allowed.
    for (const QString& key : {QString("Ctrl+Alt+."), QString("Ctrl+\\"), QString("Shift+Del")})
        EXPECT_TRUE(keys.contains(key)) << key.toStdString() << " in " << keys.join(" ").toStdString();
}

TEST_F(MainWindowGates, EachExtractKeyHasOneHandlerInBothViews)
{
    QStringList warnings;
    // A message handler is a plain function pointer, so the lambda cannot capture. A static local
    // can be used without capture and leads it to the list.
    static QStringList* sink = nullptr;
    sink = &warnings;
    // Installed before the window is built, so messages from its construction are collected as
    // well. When several handlers claim one key, Qt reports an ambiguous shortcut.
    const QtMessageHandler old = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (sink)
            *sink << text;
    });

    RecordingWindow window(fx);
    ASSERT_TRUE(WaitIdle(window));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);

    struct KeyCase
    {
        QKeySequence key;
        QString folderCall; // with a.zip selected in the folder
        // Empty means that the key must lead to no command inside an archive.
        QString archiveCall; // with in.txt selected in a.zip
    };
    // Ctrl+Alt+E is the key that changes meaning: "ExtractAll(,,0,0)" in the folder,
    // "ExtractSelected(,1)" inside the archive.
    const QList<KeyCase> keys = {
        {QKeySequence("Ctrl+H"), QString("ExtractAll(%1,,0,0)").arg(fx), QString()},
        {QKeySequence("Ctrl+D"), "ExtractByName(,)", QString()},
        {QKeySequence("Ctrl+Alt+E"), "ExtractAll(,,0,0)", "ExtractSelected(,1)"},
    };

    ASSERT_TRUE(Select(window, {"a.zip"}));
    for (const KeyCase& k : keys) {
        window.calls.clear();
        QTest::keySequence(List(window), k.key);
        EXPECT_EQ(QStringList{k.folderCall}, window.calls) << k.key.toString().toStdString();
    }

    window.StartSetNewItem(fx + "/a.zip");
    // in.txt can be selected only once the archive's contents have replaced the folder listing.
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, {"in.txt"}));
    for (const KeyCase& k : keys) {
        window.calls.clear();
        QTest::keySequence(List(window), k.key);
        // An empty text has to become an empty list; a list holding one empty string would not
        // equal a record without calls.
        const QStringList expected = k.archiveCall.isEmpty() ? QStringList() : QStringList{k.archiveCall};
        EXPECT_EQ(expected, window.calls) << k.key.toString().toStdString();
    }

    qInstallMessageHandler(old);
    sink = nullptr;
    for (const QString& warning : warnings)
        EXPECT_FALSE(warning.contains("Ambiguous shortcut")) << warning.toStdString();
}
