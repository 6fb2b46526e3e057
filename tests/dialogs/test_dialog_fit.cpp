// Dialogs that show a very long file name stay within the available area of
// the screen with all their buttons, and the break points that let a label
// wrap such a name keep rich text and ordinary texts intact.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>

#include "app/ZqResources.h"
#include "dialogs/DialogFit.h"
#include "dialogs/ErrorHandlerDlg.h"
#include "dialogs/FileReplaceDlg.h"
#include "dialogs/ItemExistsDlg.h"
#include "dialogs/ZqMessageBox.h"
#include "operations/BaseProgressDlg.h"

namespace {

// A zero-width space takes up no room but lets a line wrap at it, so label text has to be compared
// with it stripped or expected in place.
const QChar kBreak(0x200B);

// The name is one run of 300 equal letters with no space in it, so wrapping at words alone can't
// narrow it; the path comes to 21 + 300 + 3 = 324 characters.
QString LongPath()
{
    return QStringLiteral("/home/user/Downloads/") + QString(300, QLatin1Char('n')) + QStringLiteral(".zq");
}

// The resources are set up before each test, ahead of the first dialog it builds.
class DialogFit : public ::testing::Test
{
protected:
    void SetUp() override { InitZqResources(); }
};

TEST_F(DialogFit, DialogsWithALongNameFitTheScreenWithTheirButtons)
{
    // The available geometry leaves out what the desktop reserves for itself, such as panels, so
    // it can be smaller than the screen.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const struct
    {
        const char* name;
        // Each row holds a factory instead of a dialog, so a dialog is built only when its turn
        // comes, under its own trace name, and just one exists at a time.
        std::function<QDialog*()> make;
    } rows[] = {
        {"error dialog", [] { return new CErrorHandlerDlg("Error!", "Can't read file " + LongPath(), nullptr, false, false); }},
        {"error dialog html", [] { return new CErrorHandlerDlg("Error!", "<b>" + LongPath() + "</b>", nullptr, false, true); }},
        {"message box", [] {
             return new CZqMessageBox(nullptr, "Extraction error", "Error extracting " + LongPath(),
                                      CZqMessageBox::IgnoreAll | QMessageBox::Ignore | QMessageBox::Abort,
                                      QMessageBox::Abort);
         }},
        {"item exists", [] { return new CItemExistsDlg(LongPath(), 0, nullptr); }},
        {"file replace", [] {
             CAskFileInfo file;
             file.name = QString(300, QLatin1Char('n')) + ".txt";
             file.directory = "/home/user/Downloads";
             // Both sides of the question get this same record, so the long name has to fit twice
             // in one dialog.
             file.exists = true;
             return new CFileReplaceDlg(file, file, nullptr, OWM_REPLACE | OWM_SKIP | OWM_RENAME);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<QDialog> dialog(row.make());
        // Showing the dialog without running it modally settles the layout, so the sizes read
        // below are real and no event loop blocks the test.
        dialog->show();
        EXPECT_LE(dialog->frameGeometry().width(), area.width());
        EXPECT_LE(dialog->height(), area.height());
        // Every wrapped text is shown whole.
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (label->isVisible() && label->wordWrap()) {
                // A label squeezed by its layout would be lower than the height its text needs at
                // the width it got, and would cut off the last lines.
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->objectName().toStdString();
            }
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (!button->isVisible())
                continue;
            // A button's own position is relative to its direct parent, which may be a nested
            // widget, so its corner is mapped to the dialog before the two rectangles are
            // compared.
            const QRect inDialog(button->mapTo(dialog.get(), QPoint(0, 0)), button->size());
            EXPECT_TRUE(dialog->rect().contains(inDialog)) << button->text().toStdString();
        }
    }
}

// Pins down where BreakableText puts its break points: after every 40 characters of an unbroken
// run, counted anew after a space or a tag.
TEST_F(DialogFit, BreakPointsOnlyInLongRunsOutsideTagsAndEntities)
{
    // With 100 letters the run is split into 40, 40 and 20, while a run of 39 between spaces stays
    // as it was.
    const QString run(100, QLatin1Char('a'));
    const struct
    {
        // In the link row the 100 letters inside href get no break, as one there would change the
        // address; the 45 visible ones split into 40 and 5. In the last row 38 letters precede
        // "&amp;", so the fortieth character falls inside the entity and the break waits until
        // after its semicolon.
        QString text;
        QString expected;
    } rows[] = {
        {"Can't read file /tmp/a.zq", "Can't read file /tmp/a.zq"},
        {run, run.left(40) + kBreak + run.mid(40, 40) + kBreak + run.mid(80)},
        {"x " + run.left(39) + " y", "x " + run.left(39) + " y"},
        {"<a href=\"" + run + "\">" + run.left(45) + "</a>",
         "<a href=\"" + run + "\">" + run.left(40) + kBreak + run.mid(40, 5) + "</a>"},
        {"<b>" + run.left(38) + "&amp;b</b>", "<b>" + run.left(38) + "&amp;" + kBreak + "b</b>"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(BreakableText(row.text), row.expected) << row.text.toStdString();
}

// A path as deep as an archive may hold: 16,000 characters and more,
// with a start and an end that can be told from its middle.
QString DeepPath()
{
    // The length is 14 + 2 * 8000 + 15 = 16,029 characters.
    return QStringLiteral("start-of-name/") + QStringLiteral("d/").repeated(8000) + QStringLiteral("end-of-name.txt");
}

// What the visible labels of `dialog` say, without the break points.
QString ShownTexts(const QDialog& dialog)
{
    // Each label ends with a newline, so a searched piece can't match across two labels.
    QString shown;
    // Labels count as visible only once their dialog is shown, so this has to be called after
    // show().
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->isVisible())
            shown += label->text().remove(kBreak) + QLatin1Char('\n');
    return shown;
}

// Unlike the 324-character path above, this one is too long to show whole even when wrapped, so
// the dialogs have to shorten it and still offer the full text to the clipboard.
TEST_F(DialogFit, BoxesNamingADeepPathStayOnAScreenAndShowItsStartAndEnd)
{
    // A fixed size keeps the size hint checks equally strict when the tests run on a larger
    // screen.
    const QSize smallScreen(1024, 768);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QString path = DeepPath();
    ASSERT_GT(path.size(), 16000);
    const struct
    {
        const char* name;
        std::function<QDialog*()> make;
        QString whole; // what Ctrl+C copies; empty: the box cuts the name by itself
    } rows[] = {
        {"skip question", [&] {
             CAskFileInfo item;
             item.directory = QStringLiteral("/tmp/out");
             item.name = path;
             item.reason = QStringLiteral("File name too long");
             // The expected copy shows how the question is put together: directory, slash and name
             // on the first line, the reason on the second.
             return new CZqMessageBox(nullptr, QStringLiteral("Extraction error"), USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg::SkipQuestionText(item),
                                      CZqMessageBox::IgnoreAll | QMessageBox::Ignore | QMessageBox::Abort,
                                      QMessageBox::Abort);
         }, QStringLiteral("Error extracting /tmp/out/") + path + QStringLiteral("\nFile name too long")},
        {"message box", [&] {
             return new CZqMessageBox(nullptr, QStringLiteral("Extraction error"), "Error extracting " + path,
                                      QMessageBox::Ok, QMessageBox::Ok);
         }, "Error extracting " + path},
        {"error dialog", [&] { return new CErrorHandlerDlg("Error!", "Can't read file " + path, nullptr, false, false); },
         "Can't read file " + path},
        // Error texts name files: what looks like markup in them is shown,
        // and copied, as it is.
        {"error dialog html", [&] { return new CErrorHandlerDlg("Error!", "<b>" + path + "</b>", nullptr, false, true); },
         "<b>" + path + "</b>"},
        {"item exists", [&] { return new CItemExistsDlg(path, 0, nullptr); }, QString()},
        {"file replace", [&] {
             CAskFileInfo file;
             file.name = path;
             file.directory = "/tmp/out";
             file.exists = true;
             return new CFileReplaceDlg(file, file, nullptr, OWM_REPLACE | OWM_SKIP | OWM_RENAME);
         }, QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<QDialog> dialog(row.make());
        // The hints are read before show(), as they tell what the layout asks for and not what the
        // window was given.
        EXPECT_LE(dialog->sizeHint().width(), smallScreen.width());
        EXPECT_LE(dialog->sizeHint().height(), smallScreen.height());
        // A window can't normally be made lower than its layout's minimum, so this too has to fit
        // the small screen.
        EXPECT_LE(dialog->minimumSizeHint().height(), smallScreen.height());
        dialog->show();
        EXPECT_LE(dialog->frameGeometry().width(), area.width());
        EXPECT_LE(dialog->height(), area.height());
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (!button->isVisible())
                continue;
            const QRect inDialog(button->mapTo(dialog.get(), QPoint(0, 0)), button->size());
            EXPECT_TRUE(dialog->rect().contains(inDialog)) << button->text().toStdString();
        }
        const QString shown = ShownTexts(*dialog);
        // Both ends are searched with some of the "d/" parts next to them, which proves that the
        // cut lies in the middle of the path.
        EXPECT_TRUE(shown.contains(QLatin1String("start-of-name/d/d/"))) << shown.left(200).toStdString();
        EXPECT_TRUE(shown.contains(QLatin1String("d/d/end-of-name.txt"))) << shown.right(200).toStdString();
        if (row.whole.isEmpty())
            continue;
        // Left out in the box, the whole name is still there to be copied.
        EXPECT_TRUE(shown.contains(QChar(0x2026)));
        // Clearing first means that text found afterwards was put there by this key press and not
        // by an earlier row.
        QApplication::clipboard()->clear();
        // Qt matches a window's shortcuts only while that window is active, so activation has to
        // come before the key press.
        QApplication::setActiveWindow(dialog.get());
        QTest::keyClick(dialog.get(), Qt::Key_C, Qt::ControlModifier);
        // The copy has to equal the full text exactly, so neither an ellipsis nor a break point
        // may get into it.
        EXPECT_EQ(QApplication::clipboard()->text(), row.whole);
    }
}

// Checks BoundedText by itself: a line over kLongLine characters keeps half of the limit at each
// end, with one ellipsis for everything between.
TEST_F(DialogFit, LongLinesKeepTheirStartAndEndAndRichTextStaysWhole)
{
    // Start, middle and end use different letters, so a mismatch shows which part was cut wrongly;
    // start and end together are exactly the limit and must come back unchanged.
    const QString head(kLongLine / 2, QLatin1Char('h'));
    const QString tail(kLongLine / 2, QLatin1Char('t'));
    const QString middle(1000, QLatin1Char('m'));
    const QChar ellipsis(0x2026);
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units
    const struct
    {
        const char* name;
        // In the pair row one UTF-16 unit is left in each half where the face needs two, so the
        // face is dropped whole. In the entity row two characters are left where "&amp;" needs
        // five, so it goes as well. The "<b>" tags use up none of the limit, and a newline starts
        // a new count.
        QString text;
        QString expected;
    } rows[] = {
        {"short", "Error extracting /tmp/a.txt", "Error extracting /tmp/a.txt"},
        {"exactly the limit", head + tail, head + tail},
        {"long", head + middle + tail, head + ellipsis + tail},
        {"each line on its own", head + middle + tail + "\nPermission denied\n" + head + middle + tail,
         head + ellipsis + tail + "\nPermission denied\n" + head + ellipsis + tail},
        {"never half a pair", head.left(kLongLine / 2 - 1) + face + middle + face + tail.left(kLongLine / 2 - 1),
         head.left(kLongLine / 2 - 1) + ellipsis + tail.left(kLongLine / 2 - 1)},
        {"tags whole", "<b>" + head + middle + tail + "</b><br>x", "<b>" + head + ellipsis + tail + "</b><br>x"},
        {"entities whole", "<b>" + head.left(kLongLine / 2 - 2) + "&amp;" + middle + "&amp;" + tail.left(kLongLine / 2 - 2) + "</b>",
         "<b>" + head.left(kLongLine / 2 - 2) + ellipsis + tail.left(kLongLine / 2 - 2) + "</b>"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(BoundedText(row.text), row.expected) << row.name;
}

} // namespace
