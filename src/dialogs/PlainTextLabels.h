#pragma once
// Names of archive entries and files, and every other text that comes from
// an archive or the file system, are shown as they are: a label left to
// guess its format would take a name such as "<b>big</b><img src=x>" for
// markup, and a crafted name could then fake another file's name in a
// question, put large text in a dialog or pull in a picture.
//
// Contract: main thread only (widgets); never throws.
#include <QString>

class QWidget;

// Every label below `form` (the form itself included) whose text format is
// still Qt::AutoText shows its text as plain text from now on, whatever is
// set later. Labels that hold markup of the program's own (links, coloured
// notes) say Qt::RichText in their form or before this call, and escape any
// outside text they mix in with toHtmlEscaped(). Call once after the form
// is built, before its texts are set.
void ShowLabelsAsPlainText(QWidget* form);

// `text` as a tool tip shows it verbatim: tool tips guess their format too,
// so a text that looks like markup is escaped and marked as rich text, line
// breaks and runs of blanks kept; any other text comes back unchanged.
QString PlainToolTip(const QString& text);
