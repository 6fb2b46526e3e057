#pragma once
// Renders one page of a PDF document into a QPixmap for the preview.
//
// Contract: one thread at a time uses a renderer (each has its own MuPDF
// context, so renderers need no shared lock); every call blocks while the
// document is read or drawn. Order: construct, open, then any number of
// pagesCount / setDpi / renderPage, then close (the destructor closes).
// Failures return false and leave lastError():
//   0 none, 1 a password is needed and none was given, 2 wrong password,
//   3 the file cannot be opened or is not a PDF, 4 no MuPDF context, or the
//   page cannot be loaded, has errors or exceeds the preview size bound,
//   5 the document or page is incomplete.
// close() resets lastError() to 0. A failed renderPage leaves the target
// pixmap unchanged.
#include "preview/PdfApp.h"

#include <QObject>
#include <QPixmap>
#include <QString>

class QPdfRender : public QObject
{
    Q_OBJECT

public:
    explicit QPdfRender(QObject* parent = nullptr);
    ~QPdfRender() override;

    // Opens `path` (closing what was open); an empty password counts as none,
    // and a document without protection ignores the password.
    bool open(const QString& path, const QString& password);
    void close();
    int pagesCount() const;
    // Resolution of the next drawing, 54 to 300 dpi (others are clamped).
    void setDpi(int newDpi);
    // Draws `page` (zero-based) unless it is already drawn at this resolution.
    bool renderPage(QPixmap& pixmap, int page);
    bool gotoPage(int page);
    bool renderPageToQt(QPixmap& pixmap);
    bool renderPageIfNeed();
    bool copyRenderedPageToQt(QPixmap& pixmap);
    int lastError() const;
    // Turns a glue status into lastError(); 0 and unknown statuses keep it.
    void setLastErrorByMuPdfError(int status);

private:
    bool rendered = false;
    bool pdfFileIsOpened = false;
    int lastErrorCode = 0;
    pdfapp_t mupdfApp;
    fz_context* mupdfContext = nullptr;
};
