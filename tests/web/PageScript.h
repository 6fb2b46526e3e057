#pragma once
// Running script in a page the tests show. Main thread; blocks while the
// script runs.
#include <QString>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

// What `script` evaluates to in the main frame of `view`, as text.
inline QString Eval(QWebView* view, const QString& script)
{
    return view->page()->mainFrame()->evaluateJavaScript(script).toString();
}
