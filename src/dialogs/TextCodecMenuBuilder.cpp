/*
 * Builds a menu of codepages, one submenu per group of the table, and turns the action a user
 * picked back into a codec name. The text of an entry is the codec name itself and the only link
 * between the two steps, so group titles are translated but codec names must not be.
 */
#include "dialogs/TextCodecMenuBuilder.h"

#include <QAction>
#include <QMenu>
#include <QTextCodec>

namespace
{
// One group of the menu: its title, and its codec names in order (an empty
// name stands for a separator inside the submenu).
struct CodecGroup
{
    const char* title;
    // The list only refers to its strings' array, which here lives as long as the static table
    // does.
    std::initializer_list<const char*> names;
    bool separatorAfter;
};

// Groups and names appear in the menu in the order given here. The macro only marks a title for
// translation; tr() in BuildMenu translates it when the menu is built.
const CodecGroup kGroups[] = {
    {QT_TRANSLATE_NOOP("CTextCodecMenuBuilder", "Unicode"), {"UTF-8", "UTF-16", "UTF-32"}, true},
    {QT_TRANSLATE_NOOP("CTextCodecMenuBuilder", "Western"),
     {"windows-1252", "IBM-850", "ISO-8859-1", "ISO-8859-15"},
     false},
    {QT_TRANSLATE_NOOP("CTextCodecMenuBuilder", "Central European"), {"windows-1250", "ISO-8859-2", "ISO-8859-16"}, false},
    {QT_TRANSLATE_NOOP("CTextCodecMenuBuilder", "Southern European"), {"ISO-8859-3"}, false},
    {QT_TRANSLATE_NOOP("CTextCodecMenuBuilder", "Baltic"), {"windows-1257", "ISO-8859-13", "ISO-8859-4"}, false},
    {QT_TRANSLATE_NOOP("CTextCodecMenuBuilder", "Nordic"), {"ISO-8859-10", "WINSAMI2"}, false},
    {QT_TRANSLATE_NOOP("CTextCodecMenuBuilder", "Celtic"), {"ISO-8859-14"}, false},
    {QT_TRANSLATE_NOOP("CTextCodecMenuBuilder", "Turkish"), {"windows-1254", "ISO-8859-9"}, false},
    {QT_TRANSLATE_NOOP("CTextCodecMenuBuilder", "Vietnamese"), {"windows-1258"}, true},
    {QT_TRANSLATE_NOOP("CTextCodecMenuBuilder", "Cyrillic"),
     {"windows-1251", "CP866", "KOI8-R", "KOI8-U", "ISO-8859-5"},
     false},
    {QT_TRANSLATE_NOOP("CTextCodecMenuBuilder", "Greek"), {"windows-1253", "ISO-8859-7"}, true},
    {QT_TRANSLATE_NOOP("CTextCodecMenuBuilder", "Arabic"), {"windows-1256", "ISO-8859-6"}, false},
    {QT_TRANSLATE_NOOP("CTextCodecMenuBuilder", "Hebrew"), {"windows-1255", "ISO-8859-8"}, true},
    {QT_TRANSLATE_NOOP("CTextCodecMenuBuilder", "Thai"), {"ISO-8859-11"}, true},
    {QT_TRANSLATE_NOOP("CTextCodecMenuBuilder", "Chinese"),
     {"Big5", "Big5-HKSCS", "Big5-ETen", "", "GBK", "GB18030", "GB2312"},
     false},
    {QT_TRANSLATE_NOOP("CTextCodecMenuBuilder", "Japanese"), {"Shift_JIS", "ISO-2022-JP", "EUC-JP"}, false},
    {QT_TRANSLATE_NOOP("CTextCodecMenuBuilder", "Korean"), {"EUC-KR"}, false},
};
} // namespace

void CTextCodecMenuBuilder::BuildMenu(QMenu& menu)
{
    // QMenu::clear deletes only the actions the menu owns; the submenus are
    // its children and would pile up with every build.
    menu.clear();
    // findChildren returns a list of its own, so deleting while walking it is fine.
    for (QMenu* old : menu.findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
        delete old;

    // An ordinary action that serves as a heading; if it is picked, its text names no codec and
    // ChosenCodecName returns an empty name.
    menu.addAction(tr("Select codepage"));
    menu.addSeparator();
    for (const CodecGroup& group : kGroups) {
        QMenu* submenu = menu.addMenu(tr(group.title));
        for (const char* name : group.names) {
            // The Chinese group thus shows three Big5 entries, a separator, and three GB entries.
            if (*name)
                submenu->addAction(QString::fromLatin1(name));
            else
                submenu->addSeparator();
        }
        if (group.separatorAfter)
            menu.addSeparator();
    }
}

QByteArray CTextCodecMenuBuilder::ChosenCodecName(const QAction* chosen)
{
    if (!chosen)
        return QByteArray();
    const QByteArray name = chosen->text().toLocal8Bit();
    // BuildMenu does not check the table against Qt, so a listed name for which this Qt has no
    // codec ends here as an empty name, like no choice at all.
    if (name.isEmpty() || !QTextCodec::codecForName(name))
        return QByteArray();
    return name;
}
