#pragma once
// CTextCodecMenuBuilder: the menu of code pages behind the status bar's
// code-page label. The caption "Select codepage", then one submenu per
// script group holding the names under which the text codecs are looked up
// (17 groups, 42 names); group titles and the caption are translated in the
// context "CTextCodecMenuBuilder", the names are not. Every entry is a plain
// enabled action that carries only its text.
//
// The choice is the text of the action the menu returns. Not every entry
// names a codec this Qt has (the caption does not, nor do "WINSAMI2",
// "ISO-8859-11" and "Big5-ETen" on Debian's Qt 5): ChosenCodecName() gives
// the name to hand to the reader, empty when nothing was chosen or the
// choice names no codec, and then nothing changes.
//
// Contract: GUI thread only; nothing throws, nothing fails.
#include <QByteArray>
#include <QObject>

class QAction;
class QMenu;

class CTextCodecMenuBuilder : public QObject
{
    Q_OBJECT

public:
    CTextCodecMenuBuilder() = delete;

    // Removes everything from `menu` (its former submenus are deleted) and
    // fills it as described above.
    static void BuildMenu(QMenu& menu);

    // The code-page name for a chosen action, in the local 8-bit encoding:
    // its text when QTextCodec::codecForName knows it, empty for no action or
    // a text that names no codec.
    static QByteArray ChosenCodecName(const QAction* chosen);
};
