#pragma once
// A label that reports a completed left click.
//
// Contract: GUI thread only. clicked() is emitted once when the left mouse
// button is released inside the label (its last pixel column and row count
// as inside); a press, a release outside, and other buttons emit nothing.
#include <QLabel>

class CClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CClickableLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
