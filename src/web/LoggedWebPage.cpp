/*
 * Passes script console messages to the base page first, then writes them with their line and
 * source through qDebug.
 */
#include "web/LoggedWebPage.h"

#include <QDebug>

CLoggedWebPage::CLoggedWebPage(QObject* parent)
    : QWebPage(parent)
{
}

void CLoggedWebPage::javaScriptConsoleMessage(const QString& message, int lineNumber, const QString& sourceID)
{
    QWebPage::javaScriptConsoleMessage(message, lineNumber, sourceID);
    qDebug() << "JavaScript Console Message: " << message << " line: " << lineNumber << " source :" << sourceID;
}
