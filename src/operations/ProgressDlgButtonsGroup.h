#ifndef ZQ_CONSOLE
#pragma once
// CProgressDlgButtonsGroup: the progress dialog's buttons as one group. The
// button that has the focus is drawn bold, and Enter or Return clicks it
// (the dialog hands the focused widget to click()).
//
// Contract: main thread only. Install the group as event filter on each of
// its buttons; the filter never consumes an event.
#include <QButtonGroup>

class CProgressDlgButtonsGroup : public QButtonGroup
{
    Q_OBJECT
public:
    explicit CProgressDlgButtonsGroup(QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Clicks the widget when it is one of the group's buttons.
    void click(QWidget* widget);
};
#endif
