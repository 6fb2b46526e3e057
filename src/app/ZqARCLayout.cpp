// The parts of the main window's layout that its form leaves to the window:
// the standard copy, cut, paste and refresh keys, the pictures the tool-bar
// buttons show while held down, the previews' colours and the splitters'
// first sizes.
#include "app/ZqARC.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QPalette>
#include <QSplitter>
#include <QTextEdit>
#include <QWebView>

#include "app/ZqToolBar.h"
#include "ui_ZqARC.h"

namespace
{
// Base takes the window colour, so a preview reads as part of the pane.
void PaintBaseAsWindow(QWidget* widget)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
    widget->setPalette(palette);
    widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
}
} // namespace

void ZqARC::SetupLayout()
{
    // Copy, cut and paste take only the platform's first binding: Cut's
    // second one, Shift+Del, deletes for good here. Refresh takes all of
    // them, so F5 refreshes also where the menu shows another key first.
    ui->actionCopy->setShortcut(QKeySequence(QKeySequence::Copy));
    ui->actionCut->setShortcut(QKeySequence(QKeySequence::Cut));
    ui->actionPaste->setShortcut(QKeySequence(QKeySequence::Paste));
    ui->actionRefresh->setShortcuts(QKeySequence::Refresh);

    // A held button keeps a picture of its own size, so the buttons beside
    // it stay where they are while the dialog it opened is up.
    ui->smallToolBar->backgroundPicture = QStringLiteral(":/ZqARC/Resources/patt_top_45px.png");
    const struct
    {
        CZqToolBar* bar;
        QAction* action;
        const char* picture;
    } pressed[] = {
        {ui->mainToolBar, ui->actionAdd, "btn_press/add_press.png"},
        {ui->mainToolBar, ui->actionExtract, "btn_press/extract_press.png"},
        {ui->mainToolBar, ui->actionExit, "btn_press/exit_press.png"},
        {ui->mainToolBar, ui->actionOpen, "btn_press/open_press.png"},
        {ui->mainToolBar, ui->actionSendFeedback, "btn_press/feedback_press.png"},
        {ui->mainToolBar, ui->actionHelp, "btn_press/help_press.png"},
        {ui->smallToolBar, ui->actionAddSmall, "small_btn_press/add_press.png"},
        {ui->smallToolBar, ui->actionExtractSmall, "small_btn_press/extract_press.png"},
        {ui->smallToolBar, ui->actionExitSmall, "small_btn_press/exit_press.png"},
        {ui->smallToolBar, ui->actionOpenSmall, "small_btn_press/open_press.png"},
        {ui->smallToolBar, ui->actionSendFeedbackSmall, "small_btn_press/feedback_press.png"},
        {ui->smallToolBar, ui->actionHelpSmall, "small_btn_press/help_press.png"},
    };
    for (const auto& entry : pressed)
        entry.bar->setActionPressedIcon(entry.action,
                                        QIcon(QStringLiteral(":/ZqARC/Resources/") + QLatin1String(entry.picture)));

    PaintBaseAsWindow(m_previewWebView);
    PaintBaseAsWindow(ui->editPreviewText);

    // The file list and the right-hand pane never vanish under a drag; the
    // preview and the side bar may be pushed shut.
    ui->previewSplitter->setSizes({400, 300});
    ui->previewSplitter->setCollapsible(0, false);
    ui->previewSplitter->setStretchFactor(1, 0);
    ui->splitter->setStretchFactor(1, 1);
    ui->splitter->setCollapsible(1, false);
}
