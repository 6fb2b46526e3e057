/*
 * Keeps one full-size pixmap, from a picture file or a drawn PDF page, and shows it in a label at
 * the size layoutPicture computes from the view and fitMode. Loading, resizing and clicking all
 * lead there, and it also refreshes the cursor, which in turn decides whether a click may toggle
 * fitMode. Wheel steps reach setPage through incrementPage, and each new page is drawn from the
 * stored path and password. Nothing is visible until setWidget has created the label.
 */
#include "preview/ScrollImage.h"

#include "dialogs/ClickableLabel.h"
#include "preview/PreviewLimits.h"
#include "preview/QPdfRender.h"

#include <QImage>
#include <QImageReader>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace
{
const int kPdfDpi = 90;
// A wheel notch is 120; smaller steps of fine-grained wheels turn no page.
const int kWheelStepPerPage = 90;
} // namespace

CScrollImage::CScrollImage(QWidget* parent)
    : QScrollArea(parent)
{
}

void CScrollImage::setWidget(QWidget* widget)
{
    if (widget) {
        auto* layout = new QVBoxLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
        pictureLabel = new CClickableLabel(widget);
        layout->addWidget(pictureLabel, 0, Qt::AlignHCenter | Qt::AlignVCenter);
        connect(pictureLabel, &CClickableLabel::clicked, this, &CScrollImage::onImageClick);
    }
    // QScrollArea expects the widget's layout to be in place before this call; otherwise the
    // widget may not show.
    QScrollArea::setWidget(widget);
}

void CScrollImage::loadImage(const QString& path)
{
    QImageReader reader(path);
    // The size comes from the header, before any pixel is decoded; a picture
    // that does not say its size cannot be bounded and is not shown.
    const QSize size = reader.size();
    if (!size.isValid() || !PreviewSizeAllowed(size.width(), size.height()))
        return;
    const QImage image = reader.read();
    // The decoded size is checked again because it need not match what the header announced.
    if (image.isNull() || !PreviewSizeAllowed(image.width(), image.height()))
        return;
    clear();
    pictureWidth = image.width();
    pictureHeight = image.height();
    picture = QPixmap::fromImage(image);
    fitMode = true;
    layoutPicture();
}

int CScrollImage::loadPDF(const QString& path, QLabel* caption, const QString& password)
{
    const bool previousFitMode = fitMode;
    // Set before drawing, because drawPdfPage already lays the page out; a failure restores the
    // old mode.
    fitMode = true;
    int count = 0;
    const int result = drawPdfPage(path, password, 0, count);
    if (result != 0) {
        fitMode = previousFitMode;
        return result;
    }
    // The document's state is stored only once its first page is drawn, so a failed load leaves
    // the previous one usable.
    pageCount = count;
    pdfPath = path;
    pdfPassword = password;
    currentPage = 0;
    if (caption) {
        // The label must hold the bare name at this point, since its text becomes the prefix of
        // every page caption.
        captionText = caption->text();
        captionLabel = caption;
        updatePdfPageLabel();
    }
    return 0;
}

void CScrollImage::close()
{
    pdfPath.clear();
    pdfPassword.clear();
    captionText.clear();
    pageCount = 0;
    currentPage = 0;
}

int CScrollImage::pagesCount() const
{
    if (isPdfLoaded())
        return pageCount;
    return holdsPicture() ? 1 : 0;
}

bool CScrollImage::isPdfLoaded() const
{
    return !pdfPath.isEmpty();
}

void CScrollImage::setPage(int page)
{
    if (!isPdfLoaded() || page < 0 || page >= pageCount || page == currentPage)
        return;
    currentPage = page;
    int count = 0;
    drawPdfPage(pdfPath, pdfPassword, page, count);
    updatePdfPageLabel();
}

void CScrollImage::onImageClick()
{
    // The hand cursor is set only for a picture larger than the view, so it doubles as the test
    // for whether toggling has any effect.
    if (!pictureLabel || pictureLabel->cursor().shape() != Qt::PointingHandCursor)
        return;
    fitMode = !fitMode;
    layoutPicture();
}

// The division drops the remainder: a delta of -120 gives 120 / 90 = 1 page forward, -240 gives 2,
// and -60 gives 0.
void CScrollImage::wheelEvent(QWheelEvent* event)
{
    // The wheel turns pages and never scrolls the picture. Rolling toward
    // the user (a negative delta) goes forward.
    if (isPdfLoaded())
        incrementPage(-event->angleDelta().y() / kWheelStepPerPage);
    event->accept();
}

void CScrollImage::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // Needed at natural size too, as the new view size can change whether the picture counts as
    // oversized.
    layoutPicture();
}

// Leaves the pixmap and its stored size alone; both callers overwrite them right afterwards.
void CScrollImage::clear()
{
    captionText.clear();
    captionLabel = nullptr;
    if (pictureLabel)
        pictureLabel->clear();
}

// Returns 0 or an error code, and replaces the picture only on success. The call to clear is
// skipped while a PDF is loaded, so that turning a page keeps the caption label and its text.
int CScrollImage::drawPdfPage(const QString& path, const QString& password, int page, int& count)
{
    // A renderer lives for one drawing: every page opens the document again.
    QPdfRender render;
    if (!render.open(path, password))
        return render.lastError();
    // After a successful open lastError() is 0, so a document without pages needs a code of its
    // own.
    if (render.pagesCount() <= 0) {
        render.close();
        return 3;
    }
    count = render.pagesCount();
    render.setDpi(kPdfDpi);
    QPixmap drawn;
    const bool ok = render.renderPage(drawn, page);
    // Read before close(), which resets the code to 0.
    const int error = ok ? 0 : render.lastError();
    render.close();
    if (!ok)
        return error;
    // The previous picture stays on screen until the new page is ready.
    if (!isPdfLoaded())
        clear();
    picture = drawn;
    pictureWidth = picture.width();
    pictureHeight = picture.height();
    layoutPicture();
    return 0;
}

void CScrollImage::incrementPage(int delta)
{
    if (!isPdfLoaded())
        return;
    // With 10 pages, a step of 3 from page index 8 gives 11 and is clamped to 9.
    int target = currentPage + delta;
    if (target < 0)
        target = 0;
    if (target >= pageCount)
        target = pageCount - 1;
    setPage(target);
    // Emitted even when the clamped page equals the current one and setPage did nothing.
    emit pageChanged(target);
}

void CScrollImage::updatePdfPageLabel()
{
    if (!captionLabel)
        return;
    captionLabel->setText(tr("%1   [page %2 of %3]").arg(captionText).arg(currentPage + 1).arg(pageCount));
}

void CScrollImage::updateCursorAndCurrentMode()
{
    const bool oversized = holdsPicture() && (pictureWidth > width() || pictureHeight > height());
    if (pictureLabel)
        pictureLabel->setCursor(oversized ? Qt::PointingHandCursor : Qt::ArrowCursor);
    const Mode mode = oversized && !fitMode ? Mode::NaturalSize : Mode::Fitted;
    // announcedMode starts as NaturalSize, so the first fitted layout does emit smallImageModeSig.
    if (mode == announcedMode)
        return;
    announcedMode = mode;
    if (mode == Mode::Fitted)
        emit smallImageModeSig();
    else
        emit bigImageModeSig();
}

void CScrollImage::layoutPicture()
{
    if (!holdsPicture())
        return;
    QSize size(pictureWidth, pictureHeight);
    if (fitMode) {
        const int w = pictureWidth;
        const int h = pictureHeight;
        const int viewWidth = width();
        const int viewHeight = height();
        if (viewWidth < w) {
            // A 1000 x 800 picture in a 500 x 600 view gets height 400 and fits; in a 500 x 300
            // view 400 is too tall, so the height becomes 300 and the width 1000 * 300 / 800 =
            // 375.
            const int fittedHeight = static_cast<int>(static_cast<qint64>(h) * viewWidth / w);
            if (viewHeight < fittedHeight)
                size = QSize(static_cast<int>(static_cast<qint64>(w) * viewHeight / h), viewHeight);
            else
                size = QSize(viewWidth, fittedHeight);
        } else if (viewHeight < h) {
            size = QSize(static_cast<int>(static_cast<qint64>(w) * viewHeight / h), viewHeight);
        }
    }
    if (pictureLabel) {
        // Equal minimum and maximum sizes stop the layout from stretching or shrinking the label.
        pictureLabel->setMinimumSize(size);
        pictureLabel->setMaximumSize(size);
        // Scaling starts from the full-size pixmap each time, so repeated resizes do not add up
        // losses.
        pictureLabel->setPixmap(picture.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation));
    }
    updateCursorAndCurrentMode();
}

bool CScrollImage::holdsPicture() const
{
    return !picture.isNull() && pictureWidth > 0 && pictureHeight > 0;
}
