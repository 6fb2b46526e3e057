#pragma once
// ZqARC: the main window of ZqManager. For now the frame that start-up
// shows: the form with its File menu and the exit command (Alt+F4), the
// location it was asked to open, and the first-start actions.
//
// Contract: GUI thread only. The constructor builds and does not show the
// window; closing it ends the event loop when it is the last window. Nothing
// throws.
#include <QMainWindow>
#include <QScopedPointer>
#include <QString>

class Ui_ZqARCClass;

class ZqARC : public QMainWindow
{
    Q_OBJECT

public:
    // An empty path opens the last location.
    ZqARC(const QString& path, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ZqARC() override;

    // The location this window was asked to open at start.
    QString StartPath() const { return m_startPath; }

    // Clears the first-launch flag; with `welcome`, brings the window to the
    // front for the welcome page.
    void TryFirstLoadActions(bool welcome);

public slots:
    // Focus moves between the application's widgets (the application's
    // focusChanged signal).
    void OnFocusChanged(QWidget* old, QWidget* now);

private:
    void StartupSetupUI();

    QScopedPointer<Ui_ZqARCClass> ui;
    QString m_startPath;
};
