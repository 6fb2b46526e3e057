/*
 * Drives the pdfapp_* functions with one MuPDF context and tracks whether a document is open and
 * whether the drawn image is current. renderPage selects the page, draws it if the image is stale
 * and copies it into a QPixmap, stopping at the first step that fails. A change of page or
 * resolution marks the image stale.
 */
#include "preview/QPdfRender.h"

#include <QImage>

namespace
{
const size_t kResourceStoreLimit = 256u * 1024u * 1024u;
const int kMinDpi = 54;
const int kMaxDpi = 300;
} // namespace

QPdfRender::QPdfRender(QObject* parent)
    : QObject(parent)
{
    mupdfContext = fz_new_context(nullptr, nullptr, kResourceStoreLimit);
    if (mupdfContext) {
        // Registration allocates; a context that cannot even do that is no use.
        fz_try(mupdfContext)
        {
            fz_register_document_handlers(mupdfContext);
        }
        fz_catch(mupdfContext)
        {
            fz_drop_context(mupdfContext);
            mupdfContext = nullptr;
        }
    }
    pdfapp_init(mupdfContext, &mupdfApp);
    if (!mupdfContext)
        lastErrorCode = 4;
}

QPdfRender::~QPdfRender()
{
    // The document has to go before the context it was opened with.
    close();
    if (mupdfContext)
        fz_drop_context(mupdfContext);
}

bool QPdfRender::open(const QString& path, const QString& password)
{
    if (!mupdfContext)
        return false;
    // This also zeroes lastErrorCode, which a status of 0 below would leave at its old value.
    close();
    const QByteArray pathBytes = path.toUtf8();
    const QByteArray passwordBytes = password.toUtf8();
    const int status =
        pdfapp_open(&mupdfApp, pathBytes.constData(), password.isEmpty() ? nullptr : passwordBytes.constData());
    setLastErrorByMuPdfError(status);
    pdfFileIsOpened = status == 0;
    return pdfFileIsOpened;
}

void QPdfRender::close()
{
    if (!mupdfContext)
        return;
    pdfapp_close(&mupdfApp);
    pdfFileIsOpened = false;
    rendered = false;
    lastErrorCode = 0;
}

int QPdfRender::pagesCount() const
{
    return pdfFileIsOpened ? mupdfApp.pagecount : 0;
}

void QPdfRender::setDpi(int newDpi)
{
    // A request for 20 dpi becomes 54 and one for 600 becomes 300.
    mupdfApp.resolution = qBound(kMinDpi, newDpi, kMaxDpi);
    rendered = false;
}

bool QPdfRender::renderPage(QPixmap& pixmap, int page)
{
    return gotoPage(page) && renderPageToQt(pixmap);
}

bool QPdfRender::gotoPage(int page)
{
    if (!pdfFileIsOpened || page < 0 || page >= mupdfApp.pagecount)
        return false;
    // Selecting the current page again keeps its drawing, so the next render call can reuse it.
    if (page != mupdfApp.pageno) {
        pdfapp_gotopage(&mupdfApp, page);
        rendered = false;
    }
    return true;
}

bool QPdfRender::renderPageToQt(QPixmap& pixmap)
{
    return renderPageIfNeed() && copyRenderedPageToQt(pixmap);
}

bool QPdfRender::renderPageIfNeed()
{
    if (!pdfFileIsOpened)
        return false;
    if (rendered)
        return true;
    // After a failure `rendered` stays false, so the next call tries to draw again.
    const int status = pdfapp_render_currentpage(&mupdfApp);
    if (status != 0) {
        setLastErrorByMuPdfError(status);
        return false;
    }
    rendered = true;
    return true;
}

bool QPdfRender::copyRenderedPageToQt(QPixmap& pixmap)
{
    fz_pixmap* image = mupdfApp.image;
    // The count includes alpha; with any other number the RGBA layout below would misread the
    // samples.
    if (!image || fz_pixmap_components(mupdfContext, image) != 4)
        return false;
    // The samples are R, G, B, A bytes (alpha always 255 over the white
    // background), which is exactly QImage's RGBA8888 layout.
    const QImage wrapped(fz_pixmap_samples(mupdfContext, image), fz_pixmap_width(mupdfContext, image),
                         fz_pixmap_height(mupdfContext, image), static_cast<int>(fz_pixmap_stride(mupdfContext, image)),
                         QImage::Format_RGBA8888);
    // The wrapper only borrows MuPDF's samples, so the conversion must happen while the page image
    // still exists.
    const QPixmap converted = QPixmap::fromImage(wrapped);
    if (converted.isNull())
        return false;
    pixmap = converted;
    return true;
}

int QPdfRender::lastError() const
{
    return lastErrorCode;
}

void QPdfRender::setLastErrorByMuPdfError(int status)
{
    // Indexed by status: 3 becomes 5, 4 becomes 3, and both 5 and 6 become 4.
    static const int kCodes[] = {0, 1, 2, 5, 3, 4, 4};
    if (status >= 1 && status <= 6)
        lastErrorCode = kCodes[status];
}
