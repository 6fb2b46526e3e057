/*
 * Wraps a text in coloured HTML with a picture from the resources; the text goes in unescaped, so
 * markup in it takes effect, and the label must accept rich text.
 */
#include "dialogs/PasswordNotes.h"

namespace PasswordNotes
{
QString Valid(const QString& text)
{
    return QStringLiteral("<html><head/><body><p style=\"color: green;\"><img "
                          "src=\":/ZqARC/Resources/pass_correct.png\"/> %1</p></body></html>")
        .arg(text);
}

QString Invalid(const QString& text)
{
    return QStringLiteral("<html><head/><body><p style=\"color: red;\"><img "
                          "src=\":/ZqARC/Resources/pass_wrong.png\"/> %1</p></body></html>")
        .arg(text);
}
} // namespace PasswordNotes
