// Screens of the main window's preview pane: the real window on a folder of
// sample files, with one row current and its page shown (the card of an
// archive, text, an HTML page, a picture, a PDF page and the PDF password
// page).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QSplitter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include "ScreenRegistry.h"
#include "ScreensKit.h"
#include "app/ZqARC.h"
#include "browsing/ArchiveContentWidget.h"
#include "support/PdfFixtureWriter.h"
#include "support/ProgramReaders.h"
#include "support/ReadRightsEnforced.h"
#include "support/ZipFixtureWriter.h"

namespace
{
// The sample folder, written once for all the pane's screens.
QString Samples()
{
    static QTemporaryDir dir;
    static bool written = false;
    const QString root = dir.path() + QStringLiteral("/samples");
    if (written)
        return root;
    written = true;
    QDir().mkpath(root);
    QFile notes(root + QStringLiteral("/notes.txt"));
    if (notes.open(QIODevice::WriteOnly))
        notes.write("Shopping list\n\n- bread\n- milk\n- apples (green)\n\nCall the garage about the brakes.\n"
                    "Pick up the parcel before Friday.\n");
    QFile page(root + QStringLiteral("/page.html"));
    if (page.open(QIODevice::WriteOnly))
        page.write("<html><body style=\"font-family:sans-serif\"><h2>Release notes</h2>"
                   "<p>This version opens archives <b>faster</b> and shows a preview of "
                   "the current file.</p><ul><li>Text</li><li>Pictures</li><li>PDF pages</li></ul>"
                   "<p><a href=\"https://example.org/\">More on the web</a></p></body></html>");
    QImage picture(480, 320, QImage::Format_RGB32);
    picture.fill(QColor(90, 150, 210));
    {
        QPainter painter(&picture);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(250, 210, 70));
        painter.drawEllipse(QPoint(360, 90), 50, 50);
        painter.setBrush(QColor(70, 140, 70));
        painter.drawEllipse(QPoint(160, 380), 300, 160);
    }
    picture.save(root + QStringLiteral("/photo.png"));
    std::vector<PdfFixture::Page> pages = PdfFixture::Pages(3, 300, 400, {Qt::white});
    for (PdfFixture::Page& sheet : pages) {
        sheet.boxes.push_back({QRectF(24, 24, 252, 36), QColor(40, 90, 160)});
        for (int line = 0; line < 12; ++line)
            sheet.boxes.push_back({QRectF(24, 84 + 20 * line, line % 5 == 4 ? 150 : 252, 8), QColor(120, 120, 120)});
    }
    PdfFixture::Write(root + QStringLiteral("/report.pdf"), pages);
    PdfFixture::Write(root + QStringLiteral("/secret.pdf"), pages, QStringLiteral("pw"));
    // Another user's file that this user cannot read.
    QDir().mkpath(root + QStringLiteral("/shared"));
    QFile letter(root + QStringLiteral("/shared/letter.txt"));
    if (letter.open(QIODevice::WriteOnly))
        letter.write("Dear neighbour,\n");
    letter.close();
    QFile::setPermissions(letter.fileName(), QFileDevice::WriteOwner);
    CZipFixtureWriter::Write(root + QStringLiteral("/backup.zip"),
                             {CZipFixtureWriter::Entry("docs/"), CZipFixtureWriter::Entry("docs/a.txt", "a"),
                              CZipFixtureWriter::Entry("b.txt", "bb")});
    return root;
}

// The window on the samples (or on `inside`, a path below them) with `name`
// current, once its page is `page`.
QWidget* PaneWith(const char* name, const char* page, const char* inside = "")
{
    static const bool readers = ProgramReaders::Install();
    Q_UNUSED(readers);
    auto* window = new ZqARC(Samples() + QLatin1String(inside));
    window->resize(980, 560);
    Screens::WaitIdle(window);
    auto* splitter = window->findChild<QSplitter*>(QStringLiteral("previewSplitter"));
    if (splitter && splitter->sizes().value(1) < 1)
        QMetaObject::invokeMethod(window, "OnShowPreview", Qt::DirectConnection);
    if (splitter)
        splitter->setSizes({600, 340});
    QMetaObject::invokeMethod(window, "OnSplitterMoved", Qt::DirectConnection);
    auto* list = window->findChild<CArchiveContentWidget*>(QStringLiteral("ContextTable"));
    for (int row = 0; list && row < list->rowCount(); ++row) {
        if (list->item(row, 0) && list->item(row, 0)->text() == QLatin1String(name)) {
            list->setCurrentCell(row, 0);
            list->clearSelection();
            list->setRowSelect(row, 1, true);
        }
    }
    auto* pages = window->findChild<QStackedWidget*>(QStringLiteral("previewStackedWidget"));
    QElapsedTimer clock;
    clock.start();
    while (pages && pages->currentWidget()->objectName() != QLatin1String(page) && clock.elapsed() < 10000)
        QTest::qWait(20);
    // The web view draws after its load.
    QTest::qWait(300);
    return window;
}

// A file that cannot be read: its card with the system's reason. (As root
// too: the window's preview thread starts without root's right to read
// every file.)
const Screens::Registrar cardUnreadable("preview-card-unreadable", [] {
    const ReadRightsEnforced asAUser;
    return PaneWith("letter.txt", "previewPageOutArc", "/shared");
});

const Screens::Registrar cardArchive("preview-card-archive", [] { return PaneWith("backup.zip", "previewPageOutArc"); });
// The smallest window the form allows, on a text and on a card.
QWidget* Smallest(const char* name, const char* page)
{
    auto* window = static_cast<ZqARC*>(PaneWith(name, page));
    window->resize(window->minimumSize());
    QTest::qWait(100);
    return window;
}
const Screens::Registrar smallestText("preview-smallest-text", [] { return Smallest("notes.txt", "previewPageText"); });
const Screens::Registrar smallestCard("preview-smallest-card", [] { return Smallest("backup.zip", "previewPageOutArc"); });
// The card in the narrowest pane the splitter allows, in a window of the
// height the program opens with on a 1024-pixel desktop.
const Screens::Registrar narrowestCard("preview-card-narrowest", [] {
    QWidget* window = PaneWith("backup.zip", "previewPageOutArc");
    window->resize(980, 716);
    if (auto* splitter = window->findChild<QSplitter*>(QStringLiteral("previewSplitter")))
        splitter->setSizes({2000, 1});
    QTest::qWait(100);
    return window;
});

// A folder inside an archive.
const Screens::Registrar cardFolder("preview-card-folder",
                                    [] { return PaneWith("docs", "previewPageOutArc", "/backup.zip"); });
const Screens::Registrar text("preview-text", [] { return PaneWith("notes.txt", "previewPageText"); });
const Screens::Registrar html("preview-html", [] { return PaneWith("page.html", "previewPageHtml"); });
const Screens::Registrar image("preview-image", [] { return PaneWith("photo.png", "previewPageImage"); });
const Screens::Registrar pdf("preview-pdf", [] { return PaneWith("report.pdf", "previewPageImage"); });
const Screens::Registrar pdfPassword("preview-pdf-password",
                                     [] { return PaneWith("secret.pdf", "previewPageAskPassword"); });
} // namespace
