// The picture and PDF page view: fitting and natural size, the mouse wheel
// over a ten-page document, the caption, and pictures above the size bound.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <zlib.h>

#include "dialogs/ClickableLabel.h"
#include "preview/ScrollImage.h"
#include "support/PdfFixtureWriter.h"
#include "support/TestFiles.h"

namespace
{
// Puts the most significant byte first, the order PNG uses for its integers: 300, or 0x0000012C,
// becomes 00 00 01 2C on any host.
QByteArray BigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(value >> (24 - 8 * i));
    return bytes;
}

// The length field counts the data alone, while the checksum covers the type and the data
// together, so the two are joined before crc32 runs. An empty data array still gives a valid chunk
// of length 0, as IEND needs.
QByteArray PngChunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type) + data;
    return BigEndian32(quint32(data.size())) + typed +
           BigEndian32(quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))));
}

// A black-and-white PNG whose header says width x height; `rows` rows of
// white pixels follow (all of them for a file that decodes completely).
QByteArray MonoPng(quint32 width, quint32 height, quint32 rows)
{
    QByteArray header = BigEndian32(width) + BigEndian32(height);
    // The explicit length 5 is needed because the bytes contain zeros; without it the array would
    // end after the first byte.
    header += QByteArray("\x01\x00\x00\x00\x00", 5); // 1 bit, greyscale
    // Eight pixels share a byte, rounded up, and one more byte leads each row for its filter type.
    // A width of 300 gives 38 + 1 = 39 bytes.
    const int rowBytes = int((width + 7) / 8) + 1;
    QByteArray raw;
    // Filter type 0 leaves a row as it is, and bits set to 1 are white in 1-bit greyscale. With
    // fewer rows than the height, the pixel data ends early while the header keeps its claim.
    for (quint32 y = 0; y < rows; ++y)
        raw += QByteArray(1, '\0') + QByteArray(rowBytes - 1, char(0xff));
    // This is only the worst-case size. compress() overwrites packedSize with the length it really
    // used, and the array is cut to that below; otherwise stray zeros would end up in the IDAT
    // chunk.
    uLongf packedSize = compressBound(uLong(raw.size()));
    QByteArray packed(int(packedSize), '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.constData()),
             uLong(raw.size()));
    packed.resize(int(packedSize));
    return QByteArray("\x89PNG\r\n\x1a\n") + PngChunk("IHDR", header) + PngChunk("IDAT", packed) +
           PngChunk("IEND", QByteArray());
}

class ScrollImageTest : public ::testing::Test
{
protected:
    // Gives every test a shown view of 400 x 400 pixels, the area against which the fitted sizes
    // are worked out. A failed assertion here keeps the test body from running, so tests may use
    // label without checking it.
    void SetUp() override
    {
        // A frame would take its width from the viewport, and a fitted picture would come out
        // smaller than the expected 400 pixels.
        view.setFrameShape(QFrame::NoFrame);
        view.setWidgetResizable(true);
        view.setWidget(new QWidget);
        view.resize(400, 400);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        label = view.findChild<CClickableLabel*>();
        ASSERT_NE(label, nullptr);
    }

    // Saves a picture of one flat colour, so that a single pixel is enough to recognise it later,
    // even after scaling. The check is EXPECT because ASSERT can't be used in a function that
    // returns a value.
    QString Picture(const QString& name, int width, int height, const QColor& colour = Qt::darkCyan)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // A ten-page report, page i in colour i.
    QString Report()
    {
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        EXPECT_TRUE(PdfFixture::Write(path, PdfFixture::Pages(10, 160, 120, PageColours())));
        return path;
    }

    // Each page gets its own colour, so the colour on screen tells which page is drawn: page 0 is
    // (0, 255, 100), page 4 is (80, 175, 100) and page 9 is (180, 75, 100).
    static std::vector<QColor> PageColours()
    {
        std::vector<QColor> colours;
        for (int i = 0; i < 10; ++i)
            colours.push_back(QColor(20 * i, 255 - 20 * i, 100));
        return colours;
    }

    QSize Shown() const { return label->pixmap(Qt::ReturnByValue).size(); }

    // Reads the centre pixel, away from any edge that scaling could blend. With no pixmap it
    // returns an invalid colour, which equals none of the expected ones.
    QColor ShownColour() const
    {
        if (label->pixmap(Qt::ReturnByValue).isNull())
            return QColor();
        const QImage image = label->pixmap(Qt::ReturnByValue).toImage();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    }

    // Delivers the event to the viewport synchronously, so the effects can be checked as soon as
    // this returns. The delta is in angle units, 120 for one notch of an ordinary wheel; the pixel
    // delta stays empty.
    void Wheel(int delta)
    {
        QWheelEvent event(QPointF(200, 200), view.mapToGlobal(QPoint(200, 200)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &event);
    }

    // Declared before the view and so destroyed after it: the files outlast the view that loaded
    // them.
    QTemporaryDir dir;
    CScrollImage view;
    // Belongs to the view's widget tree; the fixture only borrows it.
    CClickableLabel* label = nullptr;
    QLabel caption;
};

// 4000 x 3000 is scaled by 400 / 4000 to 400 x 300. Each click switches between that and the
// natural size, and each switch emits the signal of the mode entered and not the other.
TEST_F(ScrollImageTest, BigPictureFitsTheViewAndAClickTogglesNaturalSize)
{
    QSignalSpy big(&view, &CScrollImage::bigImageModeSig);
    QSignalSpy small(&view, &CScrollImage::smallImageModeSig);
    view.loadImage(Picture(QStringLiteral("big.png"), 4000, 3000));
    EXPECT_EQ(Shown(), QSize(400, 300));
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    // Taken after loading, so the later counts hold whether or not loading itself emits the
    // signal.
    const int smallBefore = small.count();

    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(Shown(), QSize(4000, 3000));
    EXPECT_EQ(big.count(), 1);
    EXPECT_EQ(small.count(), smallBefore);

    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(Shown(), QSize(400, 300));
    EXPECT_EQ(big.count(), 1);
    EXPECT_EQ(small.count(), smallBefore + 1);

    // A tall picture is bounded by the height.
    view.loadImage(Picture(QStringLiteral("tall.png"), 300, 1200));
    // The height decides here: 1200 / 400 is 3, and 300 / 3 gives a width of 100.
    EXPECT_EQ(Shown(), QSize(100, 400));
}

// A picture smaller than the view is not enlarged, so there is no second size to switch to: the
// cursor stays an arrow and a click emits no big-image signal.
TEST_F(ScrollImageTest, SmallPictureStaysAtNaturalSizeAndIgnoresClicks)
{
    QSignalSpy big(&view, &CScrollImage::bigImageModeSig);
    view.loadImage(Picture(QStringLiteral("small.png"), 200, 100));
    EXPECT_EQ(Shown(), QSize(200, 100));
    EXPECT_EQ(label->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(Shown(), QSize(200, 100));
    EXPECT_EQ(big.count(), 0);
}

TEST_F(ScrollImageTest, PdfCaptionNamesFileAndPage)
{
    caption.setText(QStringLiteral("report.pdf"));
    ASSERT_EQ(view.loadPDF(Report(), &caption, QString()), 0);
    EXPECT_TRUE(view.isPdfLoaded());
    EXPECT_EQ(caption.text(), QStringLiteral("report.pdf   [page 1 of 10]"));
    EXPECT_EQ(ShownColour(), PageColours()[0]);
    // At 72 points to the inch, 160 x 120 points become 160 * 90 / 72 = 200 by 120 * 90 / 72 = 150
    // pixels.
    EXPECT_EQ(Shown(), QSize(200, 150)); // 90 dpi
}

TEST_F(ScrollImageTest, WheelTurnsWholePagesOnly)
{
    caption.setText(QStringLiteral("report.pdf"));
    ASSERT_EQ(view.loadPDF(Report(), &caption, QString()), 0);
    QSignalSpy changed(&view, &CScrollImage::pageChanged);
    // Rolling toward the user (negative) goes forward, away goes back.
    const struct
    {
        // The steps build on one another from page index 0. A delta of 89 turns nothing but 90
        // turns a page, and -240 turns two, from 1 to 3. Remainders are not saved up: 60 and then
        // 89 make 149, yet the page stays at 1.
        int delta;
        int page;
    } steps[] = {{-120, 1}, {-60, 1}, {-120, 2}, {120, 1}, {60, 1}, {89, 1}, {-240, 3}, {-90, 4}, {120, 3}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.delta);
        // Each step then counts only its own signal. One is expected even where the page doesn't
        // change.
        changed.clear();
        Wheel(step.delta);
        EXPECT_EQ(caption.text(), QStringLiteral("report.pdf   [page %1 of 10]").arg(step.page + 1));
        EXPECT_EQ(ShownColour(), PageColours()[size_t(step.page)]);
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed.at(0).at(0).toInt(), step.page);
    }
}

TEST_F(ScrollImageTest, WheelStopsAtBothEndsAndStillReportsThePage)
{
    caption.setText(QStringLiteral("report.pdf"));
    ASSERT_EQ(view.loadPDF(Report(), &caption, QString()), 0);
    QSignalSpy changed(&view, &CScrollImage::pageChanged);
    // Already on the first page, so rolling back changes nothing but still emits index 0.
    Wheel(120);
    EXPECT_EQ(caption.text(), QStringLiteral("report.pdf   [page 1 of 10]"));
    view.setPage(9);
    EXPECT_EQ(caption.text(), QStringLiteral("report.pdf   [page 10 of 10]"));
    Wheel(-120);
    EXPECT_EQ(caption.text(), QStringLiteral("report.pdf   [page 10 of 10]"));
    EXPECT_EQ(ShownColour(), PageColours()[9]);
    ASSERT_EQ(changed.count(), 2); // setPage itself emits nothing
    EXPECT_EQ(changed.at(0).at(0).toInt(), 0);
    EXPECT_EQ(changed.at(1).at(0).toInt(), 9);
}

TEST_F(ScrollImageTest, SetPageIgnoresTheCurrentAndOutOfRangePages)
{
    caption.setText(QStringLiteral("report.pdf"));
    ASSERT_EQ(view.loadPDF(Report(), &caption, QString()), 0);
    // Works as a marker: a setPage call that turned the page would write the page caption over it.
    caption.setText(QStringLiteral("untouched"));
    // Indexes start at 0, so 0 is the current page and 10 is the first one past the end.
    for (int page : {0, 10, -1, 1000})
        view.setPage(page);
    EXPECT_EQ(caption.text(), QStringLiteral("untouched"));
    EXPECT_EQ(ShownColour(), PageColours()[0]);
    view.setPage(4);
    EXPECT_EQ(caption.text(), QStringLiteral("report.pdf   [page 5 of 10]"));
    EXPECT_EQ(ShownColour(), PageColours()[4]);
}

// The count is 0 before anything is loaded, 1 for a picture, and the number of pages for a
// document.
TEST_F(ScrollImageTest, PagesCountFollowsWhatIsLoaded)
{
    EXPECT_EQ(view.pagesCount(), 0);
    view.loadImage(Picture(QStringLiteral("small.png"), 200, 100));
    EXPECT_EQ(view.pagesCount(), 1);
    ASSERT_EQ(view.loadPDF(Report(), &caption, QString()), 0);
    EXPECT_EQ(view.pagesCount(), 10);
    view.close();
    EXPECT_FALSE(view.isPdfLoaded());
    EXPECT_EQ(view.pagesCount(), 1); // the last page stays on screen
}

TEST_F(ScrollImageTest, ProtectedOrUnreadablePdfKeepsThePreviousPicture)
{
    view.loadImage(Picture(QStringLiteral("small.png"), 200, 100, Qt::magenta));
    const QString locked = dir.filePath(QStringLiteral("locked.pdf"));
    ASSERT_TRUE(PdfFixture::Write(locked, PdfFixture::Pages(2, 160, 120, {Qt::red}), QStringLiteral("secret")));
    TestFiles::Write(dir.filePath(QStringLiteral("text.pdf")), "no document here\n");
    const struct
    {
        // The results tell the failures apart: 1 when a protected file gets an empty password, 2
        // for a wrong one, 3 for a file that is no PDF. All the cases share one view, so each also
        // shows that the failure before it left the picture alone.
        QString path;
        const char* password;
        int result;
    } cases[] = {
        {locked, "", 1},
        {locked, "wrong", 2},
        {dir.filePath(QStringLiteral("text.pdf")), "", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        caption.setText(QStringLiteral("caption"));
        EXPECT_EQ(view.loadPDF(c.path, &caption, QString::fromUtf8(c.password)), c.result);
        EXPECT_FALSE(view.isPdfLoaded());
        EXPECT_EQ(view.pagesCount(), 1);
        EXPECT_EQ(Shown(), QSize(200, 100));
        EXPECT_EQ(ShownColour(), QColor(Qt::magenta));
        EXPECT_EQ(caption.text(), QStringLiteral("caption"));
    }
    caption.setText(QStringLiteral("locked.pdf"));
    // The same file opens once the password is right, so the earlier refusals were due to the
    // password and left the view usable.
    ASSERT_EQ(view.loadPDF(locked, &caption, QStringLiteral("secret")), 0);
    EXPECT_EQ(ShownColour(), QColor(Qt::red));
    view.setPage(1);
    EXPECT_EQ(caption.text(), QStringLiteral("locked.pdf   [page 2 of 2]"));
}

// A picture's header names its size; one above the bound is refused before
// its pixels are decoded, whether or not the rest of the file would decode.
TEST_F(ScrollImageTest, PictureAboveTheSizeBoundIsRefused)
{
    view.loadImage(Picture(QStringLiteral("small.png"), 200, 100, Qt::magenta));
    const struct
    {
        // The first file holds one of its 100000 rows and could not decode fully anyway. The
        // second holds all 9000, so it is the size that must turn it away; at 1126 bytes a row
        // that is about 10 MB before packing. The third has no picture header at all.
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"claims.png", MonoPng(100000, 100000, 1)},
        {"decodes.png", MonoPng(9000, 9000, 9000)},
        {"not-a-picture.png", QByteArray("plain text")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QLatin1String(c.name));
        TestFiles::Write(path, c.bytes);
        view.loadImage(path);
        EXPECT_EQ(view.pagesCount(), 1);
        EXPECT_EQ(Shown(), QSize(200, 100));
        EXPECT_EQ(ShownColour(), QColor(Qt::magenta));
    }
    // The same kind of file within the bound is shown.
    TestFiles::Write(dir.filePath(QStringLiteral("fits.png")), MonoPng(300, 200, 200));
    // Shows that the hand-made PNGs are well formed, so the refusal of the 9000 x 9000 one is not
    // down to a broken file.
    view.loadImage(dir.filePath(QStringLiteral("fits.png")));
    EXPECT_EQ(Shown(), QSize(300, 200));
    EXPECT_EQ(ShownColour(), QColor(Qt::white));
}
} // namespace
