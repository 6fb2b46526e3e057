#pragma once
// CButtonRowFit keeps the words of a row of push buttons whole: while the
// row's widget is wide enough for every visible button at the width its
// text needs, the buttons stand side by side; in a narrower pane they stand
// one above the other, each as wide as the pane lets it be.
//
// Contract: GUI thread; the object lives as long as the widget it watches
// (its parent), whose layout is the QBoxLayout of the buttons. It looks
// again after each resize and layout pass of the widget.
#include "app/LayoutPassWatch.h"

class QBoxLayout;

class CButtonRowFit : public CLayoutPassWatch
{
public:
    CButtonRowFit(QWidget* watched, QBoxLayout* row);

protected:
    void Arrange() override;

private:
    QBoxLayout* m_row;
};
