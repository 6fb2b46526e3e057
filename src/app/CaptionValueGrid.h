#pragma once
// CCaptionValueGrid lays a two-column grid of captions (column 0) and their
// values (column 1) out to the width its widget has. Side by side while
// every caption and value fits with its widest unbreakable piece; in a pane
// too narrow for that, each caption stands above its value and both take
// the whole width, so a long caption of another language (one long word,
// or a caption and a date beside it) is never cut at the side.
//
// Contract: GUI thread; the object lives as long as the widget it watches
// (its parent). It looks again after each resize and layout pass of the
// widget, and changes the grid only when the arrangement changes.
#include <QList>
#include <QPair>

#include "app/LayoutPassWatch.h"

class QGridLayout;
class QLabel;

class CCaptionValueGrid : public CLayoutPassWatch
{
public:
    // `grid` is the layout of `watched`, its rows filled with a caption
    // label in column 0 and a value label in column 1.
    CCaptionValueGrid(QWidget* watched, QGridLayout* grid);

protected:
    void Arrange() override;

private:
    QGridLayout* m_grid;
    QList<QPair<QLabel*, QLabel*>> m_rows;
    // The columns' minimum widths of the side-by-side form.
    int m_minimum[2];
    bool m_stacked = false;
};
