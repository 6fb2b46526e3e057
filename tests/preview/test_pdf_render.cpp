// The PDF page renderer on documents the tests write: passwords, files that
// are not PDFs, colours, drawing only when needed, and the page size bound.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "preview/PreviewLimits.h"
#include "preview/QPdfRender.h"
#include "support/PdfFixtureWriter.h"
#include "support/TestFiles.h"

namespace
{
class PdfRenderTest : public ::testing::Test
{
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }

    QString Pdf(const QString& name, const std::vector<PdfFixture::Page>& pages, const QString& password = QString())
    {
        const QString path = Path(name);
        EXPECT_TRUE(PdfFixture::Write(path, pages, password)) << name.toStdString();
        return path;
    }

    QString RedPdf(const QString& name = QStringLiteral("red.pdf"), const QString& password = QString())
    {
        return Pdf(name, PdfFixture::Pages(1, 200, 100, {Qt::red}), password);
    }

    QTemporaryDir dir;
};

QColor Centre(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

TEST_F(PdfRenderTest, ProtectedDocumentAsksForTheRightPassword)
{
    const QString path = RedPdf(QStringLiteral("locked.pdf"), QStringLiteral("secret"));
    const struct
    {
        const char* password;
        bool opens;
        int error;
    } cases[] = {
        {"", false, 1},
        {"wrong", false, 2},
        {"Secret", false, 2},
        {"secret", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password);
        QPdfRender render;
        EXPECT_EQ(render.open(path, QString::fromUtf8(c.password)), c.opens);
        EXPECT_EQ(render.lastError(), c.error);
        EXPECT_EQ(render.pagesCount(), c.opens ? 1 : 0);
    }
}

// A wrong try leaves MuPDF's document unable to decrypt even with the right
// password afterwards; the renderer starts each open afresh.
TEST_F(PdfRenderTest, RightPasswordAfterAWrongOneShowsThePage)
{
    const QString path = RedPdf(QStringLiteral("locked.pdf"), QStringLiteral("secret"));
    QPdfRender render;
    EXPECT_FALSE(render.open(path, QStringLiteral("wrong")));
    EXPECT_EQ(render.lastError(), 2);
    ASSERT_TRUE(render.open(path, QStringLiteral("secret")));
    render.setDpi(72);
    QPixmap page;
    ASSERT_TRUE(render.renderPage(page, 0));
    EXPECT_EQ(Centre(page), QColor(Qt::red));
}

TEST_F(PdfRenderTest, UnprotectedDocumentIgnoresAPassword)
{
    QPdfRender render;
    EXPECT_TRUE(render.open(RedPdf(), QStringLiteral("anything")));
    EXPECT_EQ(render.lastError(), 0);
    EXPECT_EQ(render.pagesCount(), 1);
}

TEST_F(PdfRenderTest, FilesThatAreNotPdfDocumentsGiveCode3)
{
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(Path(QStringLiteral("picture.png"))));
    // MuPDF would open the picture as a one-page document of its own.
    ASSERT_TRUE(QFile::copy(Path(QStringLiteral("picture.png")), Path(QStringLiteral("picture.pdf"))));
    TestFiles::Write(Path(QStringLiteral("text.pdf")), "just some words, no document\n");
    TestFiles::Write(Path(QStringLiteral("empty.pdf")), QByteArray());
    QByteArray cut = TestFiles::Read(RedPdf());
    cut.truncate(12);
    TestFiles::Write(Path(QStringLiteral("cut.pdf")), cut);

    for (const char* name : {"picture.png", "picture.pdf", "text.pdf", "empty.pdf", "cut.pdf", "missing.pdf"}) {
        SCOPED_TRACE(name);
        QPdfRender render;
        EXPECT_FALSE(render.open(Path(QLatin1String(name)), QString()));
        EXPECT_EQ(render.lastError(), 3);
        EXPECT_EQ(render.pagesCount(), 0);
        QPixmap untouched;
        EXPECT_FALSE(render.renderPage(untouched, 0));
    }
}

// MuPDF's samples are R, G, B, A bytes; handed to Qt in the wrong order, red
// turns blue.
TEST_F(PdfRenderTest, PagesKeepTheirColoursAndScaleWithTheResolution)
{
    const std::vector<QColor> colours = {Qt::red, Qt::blue, QColor(200, 120, 40)};
    const QString path = Pdf(QStringLiteral("colours.pdf"), PdfFixture::Pages(3, 200, 100, colours));
    QPdfRender render;
    ASSERT_TRUE(render.open(path, QString()));
    ASSERT_EQ(render.pagesCount(), 3);
    render.setDpi(90);
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        QPixmap pixmap;
        ASSERT_TRUE(render.renderPage(pixmap, page));
        EXPECT_EQ(pixmap.size(), QSize(250, 125)); // 90 dpi: 1.25 pixels a point
        EXPECT_EQ(Centre(pixmap), colours[size_t(page)]);
    }
    QPixmap pixmap;
    render.setDpi(144);
    ASSERT_TRUE(render.renderPage(pixmap, 0));
    EXPECT_EQ(pixmap.size(), QSize(400, 200));
}

// The second request for the same page at the same resolution draws nothing:
// after the file is spoilt in place the page still comes back red, while a
// new resolution has to draw again and no longer can.
TEST_F(PdfRenderTest, SamePageAtTheSameResolutionIsDrawnOnce)
{
    const QString path = RedPdf();
    QPdfRender render;
    ASSERT_TRUE(render.open(path, QString()));
    render.setDpi(72);
    QPixmap first;
    ASSERT_TRUE(render.renderPage(first, 0));
    ASSERT_EQ(Centre(first), QColor(Qt::red));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray zeros(int(file.size()), '\0');
    ASSERT_EQ(file.write(zeros), zeros.size());
    file.close();

    QPixmap again;
    ASSERT_TRUE(render.renderPage(again, 0));
    EXPECT_EQ(Centre(again), QColor(Qt::red));

    render.setDpi(73);
    QPixmap redrawn;
    const bool drawn = render.renderPage(redrawn, 0);
    EXPECT_TRUE(!drawn || Centre(redrawn) != QColor(Qt::red));
}

TEST_F(PdfRenderTest, CloseClearsTheLastError)
{
    const QString path = RedPdf(QStringLiteral("locked.pdf"), QStringLiteral("secret"));
    QPdfRender render;
    ASSERT_FALSE(render.open(path, QStringLiteral("wrong")));
    ASSERT_EQ(render.lastError(), 2);
    render.close();
    EXPECT_EQ(render.lastError(), 0);
    EXPECT_EQ(render.pagesCount(), 0);
    QPixmap pixmap;
    EXPECT_FALSE(render.renderPage(pixmap, 0));
}

TEST_F(PdfRenderTest, PageRangeIsChecked)
{
    QPdfRender render;
    ASSERT_TRUE(render.open(Pdf(QStringLiteral("two.pdf"), PdfFixture::Pages(2, 100, 100, {Qt::red})), QString()));
    EXPECT_TRUE(render.gotoPage(1));
    EXPECT_FALSE(render.gotoPage(2));
    EXPECT_FALSE(render.gotoPage(-1));
}

// A page names its own size: the largest a PDF allows (14400 points square)
// would need 18000 x 18000 pixels at 90 dpi. It is refused with code 4 and
// the target keeps what it held; a page within the bound still draws.
TEST_F(PdfRenderTest, PageAboveTheSizeBoundIsNotDrawn)
{
    std::vector<PdfFixture::Page> pages = PdfFixture::Pages(1, 14400, 14400, {Qt::red});
    PdfFixture::Page fits;
    fits.width = 6000; // 7500 x 750 pixels at 90 dpi
    fits.height = 600;
    fits.fill = Qt::blue;
    pages.push_back(fits);
    QPdfRender render;
    ASSERT_TRUE(render.open(Pdf(QStringLiteral("huge.pdf"), pages), QString()));
    render.setDpi(90);

    QPixmap target(10, 10);
    target.fill(Qt::green);
    EXPECT_FALSE(render.renderPage(target, 0));
    EXPECT_EQ(render.lastError(), 4);
    EXPECT_EQ(target.size(), QSize(10, 10));

    ASSERT_TRUE(render.renderPage(target, 1));
    EXPECT_EQ(target.size(), QSize(7500, 750));
    EXPECT_EQ(Centre(target), QColor(Qt::blue));
}

// A PDF put together object by object, with a correct cross-reference table.
QByteArray HandMadePdf(const QList<QByteArray>& objects)
{
    QByteArray pdf("%PDF-1.4\n");
    QList<int> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const int xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (int offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// The outline is never shown, so an outline that cannot be read (here its
// one entry is its own successor) does not keep the pages from opening.
TEST_F(PdfRenderTest, BrokenOutlineDoesNotStopTheDocument)
{
    const QByteArray content = "1 0 0 rg 0 0 200 100 re f";
    TestFiles::Write(Path(QStringLiteral("outline.pdf")),
                     HandMadePdf({"<< /Type /Catalog /Pages 2 0 R /Outlines 4 0 R >>",
                                  "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                  "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 6 0 R >>",
                                  "<< /Type /Outlines /First 5 0 R /Last 5 0 R /Count 1 >>",
                                  "<< /Title (Loop) /Parent 4 0 R /Next 5 0 R /Prev 5 0 R /Dest [3 0 R /Fit] >>",
                                  "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content +
                                      "\nendstream"}));
    QPdfRender render;
    ASSERT_TRUE(render.open(Path(QStringLiteral("outline.pdf")), QString())) << render.lastError();
    render.setDpi(72);
    QPixmap page;
    ASSERT_TRUE(render.renderPage(page, 0));
    EXPECT_EQ(Centre(page), QColor(Qt::red));
}

TEST(PreviewSizeBound, RefusesEmptyAndOversizedBoxes)
{
    EXPECT_TRUE(PreviewSizeAllowed(8192, 8192));
    EXPECT_TRUE(PreviewSizeAllowed(1, kMaxPreviewPixels));
    EXPECT_FALSE(PreviewSizeAllowed(8193, 8192));
    EXPECT_FALSE(PreviewSizeAllowed(100000, 100000));
    EXPECT_FALSE(PreviewSizeAllowed(0, 10));
    EXPECT_FALSE(PreviewSizeAllowed(10, -1));
}
} // namespace
