#pragma once
// The viewer glue over MuPDF: a record that holds one open PDF document with
// its current page, and the calls that open the document and load and draw
// that page. Every MuPDF call of the PDF preview happens here.
//
// Contract: plain functions over a caller-owned record. The record's context
// belongs to one thread at a time (one context per record, created without
// locks), and that thread makes every call; the calls block while MuPDF reads
// and draws. MuPDF errors never leave these functions; pdfapp_open,
// pdfapp_loadpage and pdfapp_render_currentpage return a status:
//   0 done, 1 a password is needed and none was given, 2 the password does not
//   match, 3 the file is incomplete (try later), 4 the document cannot be
//   opened or is not a PDF, 5 the page cannot be loaded or drawn (also a page
//   whose pixel box exceeds the preview size bound; nothing is allocated for
//   it), 6 the page was loaded with errors.
// Document scripts are never enabled.
#include <mupdf/fitz.h>

struct pdfapp_t
{
    fz_document* doc;
    fz_outline* outline;     // loaded at open, not used further
    int outline_deferred;    // the outline could not be loaded yet (incomplete file)
    int pagecount;
    int resolution;          // dpi, kept within 54..300
    fz_pixmap* image;        // the drawn page: RGB with alpha, opaque white background
    int grayscale;
    int invert;
    fz_colorspace* colorspace;
    int pageno;              // zero-based page to draw
    fz_page* page;
    fz_rect page_bbox;       // 0, 0, 100, 100 before a page is loaded
    fz_display_list* page_list;
    fz_display_list* annotations_list;
    fz_link* page_links;     // loaded, not used further
    int errored;
    int incomplete;
    fz_context* ctx;
};

// Zero-fills the record and sets the context, 72 dpi and device RGB.
void pdfapp_init(fz_context* ctx, pdfapp_t* app);
// Opens `filename`; `password` may be null or empty (no password).
int pdfapp_open(pdfapp_t* app, const char* filename, const char* password);
// Releases everything the record holds, also what a failed open left behind.
void pdfapp_close(pdfapp_t* app);
// Sets the page number for the next load.
void pdfapp_gotopage(pdfapp_t* app, int pageno);
// Loads the current page's contents, annotations and links.
int pdfapp_loadpage(pdfapp_t* app);
// Loads the current page and draws it at the record's resolution into `image`.
int pdfapp_render_currentpage(pdfapp_t* app);
