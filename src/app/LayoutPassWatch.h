#pragma once
// CLayoutPassWatch runs a fitting step (Arrange) for the widget it watches
// after each resize, layout pass and show of that widget, for the helpers
// that rearrange a widget's layout to the width it was given.
//
// Contract: GUI thread; the object lives as long as the watched widget (its
// parent). Arrange runs inside the widget's event handling, synchronously.
#include <QObject>

class QWidget;

class CLayoutPassWatch : public QObject
{
public:
    explicit CLayoutPassWatch(QWidget* watched);

protected:
    virtual void Arrange() = 0;
    bool eventFilter(QObject* object, QEvent* event) override;

    QWidget* const m_watched;
};
