/*
 * Builds the help text from a fixed table of command forms and their descriptions, then adds
 * closing notes on list files, letter case and the asterisk. Each table row becomes a form line
 * and an indented description line; the descriptions are translated while the text is assembled.
 */
#include "app/GuiUsage.h"

#include <QCoreApplication>

QString GuiUsageText()
{
    // The forms are the command line's own and stay as they are; only what
    // they do is translated.
    const struct
    {
        const char* form;
        // Holds the source text only: QT_TRANSLATE_NOOP marks it for the translation tools and
        // returns it unchanged, and the lookup happens in the loop below.
        const char* what;
    } lines[] = {
        {"ZqManager", QT_TRANSLATE_NOOP("GuiUsage", "Opens the main window on the last location.")},
        {"ZqManager /welcome", QT_TRANSLATE_NOOP("GuiUsage", "The same, with the welcome dialog.")},
        {"ZqManager PATH",
         QT_TRANSLATE_NOOP("GuiUsage",
                           "Applies the preferred open action to the file PATH; a folder opens in the main window.")},
        {"ZqManager FILE /view", QT_TRANSLATE_NOOP("GuiUsage", "Opens FILE in the main window.")},
        {"ZqManager x [-enc=CODEPAGE] [-pass=PASSWORD] [-f] ARCHIVE|@LIST DESTINATION [-SHOW]",
         QT_TRANSLATE_NOOP("GuiUsage", "Extracts the archives into DESTINATION; -SHOW opens it afterwards.")},
        {"ZqManager a [-tzq|-tzip] [-pass=PASSWORD] [-f] ARCHIVE SOURCE...|@LIST",
         QT_TRANSLATE_NOOP("GuiUsage", "Creates ARCHIVE from the sources.")},
        {"ZqManager --help", QT_TRANSLATE_NOOP("GuiUsage", "Shows this text.")},
    };
    QString text = QCoreApplication::translate("GuiUsage", "Usage:") + QLatin1Char('\n');
    // The context here has to be the same "GuiUsage" as in the table, or the lookup finds no
    // translation and the English text appears.
    for (const auto& line : lines)
        text += QStringLiteral("  ") + QLatin1String(line.form) + QStringLiteral("\n      ")
                + QCoreApplication::translate("GuiUsage", line.what) + QLatin1Char('\n');
    text += QLatin1Char('\n');
    text += QCoreApplication::translate("GuiUsage", "@LIST names a UTF-8 file with one path a line. Commands, options, "
                                                    "/welcome and /view are matched in any letter case.");
    text += QLatin1Char('\n');
    text += QCoreApplication::translate(
        "GuiUsage", "An ARCHIVE or DESTINATION that begins with \"*\" is chosen in a dialog that starts with the rest.");
    text += QLatin1Char('\n');
    return text;
}
