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
    // Each button of the main bar has its twin on the small bar, with a
    // picture of the same name in the small set.
    const struct
    {
        QAction* main;
        QAction* small;
        const char* name;
    } pressed[] = {
        {ui->actionAdd, ui->actionAddSmall, "add"},
        {ui->actionExtract, ui->actionExtractSmall, "extract"},
        {ui->actionExit, ui->actionExitSmall, "exit"},
        {ui->actionOpen, ui->actionOpenSmall, "open"},
        {ui->actionSendFeedback, ui->actionSendFeedbackSmall, "feedback"},
        {ui->actionHelp, ui->actionHelpSmall, "help"},
    };
    for (const auto& entry : pressed) {
        const QString picture = QLatin1String(entry.name) + QStringLiteral("_press.png");
        ui->mainToolBar->setActionPressedIcon(entry.main,
                                              QIcon(QStringLiteral(":/ZqARC/Resources/btn_press/") + picture));
        ui->smallToolBar->setActionPressedIcon(entry.small,
                                               QIcon(QStringLiteral(":/ZqARC/Resources/small_btn_press/") + picture));
    }

    PaintBaseAsWindow(m_previewWebView);
    PaintBaseAsWindow(ui->editPreviewText);

    // The file list and the right-hand pane never vanish under a drag; the
    // preview and the side bar may be pushed shut.
    ui->previewSplitter->setSizes({400, 300});
    ui->previewSplitter->setCollapsible(0, false);
    ui->previewSplitter->setStretchFactor(1, 0);
    ui->splitter->setStretchFactor(1, 1);
    ui->splitter->setCollapsible(1, false);

    // The card's buttons keep their own width at the pane's left edge, level
    // with each other, however wide the pane is.
    ui->layoutPreviewOutArcButtons->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}
