#pragma once
// Writes small PDF documents for the preview tests and screens through
// MuPDF's own PDF writer: pages of a given size in points, each filled with
// one colour and optionally carrying coloured boxes, optionally protected with
// a user password (AES-256).
//
// Contract: any one thread at a time; blocks while writing. Returns false when
// the file cannot be written. Linked only into the programs that take the
// zqpdffixture library (tests/preview, the screens).
#include <QColor>
#include <QRectF>
#include <QString>

#include <utility>
#include <vector>

namespace PdfFixture
{
struct Page
{
    double width = 200;
    double height = 100;
    QColor fill = Qt::white;
    // Boxes drawn over the fill, in points from the page's top left corner.
    std::vector<std::pair<QRectF, QColor>> boxes;
};

// `password` empty: an unprotected document. Passwords hold no comma.
bool Write(const QString& path, const std::vector<Page>& pages, const QString& password = QString());

// `count` pages of one size, page i filled with colours[i % colours.size()].
std::vector<Page> Pages(int count, double width, double height, const std::vector<QColor>& colours);
} // namespace PdfFixture
