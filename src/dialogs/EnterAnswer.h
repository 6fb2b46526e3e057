#pragma once
// The answer that Enter gives in a question box. A push button that has the
// keyboard focus in a dialog is what Enter presses, so a default button
// alone is not enough: the button is made the default and given the focus.
// Every question that can lose data (overwrite, delete, replace, move,
// abandon a running operation) names its safe answer here, so that a reflex
// Enter keeps the user's files as they are.
//
// Contract: main thread only; call while building the box, before exec().
// Never throws; a null button does nothing.
class QPushButton;

void MakeEnterAnswer(QPushButton* button);
