#pragma once
// CWebDialogQtBridge: the page object of a web dialog, which the compiled-in
// pages see as the window property "parentWebView". It hands page calls to
// its dialog and runs the association and open-action operations.
//
// Contract: GUI thread only; page scripts call it synchronously. It is added
// to a page only while the page shown is a compiled-in (qrc) one: a page from
// anywhere else never reaches these operations. After invalidate() the calls
// that need the dialog do nothing. Association calls block while the
// desktop's tools run.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "web/OptionsDlg.h"

class QWebView;
class CWebDialogQtCallback;

class CWebDialogQtBridge : public QObject
{
    Q_OBJECT

public:
    CWebDialogQtBridge(CWebDialogQtCallback& callback, QWebView& view);

    void invalidate();
    // Evaluates JavaScriptCall(function, arguments) in the page shown; the
    // result is dropped.
    void executeJavaScript(const QString& function, const QStringList& arguments);
    // The text last evaluated by executeJavaScript.
    QString lastScript() const { return m_lastScript; }

    // Adds this object to the page when the page shown is a compiled-in one.
    void exposeToPage();

    Q_INVOKABLE void onMainBtnClick();
    Q_INVOKABLE void onClose();
    Q_INVOKABLE QString GetUrlContent(QString url);
    Q_INVOKABLE bool IsUrlOnline();
    Q_INVOKABLE void SetupAssociations();
    Q_INVOKABLE bool ApplyAssociations(int x);
    Q_INVOKABLE int GetCurrentDOA();
    Q_INVOKABLE void ApplyDOAOpen();
    Q_INVOKABLE void ApplyDOAExtract();
    Q_INVOKABLE void ApplyDOAAskFolder();
    Q_INVOKABLE void ApplyDOAAskUser();
    Q_INVOKABLE void SetLocale(QString localeISO);
    Q_INVOKABLE void OpenURLWithDS(QString url);
    // The address the languages section's "Help translate" opens; empty
    // when there is none, and the page then shows the entry disabled.
    Q_INVOKABLE QString GetTranslationUrl();
    Q_INVOKABLE bool ShowNativeAssocDlg();

private slots:
    void OnLoadFinishedSlot(bool value);
    void OnJavaScriptWindowObjectClearedSlot();

private:
    CWebDialogQtCallback* callback;
    QPointer<QWebView> view;
    COptionsDlg::Associations associations;
    QString m_lastScript;
};
