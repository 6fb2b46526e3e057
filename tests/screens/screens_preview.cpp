// Screens of the preview pane's picture and PDF page view, each in a window
// of its own with the caption above the view as the pane lays them out.
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "ScreenRegistry.h"
#include "preview/ScrollImage.h"
#include "support/PdfFixtureWriter.h"

namespace
{
QWidget* PreviewWindow(CScrollImage** view, QLabel** caption)
{
    auto* window = new QWidget;
    window->resize(440, 400);
    auto* layout = new QVBoxLayout(window);
    *caption = new QLabel(window);
    (*caption)->setAlignment(Qt::AlignCenter);
    layout->addWidget(*caption);
    *view = new CScrollImage(window);
    (*view)->setFrameShape(QFrame::NoFrame);
    (*view)->setWidgetResizable(true);
    (*view)->setAlignment(Qt::AlignCenter);
    (*view)->setWidget(new QWidget);
    layout->addWidget(*view, 1);
    window->show();
    return window;
}

// A landscape picture far larger than the view: sky, hills and a sun.
QImage Landscape()
{
    QImage image(1600, 1000, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 1000);
    sky.setColorAt(0, QColor(70, 130, 200));
    sky.setColorAt(1, QColor(230, 240, 250));
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 200, 60));
    painter.drawEllipse(QPoint(1200, 250), 120, 120);
    painter.setBrush(QColor(80, 150, 70));
    painter.drawEllipse(QPoint(400, 1100), 800, 400);
    painter.setBrush(QColor(50, 115, 60));
    painter.drawEllipse(QPoint(1300, 1150), 700, 380);
    return image;
}

const Screens::Registrar imageFit("image-view-fit", [] {
    CScrollImage* view = nullptr;
    QLabel* caption = nullptr;
    QWidget* window = PreviewWindow(&view, &caption);
    caption->setText(QStringLiteral("landscape.png"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("landscape.png"));
    if (Landscape().save(path))
        view->loadImage(path);
    return window;
});

// A three-page report: a title band and lines of "text" on each page.
const Screens::Registrar pdfView("pdf-view", [] {
    CScrollImage* view = nullptr;
    QLabel* caption = nullptr;
    QWidget* window = PreviewWindow(&view, &caption);
    std::vector<PdfFixture::Page> pages = PdfFixture::Pages(3, 300, 400, {Qt::white});
    for (PdfFixture::Page& page : pages) {
        page.boxes.push_back({QRectF(24, 24, 252, 36), QColor(40, 90, 160)});
        for (int line = 0; line < 12; ++line)
            page.boxes.push_back({QRectF(24, 84 + 20 * line, line % 5 == 4 ? 150 : 252, 8), QColor(120, 120, 120)});
        page.boxes.push_back({QRectF(180, 326, 96, 50), QColor(220, 120, 50)});
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    caption->setText(QStringLiteral("report.pdf"));
    if (PdfFixture::Write(path, pages))
        view->loadPDF(path, caption, QString());
    return window;
});
} // namespace
