#include "dialogs/DialogFit.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPair>
#include <QScreen>
#include <QTextDocument>
#include <QVector>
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

namespace
{
// The items from `layout` down to the one that holds `target`, each as its
// layout and index; false when `target` is not in `layout`.
bool PathTo(QLayout* layout, const QWidget* target, QVector<QPair<QLayout*, int>>& path)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == target || (item->layout() && PathTo(item->layout(), target, path))) {
            path.prepend(qMakePair(layout, i));
            return true;
        }
    }
    return false;
}
} // namespace

void FillBandWithTitle(QLabel* title)
{
    QWidget* band = title ? title->parentWidget() : nullptr;
    QVector<QPair<QLayout*, int>> path;
    if (!band || !band->layout() || !PathTo(band->layout(), title, path))
        return;
    for (const auto& step : path) {
        auto* row = qobject_cast<QBoxLayout*>(step.first);
        if (!row || (row->direction() != QBoxLayout::LeftToRight && row->direction() != QBoxLayout::RightToLeft))
            continue;
        row->setStretch(step.second, 1);
        for (int i = 0; i < row->count(); ++i)
            if (QSpacerItem* spacer = row->itemAt(i)->spacerItem())
                spacer->changeSize(0, spacer->sizeHint().height(), QSizePolicy::Fixed,
                                   spacer->sizePolicy().verticalPolicy());
        row->invalidate();
    }
}

void WrapHeaderOnlyWhenLong(QLabel* header)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().width() * 3 / 4 : 600;
    int widest = 0;
    for (const QString& line : header->text().split(QLatin1Char('\n')))
        widest = qMax(widest, header->fontMetrics().horizontalAdvance(line));
    header->setWordWrap(widest > room);
}
