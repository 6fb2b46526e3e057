/*
 * Shows a compiled-in page in a fixed-size modal dialog and turns what happens to it into the
 * dialog's result. The constructor builds the view and hands the page address to init(). A good
 * load calls the page function, if one was given, and a failed load answers 0. Failure can come
 * before or after the dialog is shown, so OnLoadFinishedImpl and showEvent share m_loadFailed and
 * both answer through declineLater().
 */
#ifndef ZQ_CONSOLE
#include "web/UpdatePageDlg.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QTimer>
#include <QUrl>
#include <QWebView>

QString CUpdatePageDlg::PageUrl(const QString& file)
{
    // The last arg() call fills its three places in one pass, so a "%1" inside `file` is not
    // replaced.
    return QStringLiteral("qrc:/ZqARC/Resources/content/%1.%2/%3/%4/misc/%5")
        .arg(1)
        .arg(5)
        .arg(QStringLiteral("linux"), QStringLiteral("en"), file);
}

CUpdatePageDlg::CUpdatePageDlg(QWidget* parent, const char* objectName, const QString& pageUrl,
                               const QString& call, const QStringList& arguments)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_call(call),
      m_arguments(arguments)
{
    if (this->objectName().isEmpty())
        setObjectName(QLatin1String(objectName));
    resize(600, 350);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setModal(true);
    setSizeGripEnabled(false);
    setAcceptDrops(false);
    setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    setWindowIcon(QIcon(QStringLiteral(":/ZqARC/Resources/zq_prog.ico")));
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout dictates the dialog's size, and the view's equal minimum and maximum pin that to
    // 600 x 350.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    wvDlg = new QWebView(this);
    wvDlg->setObjectName(QStringLiteral("wvDlg"));
    wvDlg->setMinimumSize(600, 350);
    wvDlg->setMaximumSize(600, 350);
    wvDlg->setContextMenuPolicy(Qt::NoContextMenu);
    wvDlg->setAcceptDrops(false);
    wvDlg->setUrl(QUrl(QStringLiteral("about:blank")));
    layout->addWidget(wvDlg);
    init(*wvDlg, QString(), pageUrl, true);
}

void CUpdatePageDlg::OnLoadFinishedImpl(bool ok)
{
    if (!ok) {
        m_loadFailed = true;
        if (isVisible())
            declineLater();
        return;
    }
    if (!m_call.isEmpty())
        executeJavaScript(m_call, m_arguments);
}

void CUpdatePageDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A page that failed before the dialog was shown: exec() has begun its
    // loop only now, so the answer can be given only now.
    if (m_loadFailed)
        declineLater();
}

void CUpdatePageDlg::declineLater()
{
    // The zero timer lets the load callback or showEvent return before done() runs. With `this` as
    // context, Qt drops the call if the dialog is destroyed first.
    QTimer::singleShot(0, this, [this] { done(0); });
}
#endif
