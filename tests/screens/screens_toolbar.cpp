// Screens of the main window's two tool bars, each in a window of its own.
#include <QAction>
#include <QMainWindow>
#include <QTest>
#include <QToolButton>

#include "ScreenRegistry.h"
#include "app/ZqToolBar.h"

namespace
{
// Each pair holds the stem used for the icon files and the action's name, then the label. With
// folder "btn", "extract" gives btn_default/extract.png, btn_press/extract_press.png and an action
// named "actionextract", so a changed stem needs matching picture files.
const char* const kButtons[][2] = {
    {"add", "Add"}, {"open", "Open"}, {"extract", "Extract"}, {"help", "Help"}, {"feedback", "Feedback"}, {"exit", "Exit"},
};

// A window with one tool bar holding the six buttons; `folder` is
// "btn" (big bar) or "small_btn" (small bar).
QMainWindow* ToolBarWindow(const char* objectName, const QString& folder, int iconSize, CZqToolBar** out)
{
    // The window is the parent of the bar, the actions and the body, so deleting the returned
    // window frees them all; `out` only lends the bar.
    auto* window = new QMainWindow;
    auto* bar = new CZqToolBar(window);
    bar->setObjectName(QLatin1String(objectName));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(iconSize, iconSize));
    window->addToolBar(Qt::TopToolBarArea, bar);
    const QString base = QStringLiteral(":/ZqARC/Resources/");
    for (const auto& button : kButtons) {
        const QString name = QLatin1String(button[0]);
        auto* action = new QAction(QIcon(base + folder + QStringLiteral("_default/") + name + QStringLiteral(".png")),
                                   QLatin1String(button[1]), window);
        // The small bar's screen looks its button up by this name, so prefix and stem must stay in
        // step with that lookup.
        action->setObjectName(QStringLiteral("action") + name);
        bar->addAction(action);
        bar->setActionPressedIcon(
            action, QIcon(base + folder + QStringLiteral("_press/") + name + QStringLiteral("_press.png")));
    }
    auto* body = new QWidget(window);
    body->setMinimumSize(640, 40);
    window->setCentralWidget(body);
    *out = bar;
    return window;
}

const Screens::Registrar big("toolbar-big", [] {
    CZqToolBar* bar = nullptr;
    QMainWindow* window = ToolBarWindow("mainToolBar", QStringLiteral("btn"), 68, &bar);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return window;
});

// The small bar with its "Extract" button held down.
const Screens::Registrar smallPressed("toolbar-small-pressed", [] {
    CZqToolBar* bar = nullptr;
    QMainWindow* window = ToolBarWindow("smallToolBar", QStringLiteral("small_btn"), 28, &bar);
    bar->backgroundPicture = QStringLiteral(":/ZqARC/Resources/patt_top_45px.png");
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    window->show();
    // The press needs a window that is really on the screen; if the wait runs out, the screen is
    // returned with no button down.
    if (!QTest::qWaitForWindowExposed(window))
        return window;
    // A press with no release after it keeps the button down while the picture is taken.
    if (auto* button = bar->findChild<QToolButton*>(QStringLiteral("actionextract")))
        QTest::mousePress(button, Qt::LeftButton);
    return window;
});
} // namespace
