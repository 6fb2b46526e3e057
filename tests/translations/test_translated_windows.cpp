// The interface in other languages: the main window's menus and the
// create-folder dialog show the language chosen while the program runs, and
// the stored choice again after a restart (a second process of this test
// program); Arabic lays them out right to left. The expected texts are the
// compiled translations of the program's resources.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMimeDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>

#include <cstdio>
#include <memory>

#include "app/MainWindowGeometry.h"
#include "app/ZqARC.h"
#include "app/ZqResources.h"
#include "browsing/ArchiveContentWidget.h"
#include "foundation/ErrorHandler.h"
#include "foundation/Tools.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/CreateFolderDlg.h"
#include "dialogs/DeleteFilesDlg.h"
#include "foundation/ZqLocalizationManager.h"
#include "support/InkSpan.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ProgramReaders.h"
#include "support/TestFiles.h"
#include "support/ZipFixtureWriter.h"

namespace
{
// The texts looked at: object name (a menu, or the dialog's label),
// context and English source.
struct Shown
{
    const char* object;
    const char* context;
    const char* source;
};
const Shown kShown[] = {
    {"menu_File", "ZqARCClass", "&File"},
    {"menu_Commands", "ZqARCClass", "&Commands"},
    {"menu_Help", "ZqARCClass", "&Help"},
    {"dialog", "CreateFolderDlg", "Enter new folder name:"},
};

// What the window and the dialog show now, one line per entry of kShown,
// then the layout direction of each.
QStringList Report(QWidget& window)
{
    QStringList lines;
    QString name = QStringLiteral("New Folder");
    CCreateFolderDlg dialog(name, false, &window);
    for (const Shown& s : kShown) {
        QString text;
        if (QLatin1String(s.object) == QLatin1String("dialog")) {
            for (QLabel* label : dialog.findChildren<QLabel*>())
                if (!label->text().isEmpty() && label->text() != QLatin1String(" "))
                    text += label->text() + QLatin1Char('|');
        } else if (auto* menu = window.findChild<QMenu*>(QLatin1String(s.object))) {
            text = menu->title();
        }
        lines << text;
    }
    lines << (window.layoutDirection() == Qt::RightToLeft ? "rtl" : "ltr");
    lines << (dialog.layoutDirection() == Qt::RightToLeft ? "rtl" : "ltr");
    return lines;
}

// The lines Report gives in `lang`, from its compiled file; the translation
// must exist and differ from the English text.
QStringList Expected(const QString& lang)
{
    QTranslator translator;
    if (!translator.load(QStringLiteral(":/ZqARC/tr/bin/zq_") + lang + QStringLiteral(".qm")))
        return {QStringLiteral("no compiled file for ") + lang};
    QStringList lines;
    for (const Shown& s : kShown) {
        const QString text = translator.translate(s.context, s.source);
        lines << (text.isEmpty() || text == QLatin1String(s.source) ? QStringLiteral("untranslated: ") + s.source
                                                                   : text);
    }
    const QString direction = lang == QLatin1String("ar") ? "rtl" : "ltr";
    lines << direction << direction;
    return lines;
}

// The dialog's line holds the expected label among its labels.
void ExpectShows(const QStringList& expected, const QStringList& shown)
{
    ASSERT_EQ(expected.size(), shown.size()) << shown.join('\n').toStdString();
    for (int i = 0; i < expected.size(); ++i) {
        if (i == 3)
            EXPECT_TRUE(shown[i].split('|').contains(expected[i])) << expected[i].toStdString() << " in "
                                                                  << shown[i].toStdString();
        else
            EXPECT_EQ(expected[i].toStdString(), shown[i].toStdString());
    }
}

std::unique_ptr<ZqARC> Window(const QString& folder)
{
    InitZqResources();
    auto window = std::make_unique<ZqARC>(folder);
    window->show();
    return window;
}
} // namespace

TEST(TranslationsWindows, FollowTheLanguageAtRunTimeAndAfterRestart)
{
    ASSERT_TRUE(kSettingsIsolated);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::unique_ptr<ZqARC> window = Window(folder.path());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    for (const QString lang : {"de", "ru", "ar", "ja"}) {
        SCOPED_TRACE(lang.toStdString());
        const QStringList expected = Expected(lang);
        ASSERT_TRUE(CZqLocalizationManager::instance().InstallNewLocale(lang));
        // The window follows when the language-change event has reached it.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return window->findChild<QMenu*>(QStringLiteral("menu_File"))->title() == expected.first(); },
            10000));
        ExpectShows(expected, Report(*window));

        // A second process starts with the stored language.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ZQ_TR_CHILD_CONFIG", IsolatedConfigHome().path());
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=TranslationsWindowsChild.DISABLED_ReportsTheStoredLanguage",
                     "--gtest_also_run_disabled_tests"});
        ASSERT_TRUE(child.waitForFinished(120000));
        ASSERT_EQ(0, child.exitCode()) << child.readAllStandardError().toStdString();
        QStringList shown;
        for (const QString& line : QString::fromUtf8(child.readAllStandardOutput()).split('\n'))
            if (line.startsWith(QLatin1String("shown\t")))
                shown << line.mid(6).replace(QLatin1String("\\n"), QLatin1String("\n"));
        ExpectShows(expected, shown);
    }
    EXPECT_TRUE(CZqLocalizationManager::instance().InstallNewLocale("en"));
}

// The second process of the test above: starts as the program does, with
// the language stored in the first process's settings, and prints what the
// window and the dialog show. Skipped when not started by that test.
TEST(TranslationsWindowsChild, DISABLED_ReportsTheStoredLanguage)
{
    const QByteArray config = qgetenv("ZQ_TR_CHILD_CONFIG");
    if (config.isEmpty())
        GTEST_SKIP() << "started by TranslationsWindows only";
    // Before the settings store exists: the first process's settings.
    qputenv("XDG_CONFIG_HOME", config);
    InitZqResources();
    CZqLocalizationManager::instance().InstallLocaleFromSettings();
    QTemporaryDir folder;
    std::unique_ptr<ZqARC> window = Window(folder.path());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    for (QString line : Report(*window))
        std::printf("shown\t%s\n", line.replace(QLatin1Char('\n'), QLatin1String("\\n")).toUtf8().constData());
    std::fflush(stdout);
}

// What the window makes of its listing follows a switch at once, without a
// restart: the status line, the type texts and sizes of the rows, the
// window title and the direction; and a maximized window stays maximized
// where it was.
TEST(TranslationsWindows, ListingStatusAndTitleFollowASwitchAtOnce)
{
    ASSERT_TRUE(kSettingsIsolated);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
    TestFiles::Write(folder.filePath("notes.txt"), QByteArray(2040, 'n'));

    CZqLocalizationManager::instance().InstallNewLocale("en");
    InitZqResources();
    ZqARC window(folder.path());
    window.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* list = window.findChild<CArchiveContentWidget*>(QStringLiteral("ContextTable"));
    ASSERT_NE(nullptr, list);
    auto row = [list](const QString& name) {
        for (int r = 0; r < list->rowCount(); ++r)
            if (list->item(r, 0) && list->item(r, 0)->text() == name)
                return r;
        return -1;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return row("notes.txt") >= 0 && row("sub") >= 0; }, 20000));
    list->setRowSelect(row("notes.txt"), 1, true);
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.isMaximized());
    const QRect placed = window.geometry();

    QString englishType;
    for (const QString lang : {"de", "ar", "ja", "fa"}) {
        SCOPED_TRACE(lang.toStdString());
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/ZqARC/tr/bin/zq_") + lang + QStringLiteral(".qm")));
        const QString folderType = translator.translate("CZqFileIconProvider", "Folder");
        ASSERT_FALSE(folderType.isEmpty());
        if (englishType.isEmpty())
            englishType = list->item(row("notes.txt"), 3)->text();

        ASSERT_TRUE(CZqLocalizationManager::instance().InstallNewLocale(lang));
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->item(row("sub"), 3)->text() == folderType; }, 10000))
            << list->item(row("sub"), 3)->text().toStdString();

        // The desktop's own type text in the new language; where the
        // desktop has none in it (Persian), the program's words for a file
        // of that suffix. Never the English text. And the sizes in the
        // language's units.
        const QString textType =
            lang == QLatin1String("fa")
                ? translator.translate("CZqFileIconProvider", "%1 file").arg(QStringLiteral("TXT"))
                : QMimeDatabase().mimeTypeForFile("notes.txt", QMimeDatabase::MatchExtension).comment();
        EXPECT_NE(englishType.toStdString(), list->item(row("notes.txt"), 3)->text().toStdString());
        EXPECT_EQ(textType.toStdString(), list->item(row("notes.txt"), 3)->text().toStdString());
        const QString size = GenerateSizeText(2040, true, unsigned(-1), 1024);
        EXPECT_EQ(size.toStdString(), list->item(row("notes.txt"), 1)->text().toStdString());

        const QString status =
            translator
                .translate("ZqARC",
                           "Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files",
                           "IDS_STATUS_BAR_STR")
                .arg(size)
                .arg(1)
                .arg(1)
                .arg(size)
                .arg(1);
        EXPECT_EQ(status.simplified().toStdString(), window.StatusTextLabel()->text().simplified().toStdString());
        EXPECT_EQ("Zq", window.windowTitle().toStdString());

        const Qt::LayoutDirection direction =
            lang == QLatin1String("ar") || lang == QLatin1String("fa") ? Qt::RightToLeft : Qt::LeftToRight;
        EXPECT_EQ(direction, window.layoutDirection());
        EXPECT_EQ(direction, list->layoutDirection());
        EXPECT_EQ(direction, window.StatusTextLabel()->layoutDirection());

        EXPECT_TRUE(window.isMaximized());
        EXPECT_EQ(placed, window.geometry());
    }
    EXPECT_TRUE(CZqLocalizationManager::instance().InstallNewLocale("en"));
}

namespace
{
// Drops the window's maximized state as it is shown again, as a window
// manager does that handles the hide of a language switch only after the
// show that follows it.
class StateDropper : public QObject
{
public:
    explicit StateDropper(QWidget& window) : m_window(window) { window.installEventFilter(this); }
    bool armed = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (armed && event->type() == QEvent::Show) {
            armed = false;
            m_window.setWindowState(Qt::WindowNoState);
        }
        return false;
    }

private:
    QWidget& m_window;
};
} // namespace

// A maximized window whose state the window manager dropped while the
// window was shown again in the new language asks for it anew once it is
// back on screen.
TEST(TranslationsWindows, AMaximizedWindowIsMaximizedAgainWhereTheSwitchCostItItsState)
{
    ASSERT_TRUE(kSettingsIsolated);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CZqLocalizationManager::instance().InstallNewLocale("en");
    InitZqResources();
    ZqARC window(folder.path());
    window.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(window.isMaximized());
    StateDropper dropper(window);
    dropper.armed = true;
    ASSERT_TRUE(CZqLocalizationManager::instance().InstallNewLocale("de"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dropper.armed; }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isMaximized(); }, 10000));
    EXPECT_TRUE(CZqLocalizationManager::instance().InstallNewLocale("en"));
}

// Every menu of the bar stays on the bar in scripts whose lines are taller
// or whose words are longer than English ones: none goes behind the bar's
// extension arrow.
TEST(TranslationsWindows, EveryMenuStaysOnTheBar)
{
    ASSERT_TRUE(kSettingsIsolated);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::unique_ptr<ZqARC> window = Window(folder.path());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto* bar = window->findChild<QMenuBar*>(QStringLiteral("menuBar"));
    ASSERT_NE(nullptr, bar);
    auto allShown = [bar] {
        for (QAction* action : bar->actions())
            if (action->isVisible() && !bar->actionGeometry(action).isValid())
                return false;
        return !bar->actions().isEmpty();
    };
    for (const QString lang : {"th", "ka", "ja", "zh_TW", "ko", "ar", "fa", "he", "el", "vi", "ru", "de"}) {
        SCOPED_TRACE(lang.toStdString());
        const QString file = Expected(lang).first();
        ASSERT_TRUE(CZqLocalizationManager::instance().InstallNewLocale(lang));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return window->findChild<QMenu*>(QStringLiteral("menu_File"))->title() == file; }, 10000));
        EXPECT_TRUE(QTest::qWaitFor(allShown, 10000)) << "a menu went behind the extension arrow";
    }
    EXPECT_TRUE(CZqLocalizationManager::instance().InstallNewLocale("en"));
}

// The error reporter's titles and messages, and the failure words the
// program's questions show ("Can't read file" over an unreadable source),
// follow the interface language; English again after a switch back.
TEST(TranslationsWindows, ErrorTextsFollowTheLanguage)
{
    ASSERT_TRUE(kSettingsIsolated);
    QStringList shown;
    CErrorHandler& errors = CErrorHandler::GetInstance();
    const auto oldShow = errors.SetShowErrorImplHook(
        [&shown](const QString& title, const QString& text, bool, bool, const QString&) {
            shown << title << text;
            return 0;
        });
    const auto oldStats = errors.SetStatisticsHook([](const QString&) {});
    const auto report = [&](int code) {
        shown.clear();
        errors.ShowError(code, QStringLiteral("a.zip"));
        return shown;
    };
    for (const QString lang : {"de", "ja", "ar", "en"}) {
        SCOPED_TRACE(lang.toStdString());
        QTranslator translator;
        const bool english = lang == QLatin1String("en");
        ASSERT_TRUE(english || translator.load(QStringLiteral(":/ZqARC/tr/bin/zq_") + lang + QStringLiteral(".qm")));
        const auto expected = [&](const char* text) {
            const QString translated = english ? QString() : translator.translate("ER", text);
            EXPECT_TRUE(english || (!translated.isEmpty() && translated != QLatin1String(text))) << text;
            return english ? QString::fromUtf8(text) : translated;
        };
        ASSERT_TRUE(CZqLocalizationManager::instance().InstallNewLocale(lang));
        // A right-to-left interface holds the name between left-to-right marks.
        const QString name = lang == QLatin1String("ar") ? QString::fromUtf8("\xe2\x80\x8e" "a.zip" "\xe2\x80\x8e")
                                                         : QStringLiteral("a.zip");
        EXPECT_EQ((QStringList{expected("Error!"), expected("Wrong password.") + " \"" + name + "\""}), report(-6));
        EXPECT_EQ(expected("Cannot extract files from archive."), report(-3).value(0));
        const QStringList missing = report(-13);
        EXPECT_EQ(expected("Missing archive parts."), missing.value(0));
        EXPECT_TRUE(missing.value(1).startsWith(expected("This archive consists of several parts, each in separate file.")));
        EXPECT_EQ(expected("Can't read file"), errors.GetErrDescr(-11));
    }
    errors.SetShowErrorImplHook(oldShow);
    errors.SetStatisticsHook(oldStats);
}

// The delete question's header in languages without blanks between words:
// it stays on one line where it fits, rather than leaving its last
// characters alone on a second line; its window names the program.
TEST(TranslationsWindows, DeleteQuestionKeepsAShortHeaderOnOneLine)
{
    ASSERT_TRUE(kSettingsIsolated);
    InitZqResources();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("report.pdf");
    TestFiles::Write(file, "x");
    for (const QString lang : {"ja", "zh", "th", "de"}) {
        SCOPED_TRACE(lang.toStdString());
        ASSERT_TRUE(CZqLocalizationManager::instance().InstallNewLocale(lang));
        CDeleteFilesDlg dialog(file, DDM_DELETE_PERMANENTLY, nullptr);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QLabel* header = dialog.ui.labelHeader;
        const int oneLine = header->fontMetrics().horizontalAdvance(header->text());
        EXPECT_FALSE(header->wordWrap()) << header->text().toStdString();
        EXPECT_LE(oneLine, header->contentsRect().width()) << header->text().toStdString();
        EXPECT_EQ("Zq", dialog.windowTitle().toStdString());
    }
    EXPECT_TRUE(CZqLocalizationManager::instance().InstallNewLocale("en"));
}

// The preview card of an archive in languages with long captions: the
// caption and the date show whole inside the pane, wrapped where the pane
// is narrow.
TEST(TranslationsWindows, PreviewCardShowsCaptionsAndDateWhole)
{
    ASSERT_TRUE(kSettingsIsolated);
    InitZqResources();
    ASSERT_TRUE(ProgramReaders::Install());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CZipFixtureWriter::Write(folder.filePath("backup.zip"), {CZipFixtureWriter::Entry("b.txt", "bb")});
    // Every language the program has, in a wide pane and in the narrowest
    // one the splitter lets the user drag it to.
    QStringList languages;
    for (const QString& file : QDir(ZqTranslationFolder).entryList({QStringLiteral("zq_*.qm")}, QDir::Files))
        languages << file.mid(3, file.size() - 6);
    ASSERT_GE(languages.size(), 36);
    for (const QString& lang : qAsConst(languages)) {
        SCOPED_TRACE(lang.toStdString());
        ASSERT_TRUE(CZqLocalizationManager::instance().InstallNewLocale(lang));
        ZqARC window(folder.path());
        window.resize(980, 560);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        auto* splitter = window.findChild<QSplitter*>(QStringLiteral("previewSplitter"));
        ASSERT_NE(nullptr, splitter);
        if (splitter->sizes().value(1) < 1)
            QMetaObject::invokeMethod(&window, "OnShowPreview", Qt::DirectConnection);
        splitter->setSizes({600, 340});
        auto* list = window.findChild<CArchiveContentWidget*>(QStringLiteral("ContextTable"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->rowCount() > 1; }, 20000));
        for (int row = 0; row < list->rowCount(); ++row)
            if (list->item(row, 0) && list->item(row, 0)->text() == QLatin1String("backup.zip")) {
                list->setCurrentCell(row, 0);
                list->setRowSelect(row, 1, true);
            }
        auto* pages = window.findChild<QStackedWidget*>(QStringLiteral("previewStackedWidget"));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return pages->currentWidget()->objectName() == QLatin1String("previewPageOutArc"); }, 20000));
        const char* const names[] = {"lblPreviewOutArcFileNameCaption", "lblPreviewOutArcFileDateCaption",
                                     "lblPreviewOutArcFileDate", "lblPreviewOutArcFileSizeCaption",
                                     "lblPreviewOutArcFileSize"};
        // What of a label's text is cut: a word wider than the label, its
        // lines below the label's height, or its one line beyond its width.
        const auto cut = [&](QLabel* label) {
            const QRect pane(pages->mapTo(&window, QPoint(0, 0)), pages->size());
            const QRect shown(label->mapTo(&window, QPoint(0, 0)), label->size());
            if (!pane.contains(shown))
                return QStringLiteral("outside the pane");
            const int room = label->contentsRect().width() - qMax(0, label->indent());
            if (!label->wordWrap())
                return label->fontMetrics().horizontalAdvance(label->text()) > room
                           ? QStringLiteral("cut at the side")
                           : QString();
            // Wrapped as the label wraps it, no line may run past its side.
            QTextLayout lines(label->text(), label->font());
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            lines.setTextOption(option);
            lines.beginLayout();
            bool wider = false;
            for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
                line.setLineWidth(room);
                wider = wider || line.naturalTextWidth() > room;
            }
            lines.endLayout();
            if (wider)
                return QStringLiteral("a word cut at the side");
            return label->heightForWidth(label->width()) > label->height() ? QStringLiteral("lines cut") : QString();
        };
        // The narrowest pane doubles the card's rows: it is looked at in a
        // window of the height the program opens with on a small desktop
        // (at the smallest heights wrapped lines give way to the rows).
        const struct
        {
            int pane;
            int windowHeight;
        } sizes[] = {{340, 560}, {1, CMainWindowGeometry::DefaultHeight(1024)}};
        for (const auto& size : sizes) {
            SCOPED_TRACE(size.pane);
            window.resize(980, size.windowHeight);
            splitter->setSizes({2000, size.pane});
            const char* const buttons[] = {"btnPreviewLaunch", "btnPreviewExtract"};
            const auto narrowButton = [&](QPushButton* button) {
                return button->width() < qMin(button->sizeHint().width(), button->maximumWidth());
            };
            const auto allWhole = [&] {
                for (const char* name : names)
                    if (!cut(window.findChild<QLabel*>(QLatin1String(name))).isEmpty())
                        return false;
                for (const char* name : buttons)
                    if (narrowButton(window.findChild<QPushButton*>(QLatin1String(name))))
                        return false;
                return true;
            };
            EXPECT_TRUE(QTest::qWaitFor(allWhole, 5000)) << "pane " << splitter->sizes().value(1);
            for (const char* name : names) {
                auto* label = window.findChild<QLabel*>(QLatin1String(name));
                ASSERT_NE(nullptr, label) << name;
                EXPECT_EQ("", cut(label).toStdString()) << name << ": " << label->text().toStdString();
            }
            // The card's buttons are never narrower than their words.
            for (const char* name : buttons) {
                auto* button = window.findChild<QPushButton*>(QLatin1String(name));
                ASSERT_NE(nullptr, button) << name;
                const QRect pane(pages->mapTo(&window, QPoint(0, 0)), pages->size());
                EXPECT_TRUE(pane.contains(QRect(button->mapTo(&window, QPoint(0, 0)), button->size()))) << name;
                EXPECT_FALSE(narrowButton(button)) << name << ": " << button->text().toStdString() << " "
                                                   << button->width() << " of " << button->sizeHint().width();
            }
            // Each value starts at its label's leading edge (past its
            // indent): on the right in a right-to-left language, though a
            // name, a date and a size run left to right.
            for (const char* name :
                 {"lblPreviewOutArcFileName", "lblPreviewOutArcFileDate", "lblPreviewOutArcFileSize"}) {
                auto* label = window.findChild<QLabel*>(QLatin1String(name));
                const QPair<int, int> ink = InkSpan(label);
                const int gap = window.isRightToLeft() ? label->width() - 1 - ink.second : ink.first;
                EXPECT_LE(gap, qMax(0, label->indent()) + 3) << name;
            }
        }
    }
    ProgramReaders::Clear();
    EXPECT_TRUE(CZqLocalizationManager::instance().InstallNewLocale("en"));
}

// A language chosen while the program runs reaches at once the about box,
// which lives as long as the window, and the card the preview pane shows
// (its size in the new language's words), not after a restart.
TEST(TranslationsWindows, AboutBoxAndPreviewCardFollowASwitchAtOnce)
{
    ASSERT_TRUE(kSettingsIsolated);
    InitZqResources();
    ASSERT_TRUE(ProgramReaders::Install());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString zip = folder.filePath("backup.zip");
    CZipFixtureWriter::Write(zip, {CZipFixtureWriter::Entry("b.txt", "bb")});
    CZqLocalizationManager::instance().InstallNewLocale("en"); // false when it is the language already
    ZqARC window(folder.path());
    window.resize(980, 560);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* splitter = window.findChild<QSplitter*>(QStringLiteral("previewSplitter"));
    ASSERT_NE(nullptr, splitter);
    if (splitter->sizes().value(1) < 1)
        QMetaObject::invokeMethod(&window, "OnShowPreview", Qt::DirectConnection);
    auto* list = window.findChild<CArchiveContentWidget*>(QStringLiteral("ContextTable"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->rowCount() > 1; }, 20000));
    for (int row = 0; row < list->rowCount(); ++row)
        if (list->item(row, 0) && list->item(row, 0)->text() == QLatin1String("backup.zip")) {
            list->setCurrentCell(row, 0);
            list->setRowSelect(row, 1, true);
        }
    auto* pages = window.findChild<QStackedWidget*>(QStringLiteral("previewStackedWidget"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return pages->currentWidget()->objectName() == QLatin1String("previewPageOutArc"); }, 20000));
    auto* size = window.findChild<QLabel*>(QStringLiteral("lblPreviewOutArcFileSize"));
    ASSERT_NE(nullptr, size);
    const QString englishSize = size->text();
    ASSERT_EQ(englishSize, GenerateSizeText(QFileInfo(zip).size(), true, unsigned(-1), 1024));
    auto* about = window.findChild<CAboutDlg*>();
    ASSERT_NE(nullptr, about);
    ASSERT_EQ(about->windowTitle(), QStringLiteral("About Zq"));

    ASSERT_TRUE(CZqLocalizationManager::instance().InstallNewLocale("de"));
    QCoreApplication::processEvents();
    const QString germanSize = GenerateSizeText(QFileInfo(zip).size(), true, unsigned(-1), 1024);
    ASSERT_NE(englishSize, germanSize);
    EXPECT_TRUE(QTest::qWaitFor([&] { return size->text() == germanSize; }, 5000)) << size->text().toStdString();
    EXPECT_EQ(about->windowTitle(), QCoreApplication::translate("AboutDlg", "About Zq"));
    EXPECT_NE(about->windowTitle(), QStringLiteral("About Zq"));
    // The version follows the name once, whatever the number of switches.
    EXPECT_EQ(about->ui.label->text(),
              QCoreApplication::translate("AboutDlg", "Zq") + ' ' + QCoreApplication::applicationVersion());
    EXPECT_TRUE(CZqLocalizationManager::instance().InstallNewLocale("en"));
}
