#pragma once
// A window that shows a file's bytes as a web page: the file that the error
// dialog's "Show as HTML" asks for, which came from outside and is not
// trusted. The page runs no script and no plugin, has an empty base URL, and
// every request it makes (images, frames, style sheets, links) is refused by
// a network access manager that sends nothing.
//
// Contract: main thread only. Build it, call load(); when that returns true
// run exec() (blocks until the window is closed). load() returns false when
// the file cannot be opened; the window is then not to be shown.
#include <QDialog>

class QWebView;
class CBlockingNetworkAccessManager;

class CHtmlFileViewDlg : public QDialog
{
    Q_OBJECT

public:
    CHtmlFileViewDlg(const QString& path, QWidget* parent);

    bool load();

    QWebView* view() const { return m_view; }
    CBlockingNetworkAccessManager* networkManager() const { return m_network; }

private:
    QString m_path;
    QWebView* m_view;
    CBlockingNetworkAccessManager* m_network;
};
