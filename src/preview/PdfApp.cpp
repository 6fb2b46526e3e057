/*
 * Drives MuPDF through one caller-owned record: initialise it, open a document, choose a page,
 * render, close. Rendering always reloads the current page first, recording its contents and its
 * annotations into two display lists, then replays both into a pixmap at the chosen resolution.
 * Each entry point that can fail catches MuPDF's errors itself and turns them into a status, while
 * whatever was already stored in the record stays there until the next load or the close releases
 * it.
 */
#include "preview/PdfApp.h"

#include "preview/PreviewLimits.h"

#include <mupdf/pdf.h>

#include <cstring>

// MuPDF reports errors by longjmp out of its calls into the nearest fz_try.
// The functions here therefore hold no C++ object with a destructor, and a
// local that changes inside a try block and is read after its catch is
// volatile (or lives in the record).

namespace
{
const int kMinResolution = 54;
const int kMaxResolution = 300;

// The document's events (alerts, print requests, URL launches, ...) are
// ignored: the preview shows pages and nothing else.
void event_cb(fz_context*, pdf_document*, pdf_doc_event*, void*)
{
}

// MuPDF's drop functions accept null, and each pointer is cleared after its drop, so calling this
// twice, or before any page was loaded, does no harm.
void drop_page(pdfapp_t* app)
{
    fz_context* ctx = app->ctx;
    fz_drop_display_list(ctx, app->page_list);
    app->page_list = nullptr;
    fz_drop_display_list(ctx, app->annotations_list);
    app->annotations_list = nullptr;
    fz_drop_link(ctx, app->page_links);
    app->page_links = nullptr;
    fz_drop_page(ctx, app->page);
    app->page = nullptr;
    app->page_bbox = fz_make_rect(0, 0, 100, 100);
}

// Records one pass over the page (contents, or annotations and form fields)
// into a new display list.
void record_list(fz_context* ctx, pdfapp_t* app, fz_display_list** list, bool annotations, fz_cookie* cookie)
{
    // Null until the list device exists, so the drop below is harmless when creating the display
    // list throws. fz_var and volatile keep the value assigned inside the try intact across the
    // longjmp.
    fz_device* volatile dev = nullptr;
    fz_var(dev);
    fz_try(ctx)
    {
        *list = fz_new_display_list(ctx, app->page_bbox);
        dev = fz_new_list_device(ctx, *list);
        if (annotations) {
            fz_run_page_annots(ctx, app->page, dev, fz_identity, cookie);
            fz_run_page_widgets(ctx, app->page, dev, fz_identity, cookie);
        } else {
            fz_run_page_contents(ctx, app->page, dev, fz_identity, cookie);
        }
        // Closing flushes what the device still holds and may throw, so it belongs inside the try;
        // dropping alone would not finish the list.
        fz_close_device(ctx, dev);
    }
    fz_always(ctx)
    {
        fz_drop_device(ctx, dev);
    }
    fz_catch(ctx)
    {
        // The caller's fz_try decides the status. A partly recorded list stays in the record and
        // is freed by the next drop_page.
        fz_rethrow(ctx);
    }
}
} // namespace

void pdfapp_init(fz_context* ctx, pdfapp_t* app)
{
    std::memset(app, 0, sizeof(*app));
    app->ctx = ctx;
    app->resolution = 72;
    app->page_bbox = fz_make_rect(0, 0, 100, 100);
    // The device colorspace is borrowed from the context, which is why pdfapp_close doesn't drop
    // it.
    app->colorspace = ctx ? fz_device_rgb(ctx) : nullptr;
}

int pdfapp_open(pdfapp_t* app, const char* filename, const char* password)
{
    fz_context* ctx = app->ctx;
    if (!ctx || !filename || !*filename)
        return 4;
    volatile int status = 0;
    fz_try(ctx)
    {
        app->doc = fz_open_document(ctx, filename);
        // MuPDF also reads pictures, e-books and other page formats; this
        // preview is for PDF documents only.
        pdf_document* pdf = pdf_specifics(ctx, app->doc);
        if (!pdf)
            fz_throw(ctx, FZ_ERROR_GENERIC, "not a PDF document");
        // Installed before the password check, so the handler is in place for everything done with
        // the document afterwards.
        pdf_set_doc_event_callback(ctx, pdf, event_cb, nullptr, app);

        if (fz_needs_password(ctx, app->doc)) {
            // With status 1 or 2 the page count and outline are skipped, since neither can be read
            // from a locked document. The document itself stays in the record until pdfapp_close.
            if (!password || !*password)
                status = 1;
            else if (!fz_authenticate_password(ctx, app->doc, password))
                status = 2;
        }

        if (status == 0) {
            fz_try(ctx)
            {
                app->pagecount = fz_count_pages(ctx, app->doc);
            }
            fz_catch(ctx)
            {
                if (fz_caught(ctx) == FZ_ERROR_TRYLATER)
                    status = 3;
            }
        }

        // The outline is never shown: a file whose outline cannot be read
        // still opens, and one that is not complete yet only notes it.
        if (status == 0) {
            fz_try(ctx)
            {
                app->outline = fz_load_outline(ctx, app->doc);
            }
            fz_catch(ctx)
            {
                if (fz_caught(ctx) == FZ_ERROR_TRYLATER)
                    app->outline_deferred = 1;
            }
        }
    }
    fz_catch(ctx)
    {
        status = 4;
    }

    // The upper bound goes first because an empty count yields -1, which the next check lifts to
    // 0. With 5 pages, a request for page 9 becomes 4.
    if (app->pageno >= app->pagecount)
        app->pageno = app->pagecount - 1;
    if (app->pageno < 0)
        app->pageno = 0;
    if (app->resolution < kMinResolution)
        app->resolution = kMinResolution;
    if (app->resolution > kMaxResolution)
        app->resolution = kMaxResolution;
    return status;
}

void pdfapp_close(pdfapp_t* app)
{
    fz_context* ctx = app->ctx;
    if (!ctx)
        return;
    // Page objects go before the document they came from. The context, resolution and colour
    // settings survive, so the same record can be opened again.
    drop_page(app);
    fz_drop_pixmap(ctx, app->image);
    app->image = nullptr;
    fz_drop_outline(ctx, app->outline);
    app->outline = nullptr;
    app->outline_deferred = 0;
    fz_drop_document(ctx, app->doc);
    app->doc = nullptr;
    app->pagecount = 0;
    app->pageno = 0;
    app->errored = 0;
    app->incomplete = 0;
}

void pdfapp_gotopage(pdfapp_t* app, int pageno)
{
    app->pageno = pageno;
}

int pdfapp_loadpage(pdfapp_t* app)
{
    fz_context* ctx = app->ctx;
    if (!ctx || !app->doc)
        return 5;
    drop_page(app);

    volatile int status = 0;
    fz_try(ctx)
    {
        app->page = fz_load_page(ctx, app->doc, app->pageno);
        app->page_bbox = fz_bound_page(ctx, app->page);
    }
    fz_catch(ctx)
    {
        if (fz_caught(ctx) == FZ_ERROR_TRYLATER) {
            status = 3;
            app->incomplete = 1;
        } else {
            status = 5;
        }
    }

    // The page may exist even though measuring it threw; then nothing is recorded, but the links
    // are still tried.
    if (app->page) {
        if (status == 0) {
            // MuPDF can swallow errors while interpreting a page and merely count them here, so a
            // run that throws nothing may still have failed in part. Both passes share the cookie.
            fz_cookie cookie;
            std::memset(&cookie, 0, sizeof(cookie));
            fz_try(ctx)
            {
                record_list(ctx, app, &app->page_list, false, &cookie);
                record_list(ctx, app, &app->annotations_list, true, &cookie);
            }
            fz_catch(ctx)
            {
                if (fz_caught(ctx) == FZ_ERROR_TRYLATER) {
                    status = 3;
                    app->incomplete = 1;
                } else {
                    status = 5;
                }
            }
            // Missing data outranks errors: a cookie with incomplete set and 2 errors gives 3, not
            // 6, because the errors may come from the part not there yet.
            if (status == 0 && cookie.incomplete) {
                status = 3;
                app->incomplete = 1;
            } else if (status == 0 && cookie.errors) {
                status = 6;
            }
        }

        fz_try(ctx)
        {
            app->page_links = fz_load_links(ctx, app->page);
        }
        fz_catch(ctx)
        {
            // A try-later here replaces even an earlier 5 or 6, while any other link error leaves
            // an earlier status alone.
            if (fz_caught(ctx) == FZ_ERROR_TRYLATER) {
                status = 3;
                app->incomplete = 1;
            } else if (status == 0) {
                status = 5;
            }
        }
    }

    if (status == 5 || status == 6)
        app->errored = 1;
    return status;
}

int pdfapp_render_currentpage(pdfapp_t* app)
{
    fz_context* ctx = app->ctx;
    const int loaded = pdfapp_loadpage(app);
    // Status 6 also stops here, before the old image is dropped, so callers must go by the status
    // and not by a non-null image.
    if (loaded != 0)
        return loaded;

    // Page units are 1/72 inch: at 144 dpi the zoom is 2, and a 612 by 792 page becomes 1224 by
    // 1584 pixels.
    const float zoom = app->resolution / 72.0f;
    const fz_matrix ctm = fz_pre_rotate(fz_scale(zoom, zoom), 0);
    const fz_rect bounds = fz_transform_rect(app->page_bbox, ctm);
    const fz_irect box = fz_round_rect(bounds);

    fz_drop_pixmap(ctx, app->image);
    app->image = nullptr;
    // A page names its own size; one that would need more pixels than the
    // preview allows is not drawn at all.
    if (!PreviewSizeAllowed(static_cast<long long>(box.x1) - box.x0, static_cast<long long>(box.y1) - box.y0)) {
        app->errored = 1;
        return 5;
    }

    volatile int status = 0;
    fz_device* volatile dev = nullptr;
    fz_var(dev);
    fz_cookie cookie;
    std::memset(&cookie, 0, sizeof(cookie));
    fz_try(ctx)
    {
        fz_colorspace* colorspace = app->grayscale ? fz_device_gray(ctx) : app->colorspace;
        app->image = fz_new_pixmap_with_bbox(ctx, colorspace, box, nullptr, 1);
        // Filling every component with 255 gives white and full alpha at once.
        fz_clear_pixmap_with_value(ctx, app->image, 255);
        if (app->page_list) {
            dev = fz_new_draw_device(ctx, fz_identity, app->image);
            fz_run_display_list(ctx, app->page_list, dev, ctm, bounds, &cookie);
            // Replayed second so that annotations and form fields lie on top of the contents.
            if (app->annotations_list)
                fz_run_display_list(ctx, app->annotations_list, dev, ctm, bounds, &cookie);
            fz_close_device(ctx, dev);
        }
        // Inverting waits until the device is closed, when all drawing has reached the pixmap; the
        // background turns black too.
        if (app->invert)
            fz_invert_pixmap(ctx, app->image);
    }
    fz_always(ctx)
    {
        fz_drop_device(ctx, dev);
    }
    fz_catch(ctx)
    {
        // A half-drawn picture is never left for the caller to show.
        fz_drop_pixmap(ctx, app->image);
        app->image = nullptr;
        app->errored = 1;
        status = 5;
    }
    // Errors counted while drawing keep status 0 and the image; only the flag tells of them.
    if (status == 0 && cookie.errors)
        app->errored = 1;
    return status;
}
