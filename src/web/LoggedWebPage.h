#pragma once
// CLoggedWebPage: the page object of the program's web dialogs; it writes
// every script console message (script errors included) to the debug log.
//
// Contract: GUI thread, owned by its web view.
#include <QWebPage>

class CLoggedWebPage : public QWebPage
{
    Q_OBJECT

public:
    explicit CLoggedWebPage(QObject* parent);

protected:
    void javaScriptConsoleMessage(const QString& message, int lineNumber, const QString& sourceID) override;
};
