/*
 * Stands between the page's script and the dialog. View and frame signals and the page's button
 * calls go on to the callback as long as it is set, while settings, associations and addresses are
 * handled here without the dialog. Script for the page goes the other way through
 * executeJavaScript. The callback is not owned and is cleared by invalidate(); the view is held by
 * a QPointer, which turns null when the view is destroyed.
 */
#include "web/WebDialogQtBridge.h"

#include <QFileInfo>
#include <QUrl>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

#include "foundation/ZqArcSettings.h"
#include "foundation/ZqLocalizationManager.h"
#include "web/PageContent.h"
#include "web/WebDialogQtCallback.h"

CWebDialogQtBridge::CWebDialogQtBridge(CWebDialogQtCallback& callback_, QWebView& view_)
    : callback(&callback_), view(&view_), associations{}
{
    connect(view, &QWebView::loadFinished, this, &CWebDialogQtBridge::OnLoadFinishedSlot);
    connect(view->page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
            &CWebDialogQtBridge::OnJavaScriptWindowObjectClearedSlot);
}

void CWebDialogQtBridge::invalidate()
{
    callback = nullptr;
}

void CWebDialogQtBridge::executeJavaScript(const QString& function, const QStringList& arguments)
{
    // The text is kept even when the view is gone and nothing is evaluated.
    m_lastScript = JavaScriptCall(function, arguments);
    if (view)
        view->page()->mainFrame()->evaluateJavaScript(m_lastScript);
}

void CWebDialogQtBridge::exposeToPage()
{
    QWebFrame* frame = view->page()->mainFrame();
    // Only our own compiled-in pages may call into the program.
    if (frame->url().scheme() != QLatin1String("qrc"))
        return;
    // With QtOwnership the script engine's garbage collection does not delete the bridge; the
    // dialog side does.
    frame->addToJavaScriptWindowObject(QStringLiteral("parentWebView"), this, QWebFrame::QtOwnership);
}

void CWebDialogQtBridge::OnLoadFinishedSlot(bool value)
{
    if (callback)
        callback->OnLoadFinished(value);
}

void CWebDialogQtBridge::OnJavaScriptWindowObjectClearedSlot()
{
    // A cleared script context has lost the object, so it is added again each time, and before the
    // callback runs, so that the dialog finds it in place.
    exposeToPage();
    if (callback)
        callback->OnJavaScriptWindowObjectCleared();
}

void CWebDialogQtBridge::onMainBtnClick()
{
    if (callback)
        callback->OnMainBtnClick();
}

void CWebDialogQtBridge::onClose()
{
    if (callback)
        callback->OnClose();
}

QString CWebDialogQtBridge::GetUrlContent(QString url)
{
    if (!view)
        return QString();
    QString address = view->page()->mainFrame()->url().toString();
    if (!address.startsWith(QLatin1String("qrc")))
        return QString();
    // Dropping the three letters turns "qrc:/a/b/index.html" into the resource path
    // ":/a/b/index.html", whose folder ":/a/b" is where the requested file is looked up.
    address.remove(0, 3);
    return ReadPageFile(QFileInfo(address).absolutePath(), url);
}

bool CWebDialogQtBridge::IsUrlOnline()
{
    // Without a view the answer is the cautious one: the page counts as online.
    if (!view)
        return true;
    return !view->page()->mainFrame()->url().toString().startsWith(QLatin1String("qrc"));
}

// Page and program meet in the associations member: what is read here is shown as checkboxes and
// is also the old state that ApplyAssociations compares with the wanted one.
void CWebDialogQtBridge::SetupAssociations()
{
    bool canApply = true;
    COptionsDlg::ReadExtensionsAssociations(associations, canApply);
    executeJavaScript(QStringLiteral("setupAssociationsCheckboxes"),
                      {BoolToQString(canApply), QString::number(COptionsDlg::AssociationBits(associations))});
}

bool CWebDialogQtBridge::ApplyAssociations(int x)
{
    const COptionsDlg::Associations wanted = COptionsDlg::AssociationsFromBits(x);
    // Both the old and the wanted state are passed. The state is then read again for the page
    // whether or not this succeeded, and the result is returned only after that.
    const bool result = COptionsDlg::AssociateExtensions(associations, wanted);
    associations = wanted;
    SetupAssociations();
    return result;
}

int CWebDialogQtBridge::GetCurrentDOA()
{
    return COptionsDlg::ConvertDOAForJS(CZqArcSettings::instance().GetPreferredOpenAction());
}

void CWebDialogQtBridge::ApplyDOAOpen()
{
    CZqArcSettings::instance().SetPreferredOpenAction(CZqArcSettings::POA_OPEN);
}

void CWebDialogQtBridge::ApplyDOAExtract()
{
    CZqArcSettings::instance().SetPreferredOpenAction(CZqArcSettings::POA_EXTRACT_TO_NAMED);
}

void CWebDialogQtBridge::ApplyDOAAskFolder()
{
    // Asking for a folder is stored as POA_EXTRACT_TO_NEW; POA_EXTRACT_TO_NAMED belongs to
    // ApplyDOAExtract.
    CZqArcSettings::instance().SetPreferredOpenAction(CZqArcSettings::POA_EXTRACT_TO_NEW);
}

void CWebDialogQtBridge::ApplyDOAAskUser()
{
    CZqArcSettings::instance().SetPreferredOpenAction(CZqArcSettings::POA_ASK);
}

void CWebDialogQtBridge::SetLocale(QString localeISO)
{
    // The locale is installed before the dialog is told, because the dialog rebuilds its page
    // addresses from the current language. After invalidate() the language still changes, but no
    // dialog reloads.
    CZqLocalizationManager::instance().InstallNewLocale(localeISO);
    if (callback)
        callback->OnLocaleChangedImpl();
}

void CWebDialogQtBridge::OpenURLWithDS(QString url)
{
    OpenWebAddressInBrowser(url);
}

QString CWebDialogQtBridge::GetTranslationUrl()
{
    return TranslationPageUrl();
}

bool CWebDialogQtBridge::ShowNativeAssocDlg()
{
    return false;
}
