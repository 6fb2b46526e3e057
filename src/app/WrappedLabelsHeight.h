#pragma once
// CWrappedLabelsHeight gives the word-wrapping labels of a widget the height
// their text needs at the width their layout gave them. A layout inside a
// stacked page asks its labels for one line of height only, so a caption or
// a value that wraps (a long caption of another language, a date beside it
// in a narrow pane) would be cut below its first line.
//
// Contract: GUI thread; the object lives as long as the widget it watches
// (its parent). It fits the labels after each layout pass of the widget.
#include <QObject>

class QWidget;

class CWrappedLabelsHeight : public QObject
{
public:
    explicit CWrappedLabelsHeight(QWidget* watched);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void Fit();

    QWidget* m_watched;
    bool m_pending = false;
};
