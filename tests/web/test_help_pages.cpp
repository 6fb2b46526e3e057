// The help and welcome pages read against the program: every menu path they
// name ("File, Settings") is an entry of that menu with the keys they give,
// every tool bar button and dialog text they quote in bold is the program's
// own, and the settings section and choice names are the settings pages'.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QToolBar>

#include "app/ZqARCForm.h"
#include "app/ZqResources.h"
#include "dialogs/ArcDlg.h"
#include "dialogs/OpenActionDlg.h"
#include "support/IsolatedSettingsAtStart.h"

namespace
{
const QString kPages = QStringLiteral(":/ZqARC/Resources/content/1.5/linux/en/");

QString Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString Plain(QString text)
{
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1String("&amp;"), QLatin1String("&"));
}

// The help topics and the welcome and settings overviews.
QStringList Pages()
{
    QStringList pages;
    for (const QString& folder : {QStringLiteral("help"), QStringLiteral("welcome"), QStringLiteral("settings")})
        for (const QString& name : QDir(kPages + folder).entryList({QStringLiteral("*.html")}))
            pages << folder + QLatin1Char('/') + name;
    return pages;
}

class HelpPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kSettingsIsolated);
        InitZqResources();
        ui.setupUi(&window);
    }
    QMainWindow window;
    Ui_ZqARCClass ui;
};
} // namespace

TEST_F(HelpPages, MenuPathsAndKeysAreThoseOfTheMainWindow)
{
    // "<b>Menu, Entry</b>" with the keys that may follow: ", Ctrl+O)" or " (Ctrl+O)".
    const QRegularExpression path(QStringLiteral("<b>([A-Za-z]+), ([^<]+)</b>[ ,(]*((?:Ctrl|Alt|Shift|F\\d)[A-Za-z0-9+]*)?"));
    int paths = 0;
    for (const QString& page : Pages()) {
        const QString text = Read(kPages + page);
        ASSERT_FALSE(text.isEmpty()) << page.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String("Tools"))) << page.toStdString();
        for (auto it = path.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            SCOPED_TRACE(page.toStdString() + ": " + match.captured(0).toStdString());
            ++paths;
            QMenu* menu = nullptr;
            for (QAction* top : ui.menuBar->actions())
                if (top->menu() && Plain(top->menu()->title()) == match.captured(1))
                    menu = top->menu();
            ASSERT_NE(menu, nullptr);
            QAction* entry = nullptr;
            for (QAction* action : menu->actions())
                if (Plain(action->text()) == match.captured(2))
                    entry = action;
            ASSERT_NE(entry, nullptr);
            if (!match.captured(3).isEmpty()) {
                EXPECT_EQ(entry->shortcut(), QKeySequence(match.captured(3)));
            }
        }
    }
    EXPECT_GE(paths, 4);
}

TEST_F(HelpPages, ButtonsAndChoicesAreTheProgramsOwnTexts)
{
    // Tool bar buttons.
    QSet<QString> toolBar;
    for (QToolBar* bar : window.findChildren<QToolBar*>())
        for (QAction* action : bar->actions())
            toolBar << Plain(action->iconText());
    const QRegularExpression button(QStringLiteral("<b>([^<]+)</b> on the tool bar"));
    int buttons = 0;
    for (const QString& page : Pages())
        for (auto it = button.globalMatch(Read(kPages + page)); it.hasNext(); ++buttons) {
            const QString name = it.next().captured(1);
            EXPECT_TRUE(toolBar.contains(name)) << page.toStdString() << ": " << name.toStdString();
        }
    EXPECT_GE(buttons, 3);

    // The new-archive dialog's start button, as the packing topic names it.
    CArcDlg arcDlg(nullptr);
    EXPECT_TRUE(Read(kPages + "help/How-to-compress-files-into-single-zq-archive-with-3-clicks.html")
                    .contains("<b>" + arcDlg.ui.btnStart->text() + "</b>"));

    // The question on a double-clicked archive and the settings' choices, as
    // the one-click topic quotes them.
    const QString oneClick = Read(kPages + "help/How-to-open-zq-archive-and-extract-files-from-zq-archive-in-one-click.html");
    COpenActionDlg question(QStringLiteral("/tmp/a.zip"), nullptr);
    const QString settingsMenu = Read(kPages + "settings/index.html");
    const QString openAction = Read(kPages + "settings/open_action.html");
    const QStringList quoted = {question.ui.btnView->text().trimmed(), question.ui.cbRememberChoice->text(),
                                "New folder...", "Existing folder..."};
    for (const QString& text : quoted)
        EXPECT_TRUE(oneClick.contains("<b>" + text + "</b>")) << text.toStdString();
    const QRegularExpression bold(QStringLiteral("<b>([^<,]+)</b>"));
    for (auto it = bold.globalMatch(oneClick); it.hasNext();) {
        const QString text = it.next().captured(1);
        const bool known = quoted.contains(text) || text == QLatin1String("Extract") ||
                           text == QLatin1String("Extract to") || settingsMenu.contains(">" + text + "<") ||
                           openAction.contains("> " + text + "<");
        EXPECT_TRUE(known) << text.toStdString();
    }
}
