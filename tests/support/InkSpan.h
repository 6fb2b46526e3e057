#pragma once
// Where a widget draws its text: the leftmost and rightmost columns that the
// widget paints over a transparent picture of itself (its background left
// out), in the widget's own coordinates. {-1, -1} when nothing is drawn.
#include <QImage>
#include <QPair>
#include <QPainter>
#include <QWidget>

inline QPair<int, int> InkSpan(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    int left = -1;
    int right = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(image.pixel(x, y)) > 0) {
                if (left < 0)
                    left = x;
                right = x;
                break;
            }
    return qMakePair(left, right);
}
