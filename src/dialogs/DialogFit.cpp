#include "dialogs/DialogFit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QTextDocument>
#include <QWidget>

QString BreakableText(const QString& text)
{
    const QChar kBreak(0x200B);
    const bool rich = Qt::mightBeRichText(text);
    QString out;
    out.reserve(text.size() + text.size() / kBreakableRun);
    int run = 0;
    bool inTag = false;
    bool inEntity = false;
    for (const QChar c : text) {
        out += c;
        if (rich && inTag) {
            inTag = c != QLatin1Char('>');
            continue;
        }
        if (rich && c == QLatin1Char('<')) {
            inTag = true;
            run = 0;
            continue;
        }
        if (rich && c == QLatin1Char('&'))
            inEntity = true;
        else if (inEntity && (c == QLatin1Char(';') || c.isSpace()))
            inEntity = false;
        if (c.isSpace() || c == kBreak) {
            run = 0;
            continue;
        }
        // Never inside a UTF-16 pair or an entity.
        if (++run >= kBreakableRun && !c.isHighSurrogate() && !inEntity) {
            out += kBreak;
            run = 0;
        }
    }
    return out;
}

void FitToScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const int width = qMin(window->width(), area.width());
    int height = window->height();
    // The height that word-wrapped labels need at the width they get.
    QLayout* layout = window->layout();
    if (layout && layout->hasHeightForWidth())
        height = qMax(height, layout->totalHeightForWidth(width));
    window->resize(width, qMin(height, area.height()));
}
