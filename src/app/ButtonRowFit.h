#pragma once
// CButtonRowFit keeps the words of a row of buttons (push buttons, check
// boxes, and a caption beside them) whole: while the row's widget is wide
// enough for every visible widget of the row at the width it asks for, they
// stand side by side; in a narrower pane they stand one above the other,
// each as wide as the pane lets it be.
//
// Contract: GUI thread; the object lives as long as the widget it watches
// (its parent), whose layout is the QBoxLayout of the buttons or holds it
// directly. It looks again after each resize and layout pass of the widget.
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
