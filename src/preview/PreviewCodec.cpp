/*
 * Tries the firmest evidence first and returns at the first hit, so uchardet runs only on bytes
 * that declare nothing and are not valid UTF-8. Undeclared plain ASCII, or an empty sample,
 * therefore ends as UTF-8.
 */
#include "preview/PreviewCodec.h"

#include <QTextCodec>

#include <uchardet/uchardet.h>

namespace
{
bool IsValidUtf8(QTextCodec* utf8, const QByteArray& bytes)
{
    QTextCodec::ConverterState state;
    utf8->toUnicode(bytes.constData(), bytes.size(), &state);
    // remainingChars: a sequence cut at the end, completed by what follows.
    return state.invalidChars == 0;
}

QByteArray GuessCharset(const QByteArray& bytes)
{
    uchardet_t detector = uchardet_new();
    if (!detector)
        return QByteArray();
    QByteArray name;
    if (uchardet_handle_data(detector, bytes.constData(), size_t(bytes.size())) == 0) {
        uchardet_data_end(detector);
        // The name belongs to the detector, so it is copied before the delete. An empty name means
        // no guess and sends the caller on to its last resort.
        const char* charset = uchardet_get_charset(detector);
        if (charset)
            name = QByteArray(charset);
    }
    uchardet_delete(detector);
    return name;
}
} // namespace

QTextCodec* ChoosePreviewCodec(const QByteArray& firstBytes)
{
    if (QTextCodec* declared = QTextCodec::codecForHtml(firstBytes, nullptr))
        return declared;
    QTextCodec* utf8 = QTextCodec::codecForMib(106);
    if (IsValidUtf8(utf8, firstBytes))
        return utf8;
    const QByteArray guess = GuessCharset(firstBytes);
    if (!guess.isEmpty()) {
        if (QTextCodec* guessed = QTextCodec::codecForName(guess))
            return guessed;
    }
    return QTextCodec::codecForMib(4); // ISO-8859-1
}
