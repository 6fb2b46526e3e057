#include "preview/PreviewCardText.h"

#include <QLocale>

QString PreviewCardDateText(const QDateTime& time)
{
    if (!time.isValid())
        return QString();
    // The program's default locale follows the user's language; the card's
    // dates keep one spelling.
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(time, QStringLiteral("dd-MMM-yyyy hh:mm:ss"));
}
