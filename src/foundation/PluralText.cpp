/*
 * Translates through Qt, then falls back to the English forms if the result is just the source
 * with its count filled in.
 */
#include "foundation/PluralText.h"

#include <QCoreApplication>
#include <QLocale>

QString PluralText(const char* context, const char* source, const char* disambiguation, int n, const char* one,
                   const char* many)
{
    const QString translated = QCoreApplication::translate(context, source, disambiguation, n);
    // Without a translation Qt hands the source back with the count put in.
    QString untranslated = QString::fromUtf8(source);
    untranslated.replace(QLatin1String("%n"), QString::number(n));
    untranslated.replace(QLatin1String("%Ln"), QLocale().toString(n));
    if (translated != untranslated)
        return translated;
    // `one` gets no count put in, so a "%1" there would be shown literally; 0 takes `many`.
    return n == 1 ? QString::fromUtf8(one) : QString::fromUtf8(many).arg(n);
}
