/*
 * Shows the settings as a compiled-in web page and gives its script this dialog under the name
 * "parentWebView". Control runs both ways: the script reaches the settings store, the file
 * associations and the locale through the dialog's methods, and the dialog calls page functions
 * through executeJavaScript. The page for the current language is found by DetectLocalFile, both
 * at construction and after SetLocale. startPage carries a wish for a certain tab across a load,
 * and associations holds the state last read from the desktop, against which changes are worked
 * out.
 */
#include "web/OptionsDlg.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebFrame>
#include <QWebSettings>
#include <QWebView>

#include "browsing/ZqFileIconProvider.h"
#include "desktop/XdgMime.h"
#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "foundation/ZqLocalizationManager.h"
#include "web/FilteredNetworkAccessManager.h"
#include "web/LoggedWebPage.h"
#include "web/PageContent.h"
#include "web/WebDialogBase.h"

// The order is part of the exchange with the page: an entry's index is its bit number in
// AssociationBits, so "zq" is bit 0, "zip" bit 1 and "rar" bit 2. Moving an entry would make the
// page's checkboxes act on other file kinds.
const std::array<const char*, 14> COptionsDlg::kUnpackExt = {
    "zq", "zip", "rar", "7z", "zipx", "gz", "bz2", "tar", "arj", "deb", "lzh", "iso", "cab", "jar"};

namespace
{
const char kLocalFile[] = ":/ZqARC/Resources/content/%1.%2/%3/%4/settings/index.html";
const char kPlatformName[] = "linux";
const char kLanguage[] = "en";

QString LocalFileFor(const QString& language)
{
    // For "en" this gives ":/ZqARC/Resources/content/1.5/linux/en/settings/index.html". The two
    // texts go into one arg() call, so a percent sign in the language name is not taken for a
    // place marker.
    return QString::fromLatin1(kLocalFile).arg(1).arg(5).arg(QLatin1String(kPlatformName), language);
}

CZqArcSettings& Store()
{
    return CZqArcSettings::instance();
}

bool UserBool(const char* key, bool defaultValue)
{
    return Store().GetUserValue(QLatin1String(key), defaultValue).toBool();
}

void SetUserBool(const char* key, bool value, bool sync)
{
    // With sync the store is told to synchronise at once; without it the new value is only handed
    // to the store.
    Store().SetUserValue(QLatin1String(key), value);
    if (sync)
        Store().Sync();
}
} // namespace

// Tries the full locale name, then the part before the underscore, then English: "de_AT" looks for
// "de_AT" and "de" before "en". An empty name goes straight to English, whose page is returned
// without checking that it exists.
QString DetectLocalFile()
{
    const QString name = CZqLocalizationManager::instance().CurrentLocaleName();
    const QString own = LocalFileFor(name);
    if (!name.isEmpty() && QFileInfo::exists(own))
        return own;
    const int underscore = name.indexOf(QLatin1Char('_'));
    if (underscore >= 0) {
        const QString shortName = LocalFileFor(name.left(underscore));
        if (QFileInfo::exists(shortName))
            return shortName;
    }
    return LocalFileFor(QLatin1String(kLanguage));
}

COptionsDlg::COptionsDlg(QWidget& parent, EOptionDlgPage page)
    : QDialog(&parent, Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      startPage(page)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OptionsDlg"));
    resize(920, 500);
    setBaseSize(920, 500);
    setAcceptDrops(false);
    setWindowIcon(QIcon(QStringLiteral(":/ZqARC/Resources/zq_prog.ico")));
    verticalLayout_4 = new QVBoxLayout(this);
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout_4->setSpacing(0);
    verticalLayout_4->setContentsMargins(0, 0, 0, 0);
    wvSettings = new QWebView(this);
    wvSettings->setObjectName(QStringLiteral("wvSettings"));
    wvSettings->setBaseSize(920, 500);
    wvSettings->setContextMenuPolicy(Qt::NoContextMenu);
    verticalLayout_4->addWidget(wvSettings);
    retranslate();

    localFilePath = DetectLocalFile();
    // The path begins with ":/", so putting "qrc" in front makes a "qrc:/..." address for the
    // view. The plain path is kept too, because file functions such as QFileInfo need that form.
    localUrl = QStringLiteral("qrc") + localFilePath;
    // The view owns the page and the page owns the network manager, so both go away with the view.
    auto* webPage = new CLoggedWebPage(wvSettings);
    webPage->setNetworkAccessManager(new CFilteredNetworkAccessManager(webPage));
    wvSettings->setPage(webPage);
    // The pages are compiled in and need neither remote nor file addresses,
    // nor windows of their own.
    QWebSettings* settings = webPage->settings();
    settings->setAttribute(QWebSettings::PluginsEnabled, false);
    settings->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebSettings::JavascriptCanOpenWindows, false);
    connect(wvSettings, &QWebView::loadFinished, this, &COptionsDlg::OnLoadFinished);
    connect(webPage->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
            &COptionsDlg::OnJavaScriptWindowObjectCleared);
    CWebDialogBase::AdjustWindowSize(*this, 0.8f);
    // The load starts last: the page object, its settings and both connections must be in place,
    // or the first page could run its script without "parentWebView".
    wvSettings->setUrl(QUrl(localUrl));
}

COptionsDlg::~COptionsDlg()
{
    // The view outlives this part of the dialog and may still report a load.
    wvSettings->disconnect(this);
    wvSettings->page()->mainFrame()->disconnect(this);
}

void COptionsDlg::retranslate()
{
    setWindowTitle(QCoreApplication::translate("OptionsDlg", "Zq Settings"));
}

void COptionsDlg::executeJavaScript(const QString& function, const QStringList& arguments)
{
    m_lastScript = JavaScriptCall(function, arguments);
    wvSettings->page()->mainFrame()->evaluateJavaScript(m_lastScript);
}

// Whether the load succeeded is not looked at. The wish is dropped after one use, so a later load
// does not jump to the tab again unless SetLocale has asked for it.
void COptionsDlg::OnLoadFinished(bool)
{
    switch (startPage) {
    case PageOpenAction:
        executeJavaScript(QStringLiteral("navigateToDOA"), {});
        break;
    case PageLanguage:
        executeJavaScript(QStringLiteral("clickLangTab"), {});
        break;
    case PageExpert:
        executeJavaScript(QStringLiteral("navigateToExpert"), {});
        break;
    default:
        break;
    }
    startPage = PageNone;
}

// The script window object is emptied for each new page, so the dialog has to be added again every
// time. Pages from any scheme but "qrc" do not get it.
void COptionsDlg::OnJavaScriptWindowObjectCleared()
{
    QWebFrame* frame = wvSettings->page()->mainFrame();
    if (frame->url().scheme() != QLatin1String("qrc"))
        return;
    // QtOwnership keeps the script engine from deleting the dialog when the script lets go of it.
    frame->addToJavaScriptWindowObject(QStringLiteral("parentWebView"), this, QWebFrame::QtOwnership);
}

// Translates the stored action into the page's own numbering. An unknown value is shown as 0, the
// same as POA_ASK.
int COptionsDlg::ConvertDOAForJS(int preferredOpenAction)
{
    switch (preferredOpenAction) {
    case CZqArcSettings::POA_OPEN: return 1;
    case CZqArcSettings::POA_EXTRACT_TO_NAMED: return 2;
    case CZqArcSettings::POA_EXTRACT_TO_NEW: return 3;
    case CZqArcSettings::POA_EXTRACT_HERE: return 4;
    case CZqArcSettings::POA_ASK: return 0;
    case CZqArcSettings::POA_EXTRACT_TO_EXISTING: return 5;
    default: return 0;
    }
}

void COptionsDlg::ReadExtensionsAssociations(Associations& assoc, bool& canApply)
{
    canApply = true;
    CXdgMime mime;
    const QVector<bool> found = mime.getAssociationsWithApp(QList<const char*>(kUnpackExt.begin(), kUnpackExt.end()));
    // value() with a default treats a kind as not associated when the answer is shorter than the
    // list.
    for (size_t n = 0; n < kUnpackExt.size(); ++n)
        assoc[n] = found.value(int(n), false);
}

// Only kinds whose state differs are written: with zq on and zip off before, and both wanted now,
// just zip is set. The icon cache is reset even when nothing changed, and the result is always
// true.
bool COptionsDlg::AssociateExtensions(const Associations& old, const Associations& wanted)
{
    CXdgMime mime;
    for (size_t n = 0; n < kUnpackExt.size(); ++n) {
        if (old[n] != wanted[n])
            mime.setAssociationWithApp(kUnpackExt[n], wanted[n]);
    }
    CZqFileIconProvider::GetFIP()->ResetIconCache();
    return true;
}

// Packs the first kPageKinds entries into one number for the page: zq and rar alone give 1 + 4 =
// 5. kPageKinds must not exceed the number of entries.
int COptionsDlg::AssociationBits(const Associations& assoc)
{
    int bits = 0;
    for (int n = 0; n < kPageKinds; ++n)
        bits += int(assoc[size_t(n)]) << n;
    return bits;
}

// The reverse of AssociationBits: 5 sets zq and rar and clears zip. Bits from kPageKinds upwards
// are ignored.
COptionsDlg::Associations COptionsDlg::AssociationsFromBits(int bits)
{
    Associations result{};
    for (int n = 0; n < kPageKinds; ++n)
        result[size_t(n)] = (bits >> n) & 1;
    return result;
}

void COptionsDlg::SetupAssociations()
{
    // Reads the desktop's state afresh into associations, so the checkboxes and the base for the
    // next ApplyAssociations agree.
    bool canApply = true;
    ReadExtensionsAssociations(associations, canApply);
    executeJavaScript(QStringLiteral("setupAssociationsCheckboxes"),
                      {BoolToQString(canApply), QString::number(AssociationBits(associations))});
}

// Takes the page's checkboxes as bits and applies the differences from associations.
// SetupAssociations then reads the real state back, so a change that did not take effect shows up
// in the page as it is.
bool COptionsDlg::ApplyAssociations(int x)
{
    const Associations wanted = AssociationsFromBits(x);
    const bool result = AssociateExtensions(associations, wanted);
    associations = wanted;
    SetupAssociations();
    return result;
}

int COptionsDlg::GetCurrentDOA() { return ConvertDOAForJS(Store().GetPreferredOpenAction()); }
void COptionsDlg::ApplyDOAOpen() { Store().SetPreferredOpenAction(CZqArcSettings::POA_OPEN); }
void COptionsDlg::ApplyDOAExtract() { Store().SetPreferredOpenAction(CZqArcSettings::POA_EXTRACT_TO_NAMED); }
void COptionsDlg::ApplyDOAAskFolder() { Store().SetPreferredOpenAction(CZqArcSettings::POA_EXTRACT_TO_NEW); }
void COptionsDlg::ApplyDOAAskUser() { Store().SetPreferredOpenAction(CZqArcSettings::POA_ASK); }
bool COptionsDlg::DoShowHiddenFiles() { return Store().DoShowHiddenFiles(); }
void COptionsDlg::SetShowHiddenFiles(bool value) { Store().SetShowHiddenFiles(value); }
bool COptionsDlg::DoShowSmallToolBar() { return UserBool(Const::ShowSmallToolBar, false); }
void COptionsDlg::SetShowSmallToolBar(bool value) { SetUserBool(Const::ShowSmallToolBar, value, true); }

bool COptionsDlg::DoAlwaysExtractBigButton()
{
    return Store().GetPreferredExtractOpenAction() == CZqArcSettings::POA_EXTRACT_TO_EXISTING;
}

// The page sees two states only. Clearing the box stores POA_ASK, whatever other action was set
// before, and any action but POA_EXTRACT_TO_EXISTING reads as cleared.
void COptionsDlg::SetAlwaysExtractBigButton(bool value)
{
    Store().SetPreferredExtractOpenAction(value ? CZqArcSettings::POA_EXTRACT_TO_EXISTING : CZqArcSettings::POA_ASK);
}

// The default differs by setting: statistics stay off until the user turns them on, while
// automatic updates below are on until turned off.
bool COptionsDlg::DoSendStats() { return UserBool(Const::SendStats, false); }
void COptionsDlg::SetSendStats(bool value) { SetUserBool(Const::SendStats, value, false); }
bool COptionsDlg::DoAutoUpdate() { return UserBool(Const::AutoUpdateEnabled, true); }
void COptionsDlg::SetAutoUpdate(bool value) { SetUserBool(Const::AutoUpdateEnabled, value, false); }
bool COptionsDlg::DoOpenTargetDirectoryAfterExtract() { return Store().DoOpenTargetDirAfterExtract(); }
void COptionsDlg::SetOpenTargetDirectoryAfterExtract(bool value) { Store().SetOpenTargetDirAfterExtract(value); }
bool COptionsDlg::DoSkipRootFolder() { return UserBool(Const::SkipRootFolder, false); }
void COptionsDlg::SetSkipRootFolder(bool value) { SetUserBool(Const::SkipRootFolder, value, false); }
bool COptionsDlg::IsContextMenuIntegrationChangingEnabled()
{
    // A negative value means not asked yet. The answer is then kept as 0 or 1, so a change made
    // while the dialog is open is not noticed.
    if (m_fileManagerInstalled < 0)
        m_fileManagerInstalled = Store().IsContextMenuIntegrationChangingEnabled() ? 1 : 0;
    return m_fileManagerInstalled == 1;
}
bool COptionsDlg::IsContextMenuIntegrationEnabled() { return UserBool(Const::EnableContextMenuIntegration, true); }

void COptionsDlg::SetContextMenuIntegrationEnabled(bool value)
{
    SetUserBool(Const::EnableContextMenuIntegration, value, false);
}

bool COptionsDlg::IsShowFilesExtractedToStandardFolderEnabled() { return false; }
void COptionsDlg::SetShowFilesExtractedToStandardFolderEnabled(bool) {}
bool COptionsDlg::IsSkipProtectionAlert() { return UserBool(Const::SkipProtectionAlert, false); }
void COptionsDlg::SetSkipProtectionAlert(bool value) { SetUserBool(Const::SkipProtectionAlert, value, true); }

QString COptionsDlg::GetUrlContent(QString url)
{
    // The base folder comes from the current index page, so after SetLocale the same relative name
    // is looked up among the pages of the new language.
    return ReadPageFile(QFileInfo(localFilePath).absolutePath(), url);
}

bool COptionsDlg::IsUrlOnline() { return false; }

// The locale is installed first because DetectLocalFile reads the current one. startPage is set
// before the load begins, so that OnLoadFinished brings the user back to the language tab, and the
// window title is translated anew.
void COptionsDlg::SetLocale(QString localeISO)
{
    CZqLocalizationManager::instance().InstallNewLocale(localeISO);
    localFilePath = DetectLocalFile();
    localUrl = QStringLiteral("qrc") + localFilePath;
    startPage = PageLanguage;
    wvSettings->setUrl(QUrl(localUrl));
    retranslate();
}

void COptionsDlg::OpenURLWithDS(QString url) { OpenWebAddressInBrowser(url); }
QString COptionsDlg::GetTranslationUrl() { return TranslationPageUrl(); }
QString COptionsDlg::GetTerminalPath() { return Store().GetTerminalPath(); }
void COptionsDlg::SetTerminalPath(QString terminalPath) { Store().SetTerminalPath(terminalPath); }
QString COptionsDlg::GetExternalEditorPath() { return Store().GetExternalEditorPath(); }
void COptionsDlg::SetExternalEditorPath(QString path) { Store().SetExternalEditorPath(path); }
QString COptionsDlg::GetExternalViewerPath() { return Store().GetExternalViewerPath(); }
void COptionsDlg::SetExternalViewerPath(QString path) { Store().SetExternalViewerPath(path); }
bool COptionsDlg::ShowNativeAssocDlg() { return false; }
void COptionsDlg::onClose() { done(0); }
void COptionsDlg::ApplyBashPath() {}
