/*
 * Draws coloured rectangles into a PDF through MuPDF's document writer. Write first turns each
 * page into one list of boxes, then opens a page, fills the boxes in order and ends the page, so
 * later boxes cover earlier ones. MuPDF reports errors by a long jump: FillBox frees its path and
 * passes the error on, and Write catches it and returns false.
 */
#include "support/PdfFixtureWriter.h"

#include <mupdf/fitz.h>

namespace PdfFixture
{
namespace
{
void FillBox(fz_context* ctx, fz_device* dev, const QRectF& box, const QColor& colour)
{
    fz_path* path = fz_new_path(ctx);
    fz_try(ctx)
    {
        fz_rectto(ctx, path, float(box.left()), float(box.top()), float(box.right()), float(box.bottom()));
        const float rgb[3] = {float(colour.redF()), float(colour.greenF()), float(colour.blueF())};
        fz_fill_path(ctx, dev, path, 0, fz_identity, fz_device_rgb(ctx), rgb, 1.0f, fz_default_color_params);
    }
    fz_always(ctx)
    {
        fz_drop_path(ctx, path);
    }
    // Rethrown only after the path is dropped, so the error reaches the fz_try in Write without
    // leaking the path.
    fz_catch(ctx)
    {
        fz_rethrow(ctx);
    }
}
} // namespace

bool Write(const QString& path, const std::vector<Page>& pages, const QString& password)
{
    // Everything MuPDF needs is prepared before its first call: its errors
    // jump over C++ destructors.
    const QByteArray file = path.toUtf8();
    // The owner password is derived from the user's: "abc" gives "abc-owner". Options are
    // separated by commas, which is why a password may hold none.
    const QByteArray options =
        password.isEmpty() ? QByteArray()
                           : ("encrypt=aes-256,user-password=" + password.toUtf8() + ",owner-password=" +
                              password.toUtf8() + "-owner");
    // The writer's pages run from the top left corner downwards, as the
    // boxes are given.
    std::vector<std::vector<std::pair<QRectF, QColor>>> boxes;
    for (const Page& page : pages) {
        // The page's fill goes first, as a box of the full page size, so that it lies under the
        // others.
        std::vector<std::pair<QRectF, QColor>> all{{QRectF(0, 0, page.width, page.height), page.fill}};
        all.insert(all.end(), page.boxes.begin(), page.boxes.end());
        boxes.push_back(all);
    }

    fz_context* ctx = fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT);
    if (!ctx)
        return false;
    volatile bool ok = true;
    // Assigned inside fz_try and read after a possible jump, so it is volatile and null until the
    // writer exists.
    fz_document_writer* volatile writer = nullptr;
    fz_var(writer);
    fz_try(ctx)
    {
        writer = fz_new_pdf_writer(ctx, file.constData(), options.constData());
        for (size_t i = 0; i < pages.size(); ++i) {
            fz_device* dev = fz_begin_page(ctx, writer, fz_make_rect(0, 0, float(pages[i].width), float(pages[i].height)));
            for (const auto& box : boxes[i])
                FillBox(ctx, dev, box.first, box.second);
            fz_end_page(ctx, writer);
        }
        // Closing finishes the file and can itself fail, so it belongs inside the try; the drop
        // below only releases the writer.
        fz_close_document_writer(ctx, writer);
    }
    fz_always(ctx)
    {
        fz_drop_document_writer(ctx, writer);
    }
    fz_catch(ctx)
    {
        ok = false;
    }
    fz_drop_context(ctx);
    return ok;
}

std::vector<Page> Pages(int count, double width, double height, const std::vector<QColor>& colours)
{
    std::vector<Page> pages;
    for (int i = 0; i < count; ++i) {
        Page page;
        page.width = width;
        page.height = height;
        // The colours repeat: with three of them, page index 4 takes colours[1]. The list must not
        // be empty, as its size is the divisor.
        page.fill = colours[size_t(i) % colours.size()];
        pages.push_back(page);
    }
    return pages;
}
} // namespace PdfFixture
