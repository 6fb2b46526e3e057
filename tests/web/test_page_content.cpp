// Where the web dialogs find their pages, what a page may read beside it,
// and the exact script calls and numbers the program hands to the pages.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "foundation/ZqLocalizationManager.h"
#include "support/IsolatedSettingsAtStart.h"
#include "web/FilteredNetworkAccessManager.h"
#include "web/OptionsDlg.h"
#include "web/PageContent.h"
#include "web/WebDialogBase.h"
#include "app/ZqResources.h"

namespace
{
// Gives each test the compiled-in pages and a configured endpoint. Locale and settings belong to
// process-wide objects, so TearDown puts both back for whatever test runs next.
class PageContent : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The pages are read through ":/" paths, which resolve only once the resources are
        // registered.
        InitZqResources();
        // The tests here only compare text built from this host and port.
        CZqArcSettings::instance().SetUserValue(QLatin1String(Const::MakerEndpointHost), QStringLiteral("127.0.0.1:9"));
    }
    void TearDown() override
    {
        CZqLocalizationManager::instance().InstallLocale(QStringLiteral("en"));
        CZqArcSettings::instance().SetUserValue(QLatin1String(Const::MakerEndpointHost), QString());
    }
};

// Three lookups are compared for one language, and they fall back differently. For zh_CN the
// online folder keeps zh_CN, the local folder goes straight to en, and the settings page is found
// under zh.
TEST_F(PageContent, FoldersFollowTheLanguageAndFallBackToEnglish)
{
    struct Case
    {
        const char* language;
        // The online folder takes the language as it is, even eo, which has no pages among the
        // resources.
        const char* online;
        // The local folder is a "qrc:" address for the web view, while the settings file below is
        // a ":/" path for file access.
        const char* local;
        const char* settingsFile;
    } cases[] = {
        {"pt_BR", "http://127.0.0.1:9/builtin/1.5/linux/pt_BR", "qrc:/ZqARC/Resources/content/1.5/linux/pt_BR",
         ":/ZqARC/Resources/content/1.5/linux/pt_BR/settings/index.html"},
        // The base has no step through the part before "_"; the settings
        // dialog has.
        {"zh_CN", "http://127.0.0.1:9/builtin/1.5/linux/zh_CN", "qrc:/ZqARC/Resources/content/1.5/linux/en",
         ":/ZqARC/Resources/content/1.5/linux/zh/settings/index.html"},
        {"zh", "http://127.0.0.1:9/builtin/1.5/linux/zh", "qrc:/ZqARC/Resources/content/1.5/linux/zh",
         ":/ZqARC/Resources/content/1.5/linux/zh/settings/index.html"},
        {"de", "http://127.0.0.1:9/builtin/1.5/linux/de", "qrc:/ZqARC/Resources/content/1.5/linux/de",
         ":/ZqARC/Resources/content/1.5/linux/de/settings/index.html"},
        // A language with neither pages nor a base language that has them.
        {"eo", "http://127.0.0.1:9/builtin/1.5/linux/eo", "qrc:/ZqARC/Resources/content/1.5/linux/en",
         ":/ZqARC/Resources/content/1.5/linux/en/settings/index.html"},
        {"en", "http://127.0.0.1:9/builtin/1.5/linux/en", "qrc:/ZqARC/Resources/content/1.5/linux/en",
         ":/ZqARC/Resources/content/1.5/linux/en/settings/index.html"},
    };
    for (const auto& c : cases) {
        CZqLocalizationManager::instance().InstallLocale(QLatin1String(c.language));
        // If the locale were not switched, the checks below would test the language of the case
        // before, so the test stops here.
        ASSERT_EQ(CZqLocalizationManager::instance().CurrentLocaleName(), QLatin1String(c.language));
        EXPECT_EQ(CWebDialogBase::PathToOnlineHtml(), QLatin1String(c.online)) << c.language;
        EXPECT_EQ(CWebDialogBase::PathToLocalHtml(), QLatin1String(c.local)) << c.language;
        EXPECT_EQ(DetectLocalFile(), QLatin1String(c.settingsFile)) << c.language;
    }
    // Without an endpoint there is no online folder at all.
    CZqArcSettings::instance().SetUserValue(QLatin1String(Const::MakerEndpointHost), QString());
    EXPECT_TRUE(CWebDialogBase::PathToOnlineHtml().isEmpty());
}

// The names are written out rather than listed from the resources, because a file dropped from the
// resources would vanish from such a listing unnoticed.
TEST_F(PageContent, EveryPageFileOfTheEnglishSetIsCompiledIn)
{
    const QString root = QStringLiteral(":/ZqARC/Resources/content/1.5/");
    const QStringList files = {
        "js/functions.js", "linux/en/help/index.html", "linux/en/help/info.html",
        "linux/en/help/How-to-open-zq-archive-and-extract-files-from-zq-archive-in-one-click.html",
        "linux/en/help/How-to-extract-one-file-from-zq-archive.html",
        "linux/en/help/Where-can-I-get-the-password-to-the-archive.html",
        "linux/en/help/How-to-compress-files-into-single-zq-archive-with-3-clicks.html",
        "linux/en/welcome/index.html", "linux/en/welcome/info.html", "linux/en/settings/index.html",
        "linux/en/settings/info.html", "linux/en/settings/open_action.html", "linux/en/settings/associations.html",
        "linux/en/settings/miscellaneous.html", "linux/en/settings/expert.html", "linux/en/settings/languages.html"};
    for (const QString& file : files)
        EXPECT_TRUE(QFileInfo::exists(root + file)) << file.toStdString();
}

// Every language folder holds the whole English set, translated: the same
// tags with the same ids, scripts and links (only the root's language and
// direction differ), the same keys, and text of its own.
TEST_F(PageContent, EveryLanguageFolderHasTheEnglishPagesWithTheirScripts)
{
    // The English folder serves as the model: its files are listed once, then each language must
    // match it file by file in tags, keys and wording.
    const QString folders = QStringLiteral(":/ZqARC/Resources/content/1.5/linux/");
    const QStringList languages = {"ar", "bg", "cs", "da", "de", "el", "es", "et", "fa", "fr", "he", "hu",
                                   "id", "it", "ja", "ka", "ko", "mk", "ms", "nb_NO", "nl", "no", "pl", "pt_BR",
                                   "pt_PT", "ro", "ru", "sk", "sr", "sv", "th", "tr", "uk", "vi", "zh", "zh_TW"};
    const QStringList rightToLeft = {"ar", "fa", "he"};
    QStringList files;
    // The cut removes the common folder and the three characters "en/", so
    // ".../linux/en/settings/index.html" becomes "settings/index.html" and can be looked up under
    // another language.
    for (QDirIterator it(folders + "en", QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next().mid(folders.size() + 3);
    // With an empty or short list the loops below would pass without having checked much.
    ASSERT_GE(files.size(), 17);
    // A match runs from "<" to the next ">", attributes included, so a changed id, link or script
    // address makes the lists differ.
    const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    // Group 1 is the language code and group 2 is filled only when the page is marked right to
    // left.
    const QRegularExpression root(QStringLiteral("<html lang=\"([^\"]*)\"( dir=\"rtl\")?>"));
    const auto tags = [&](const QString& text) {
        QStringList list;
        for (auto it = tag.globalMatch(text); it.hasNext();)
            list << it.next().captured(0);
        return list;
    };
    // The text is taken by value because remove() changes it. Collapsing the white space keeps
    // mere reformatting from passing as a translation.
    const auto words = [&](QString text) { return text.remove(tag).simplified(); };
    // The keys a page names are the program's, whatever the language
    // (German keyboards write Ctrl as Strg).
    const QRegularExpression key(QStringLiteral("(?:Ctrl|Strg)\\+[A-Za-z+]+"));
    // Collects key combinations in page order and brings them to one spelling: "Strg+Shift+A"
    // becomes "Ctrl+Shift+A" and then equals the English entry.
    const auto keys = [&](const QString& text) {
        QStringList list;
        for (auto it = key.globalMatch(text); it.hasNext();)
            list << it.next().captured(0).replace(QLatin1String("Strg"), QLatin1String("Ctrl"));
        return list;
    };
    for (const QString& language : languages) {
        for (const QString& file : files) {
            SCOPED_TRACE((language + "/" + file).toStdString());
            const QString english = ReadPageFile(folders + "en", file);
            const QString page = ReadPageFile(folders + language, file);
            // ReadPageFile returns nothing for a file that does not exist, so a page missing from
            // a language stops the test here.
            ASSERT_FALSE(page.isEmpty());
            QStringList expected = tags(english);
            QStringList actual = tags(page);
            const auto match = root.match(page);
            // Some files may be fragments without an <html> tag. A translation must have that tag
            // exactly where the English file has it.
            if (expected.contains(QStringLiteral("<html lang=\"en\">"))) {
                ASSERT_TRUE(match.hasMatch());
                // Only the first two letters are compared: "nb-NO" in the folder nb_NO gives "nb"
                // on both sides. The region is left unchecked.
                EXPECT_EQ(match.captured(1).replace('-', '_').left(2), language.left(2));
                EXPECT_EQ(!match.captured(2).isEmpty(), rightToLeft.contains(language));
                // Language and direction have been checked, so the root tag is replaced by the
                // English one and the tag lists can be compared whole.
                actual.replaceInStrings(root, QStringLiteral("<html lang=\"en\">"));
            } else {
                EXPECT_FALSE(match.hasMatch());
            }
            EXPECT_EQ(actual, expected);
            EXPECT_EQ(keys(page), keys(english));
            // Equal words would mean that the English page was copied without being translated.
            EXPECT_NE(words(page), words(english));
        }
    }
}

// Relative links may climb within the 1.5 folder but not out of it, and absolute paths or full
// addresses are refused.
TEST_F(PageContent, PageFilesAreReadOnlyInsideTheContentTree)
{
    // From this folder "../../.." leads to 1.5, which holds the shared js folder; two more steps
    // lead to Resources, outside the pages.
    const QString settings = QStringLiteral(":/ZqARC/Resources/content/1.5/linux/en/settings");
    struct Case
    {
        const char* url;
        bool read;
    } cases[] = {
        {"open_action.html", true},
        {"../settings/info.html", true},
        {"../help/Where-can-I-get-the-password-to-the-archive.html", true},
        {"../../../js/functions.js", true},
        {"../../../../x", false},
        {"../../../../../zq_prog.ico", false},
        {"../../../../../../../../etc/passwd", false},
        {"/etc/passwd", false},
        {"file:///etc/passwd", false},
        {"qrc:/ZqARC/Resources/zq_prog.ico", false},
        {"no-such-file.html", false},
        {"", false},
    };
    // An empty result stands for refused and for not found alike, so the table can only tell read
    // from not read.
    for (const auto& c : cases)
        EXPECT_EQ(!ReadPageFile(settings, QLatin1String(c.url)).isEmpty(), c.read) << c.url;
    // A trailing slash on the folder must make no difference to the lookup.
    EXPECT_TRUE(ReadPageFile(settings + "/", QStringLiteral("info.html")).contains(QLatin1String("<h2>")));
}

TEST_F(PageContent, ScriptCallsAreFormedExactly)
{
    EXPECT_EQ(JavaScriptCall(QStringLiteral("navigateToDOA"), {}), QStringLiteral("navigateToDOA();"));
    // Arguments are put into the call as they stand, joined by a comma and a space: true and 5
    // arrive as a boolean and a number, not as quoted strings.
    EXPECT_EQ(JavaScriptCall(QStringLiteral("setupAssociationsCheckboxes"), {QStringLiteral("true"), QStringLiteral("5")}),
              QStringLiteral("setupAssociationsCheckboxes(true, 5);"));
    EXPECT_EQ(BoolToQString(true), QStringLiteral("true"));
    EXPECT_EQ(BoolToQString(false), QStringLiteral("false"));
}

TEST_F(PageContent, OpenActionIndexTable)
{
    // Stored values 0 to 3 move up by one, 4 becomes index 0 and 5 stays 5. Values outside that
    // range, such as 6 or -1, also give 0.
    const std::pair<int, int> table[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}, {5, 5}, {6, 0}, {9, 0}, {-1, 0}};
    for (const auto& [stored, index] : table)
        EXPECT_EQ(COptionsDlg::ConvertDOAForJS(stored), index) << stored;
}

// Each kind is one bit at its own index, and only indexes 0 to 10 are exchanged with a page.
TEST_F(PageContent, AssociationBitsCoverTheFirstElevenKinds)
{
    COptionsDlg::Associations assoc{};
    assoc[0] = assoc[2] = true; // zq, rar
    // Index 0 gives 1 and index 2 gives 4, together 5.
    EXPECT_EQ(COptionsDlg::AssociationBits(assoc), 5);
    assoc[11] = assoc[13] = true; // iso, jar never reach a page
    EXPECT_EQ(COptionsDlg::AssociationBits(assoc), 5);
    // The way back applies the same limit: bits 11 and 13 are dropped, while bit 10, the last one
    // allowed, is kept.
    const COptionsDlg::Associations fromBits = COptionsDlg::AssociationsFromBits(5 | (1 << 11) | (1 << 13) | (1 << 10));
    COptionsDlg::Associations expected{};
    expected[0] = expected[2] = expected[10] = true;
    EXPECT_EQ(fromBits, expected);
}

// A "browser:" link with an empty host, written with three slashes, is completed with the
// endpoint; one with its own host ignores the endpoint.
TEST_F(PageContent, BrowserLinksNameTheEndpointOrTheirOwnHost)
{
    struct Case
    {
        const char* link;
        const char* endpoint;
        // Empty means that no address results: the link needs an endpoint that is not set, or it
        // does not start with "browser:" in lower case.
        const char* opened;
    } cases[] = {
        {"browser:///translation.jsp", "127.0.0.1:9", "http://127.0.0.1:9/translation.jsp"},
        {"browser:///translation.jsp", "", ""},
        {"browser://example.org/page", "", "http://example.org/page"},
        {"browser://example.org/page", "127.0.0.1:9", "http://example.org/page"},
        {"http://example.org/", "127.0.0.1:9", ""},
        {"BROWSER:///translation.jsp", "127.0.0.1:9", ""},
    };
    for (const auto& c : cases) {
        // Set anew for each case, because the empty host is one of the conditions under test.
        CZqArcSettings::instance().SetUserValue(QLatin1String(Const::MakerEndpointHost), QLatin1String(c.endpoint));
        EXPECT_EQ(CFilteredNetworkAccessManager::BrowserAddress(QLatin1String(c.link)), QLatin1String(c.opened))
            << c.link << " with endpoint '" << c.endpoint << "'";
    }
}
} // namespace
