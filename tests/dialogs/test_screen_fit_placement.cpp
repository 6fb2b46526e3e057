// Where the program's dialogs open: centred over the window they belong to,
// whether they were built with that window as parent or without a parent
// while it is the active window, and always showing a title, in the window's
// caption or in the dialog's header band.
// The screen fit installed here stays for the rest of the process, as with
// the screen-fit tests beside it: the file's name keeps these tests after
// those of dialogs that are checked at their own size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

#include "app/ZqResources.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/ArcDlg.h"
#include "dialogs/DeleteFilesDlg.h"
#include "dialogs/ErrorHandlerDlg.h"
#include "dialogs/FileReplaceDlg.h"
#include "dialogs/NewArchiveNameDlg.h"
#include "dialogs/OpenActionDlg.h"
#include "dialogs/PasswordDlg.h"
#include "dialogs/ScreenFit.h"
#include "dialogs/TestDlg.h"
#include "dialogs/ZqMessageBox.h"
#include "engine/AskFileInfo.h"
#include "operations/BaseProgressDlg.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ProgramReaders.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"
#include "support/ZipFixtureWriter.h"
#include "web/UpdateUnavailableDlg.h"

namespace
{
// The title a user reads: the caption, or where the caption is left blank
// the dialog's header band.
QString ShownTitle(QDialog& dialog, const char* headerLabel)
{
    const QString caption = dialog.windowTitle().trimmed();
    if (!caption.isEmpty() || !headerLabel)
        return caption;
    auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(headerLabel));
    return label ? label->text().trimmed() : QString();
}

struct PlacedDialog
{
    const char* what;
    // Builds the dialog as the program does, given the window it belongs
    // to; a null parent is passed where the program passes none.
    std::function<QDialog*(QWidget* window)> make;
    const char* headerLabel; // the header band's title label, if any
};

class DialogPlacement : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kSettingsIsolated);
        ASSERT_TRUE(m_tmp.isValid());
        InitZqResources();
        CScreenFit::Install(*qApp);
        ASSERT_TRUE(ProgramReaders::Install());
        m_zip = m_tmp.path() + "/sample.zip";
        ASSERT_TRUE(CZipFixtureWriter::Write(m_zip, {CZipFixtureWriter::Entry("a.txt", "a")}));
        TestFiles::Write(m_tmp.path() + "/a.txt", "a");
        TestFiles::Write(m_tmp.path() + "/b.txt", "bb");

        // A window away from the screen's centre, so that a dialog centred
        // on the screen or left in its corner shows.
        const QRect screen = qApp->primaryScreen()->availableGeometry();
        m_window.setWindowTitle("owner");
        m_window.setGeometry(screen.x() + 150, screen.y() + 110, 560, 420);
        m_window.show();
        m_window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }
    void TearDown() override { ProgramReaders::Clear(); }

    // Shows the dialog and waits until it sits centred over the window;
    // false (with where it is) when it never does.
    ::testing::AssertionResult OpensCentred(QDialog& dialog)
    {
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            return ::testing::AssertionFailure() << "never shown";
        const QPoint want = m_window.geometry().center();
        auto off = [&] { return (dialog.geometry().center() - want).manhattanLength(); };
        // The frame the window system adds may shift it by a few pixels.
        constexpr int kTolerance = 8;
        if (!QTest::qWaitFor([&] { return off() <= kTolerance; }, CeilingMs(2000)))
            return ::testing::AssertionFailure()
                   << "at " << dialog.geometry().x() << "," << dialog.geometry().y() << " size "
                   << dialog.width() << "x" << dialog.height() << ", centre " << dialog.geometry().center().x()
                   << "," << dialog.geometry().center().y() << " instead of " << want.x() << "," << want.y();
        return ::testing::AssertionSuccess();
    }

    QTemporaryDir m_tmp;
    QString m_zip;
    QMainWindow m_window;
};

TEST_F(DialogPlacement, DialogsOpenCentredOverTheirWindowWithATitle)
{
    const QString zip = m_zip;
    const QString a = m_tmp.path() + "/a.txt";
    const QString b = m_tmp.path() + "/b.txt";
    const PlacedDialog rows[] = {
        {"new archive", [](QWidget* w) { return new CArcDlg(w); }, "lblAction"},
        {"extract choice", [zip](QWidget* w) { return new COpenActionDlg(QStringList{zip}, true, w); },
         "lblTargetName"},
        {"existing archive", [zip](QWidget* w) { return new CNewArchiveNameDlg(zip, 1, w); }, "lblTitle"},
        {"unreadable file",
         [](QWidget* w) {
             return new CZqMessageBox(w, "Can't read or write file", "Something happened", QMessageBox::Retry,
                                      QMessageBox::Retry);
         },
         "TopLabel"},
        {"delete", [a](QWidget* w) { return new CDeleteFilesDlg(a, DDM_DELETE, w); }, "labelHeader"},
        {"error box",
         [](QWidget* w) { return new CErrorHandlerDlg("Error!", "Can't create target file.", w, false, false); },
         "labelHeader"},
        {"password", [](QWidget* w) { return new CPasswordDlg(w, "sample.zq", false, QString()); }, "lblAction"},
        {"test result", [zip](QWidget* w) { return new CTestDlg(zip, zip, w); }, "ActionTextLabel"},
        {"about", [](QWidget* w) { return new CAboutDlg(w); }, nullptr},
        {"update answer", [](QWidget* w) { return new CUpdateUnavailableDlg(w); }, "label"},
        {"replace",
         [a, b](QWidget* w) {
             CAskFileInfo existing;
             existing.FromFilePath(a);
             CAskFileInfo incoming;
             incoming.FromFilePath(b);
             return new CFileReplaceDlg(existing, incoming, w, -1);
         },
         "questionLabel"},
        // Built without a parent while the window is the active one.
        {"password asked by the open manager",
         [](QWidget*) { return new CPasswordDlg(nullptr, "sample.zq", false, QString()); }, nullptr},
        {"retry asked by the open manager",
         [](QWidget*) {
             return new CZqMessageBox(nullptr, "Can't read or write file", "Something happened",
                                      QMessageBox::Retry, QMessageBox::Retry);
         },
         "TopLabel"},
        {"progress of an operation",
         [](QWidget*) { return new USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg(nullptr); }, "lblAction"},
    };
    for (const PlacedDialog& row : rows) {
        SCOPED_TRACE(row.what);
        std::unique_ptr<QDialog> dialog(row.make(&m_window));
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(OpensCentred(*dialog));
        EXPECT_FALSE(ShownTitle(*dialog, row.headerLabel).isEmpty()) << "caption \"" << dialog->windowTitle().toStdString() << '"';
        dialog->hide();
        QCoreApplication::processEvents();
    }
}

// A dialog whose contents widen it once it is shown (a completion line
// with its errors) stays centred over its window; one the user put
// elsewhere keeps its corner.
TEST_F(DialogPlacement, ADialogThatGrowsAfterItIsPlacedStaysCentred)
{
    const QString longer = "Extracting completed with 2 errors";
    struct GrowRow
    {
        const char* what;
        std::function<QDialog*(QWidget* window)> make;
        const char* label; // the label whose longer text widens the dialog
    };
    const GrowRow rows[] = {
        {"completion of an operation",
         [](QWidget*) { return new USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg(nullptr); }, "lblAction"},
        {"dialog of the window",
         [](QWidget* w) {
             auto* dialog = new QDialog(w);
             auto* layout = new QVBoxLayout(dialog);
             auto* label = new QLabel("Done", dialog);
             label->setObjectName("line");
             layout->addWidget(label);
             return dialog;
         },
         "line"},
    };
    for (const GrowRow& row : rows) {
        SCOPED_TRACE(row.what);
        std::unique_ptr<QDialog> dialog(row.make(&m_window));
        auto* label = dialog->findChild<QLabel*>(row.label);
        ASSERT_TRUE(label);
        ASSERT_TRUE(OpensCentred(*dialog));
        const int before = dialog->width();
        label->setText(longer);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->width() > before + 40; }, CeilingMs(2000)))
            << dialog->width();
        EXPECT_TRUE(OpensCentred(*dialog));

        // Put elsewhere by the user: it grows from where it is.
        dialog->hide();
        std::unique_ptr<QDialog> moved(row.make(&m_window));
        auto* movedLabel = moved->findChild<QLabel*>(row.label);
        ASSERT_TRUE(OpensCentred(*moved));
        const QRect area = qApp->primaryScreen()->availableGeometry();
        const QPoint corner(area.x() + 30, area.y() + 40);
        moved->move(corner);
        ASSERT_TRUE(QTest::qWaitFor([&] { return moved->pos() == corner; }, CeilingMs(2000)));
        const int small = moved->width();
        movedLabel->setText(longer);
        ASSERT_TRUE(QTest::qWaitFor([&] { return moved->width() > small + 40; }, CeilingMs(2000)));
        QCoreApplication::processEvents();
        EXPECT_EQ(corner, moved->pos());
        moved->hide();
        QCoreApplication::processEvents();
    }
}

TEST_F(DialogPlacement, ADialogThatFitsIsNeverMovedAndOneThatSticksOutIsPulledBack)
{
    const QRect area = qApp->primaryScreen()->availableGeometry();

    // Placed on purpose, fully on the screen: it stays there.
    QDialog placed(&m_window);
    placed.setGeometry(area.x() + 20, area.y() + 30, 200, 120);
    placed.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&placed));
    QCoreApplication::processEvents();
    EXPECT_EQ(QPoint(area.x() + 20, area.y() + 30), placed.geometry().topLeft());

    // Half off the right edge: pulled back, keeping its size.
    QDialog outside(&m_window);
    outside.setGeometry(area.right() - 100, area.y() + 40, 300, 120);
    outside.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&outside));
    QCoreApplication::processEvents();
    EXPECT_TRUE(area.contains(outside.frameGeometry()));
    EXPECT_EQ(QSize(300, 120), outside.size());
}
} // namespace
