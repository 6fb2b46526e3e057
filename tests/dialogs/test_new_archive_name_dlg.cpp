// The existing-archive question over real files: the proposed free name,
// what Replace, Rename and Cancel give, Rename only for valid names, which
// button Enter presses, the elided name and the format pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/ZqResources.h"
#include "dialogs/NewArchiveNameDlg.h"
#include "support/ModalDriver.h"

namespace
{
// Creates the file, or empties it if it exists, and writes the data. A failed open is reported and
// ends only this helper, not the calling test; the fatal assertion also requires the void return
// type.
void Touch(const QString& path, const QByteArray& data = QByteArray())
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(data);
}

// Holds a temporary folder that is new for each test and removed with the fixture. The tests put
// real files there, because the dialog looks at the disk for the existing file and for free names,
// then run the dialog and compare its exec() code: 2 for Rename, 1 for Replace, 0 for Cancel,
// Escape and close.
class NewArchiveNameDlg : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitZqResources();
        ASSERT_TRUE(dir.isValid());
    }
    QString P(const QString& name) const { return dir.path() + "/" + name; }

    QTemporaryDir dir;
};

TEST_F(NewArchiveNameDlg, ProposesTheFirstFreeNameAndRenameJoinsFolderNameAndExtension)
{
    // The proposal is the base name, a space and the lowest free number from 1. In the second row
    // 1 and 2 are taken, so the field shows "backup 3" and the result gets the extension back as
    // "backup 3.zq".
    struct
    {
        const char* existing;
        QStringList taken;
        const char* field;
        const char* renamed;
    } table[] = {
        {"backup.zq", {}, "backup 1", "backup 1.zq"},
        {"backup.zq", {"backup 1.zq", "backup 2.zq"}, "backup 3", "backup 3.zq"},
        // Split at the last ".", where the free name was found.
        {"a.tar.zq", {}, "a.tar 1", "a.tar 1.zq"},
        {"photos.ZIP", {}, "photos 1", "photos 1.ZIP"},
        // No extension: none is added.
        {"plain", {}, "plain 1", "plain 1"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.existing);
        // Each row has an empty folder of its own, so names taken in one row cannot shift the
        // number proposed in another.
        QTemporaryDir folder;
        const QString existing = folder.path() + "/" + row.existing;
        Touch(existing);
        for (const QString& name : row.taken)
            Touch(folder.path() + "/" + name);
        CNewArchiveNameDlg dialog(existing, 0, nullptr);
        EXPECT_EQ(dialog.ui.leSuggestedNameValue->text(), row.field);
        // The whole proposal starts out selected, so typing replaces it.
        EXPECT_EQ(dialog.ui.leSuggestedNameValue->selectedText(), row.field);
        ModalDriver::ClickOnNextModal("Rename");
        EXPECT_EQ(dialog.exec(), 2);
        EXPECT_EQ(dialog.newArchiveName().toStdString(), (folder.path() + "/" + row.renamed).toStdString());
        // The dialog only returns a path; Rename creates nothing on disk.
        EXPECT_FALSE(QFile::exists(dialog.newArchiveName()));
    }
}

TEST_F(NewArchiveNameDlg, ReplaceCancelEscapeAndCloseGiveTheirCodes)
{
    Touch(P("backup.zq"));
    const struct
    {
        std::function<void(QWidget*)> act;
        int code;
    } table[] = {
        {[](QWidget* d) { ModalDriver::ClickButton(d, "Replace"); }, 1},
        {[](QWidget* d) { ModalDriver::ClickButton(d, "Cancel"); }, 0},
        {[](QWidget* d) { ModalDriver::PressKey(d, Qt::Key_Escape); }, 0},
        {[](QWidget* d) { d->close(); }, 0},
    };
    for (const auto& row : table) {
        CNewArchiveNameDlg dialog(P("backup.zq"), 0, nullptr);
        ModalDriver::OnNextModal(row.act);
        EXPECT_EQ(dialog.exec(), row.code);
    }
    // Even the Replace answer leaves the file in place: the dialog reports the choice and does not
    // delete anything.
    EXPECT_TRUE(QFile::exists(P("backup.zq")));
}

TEST_F(NewArchiveNameDlg, RenameOnlyWhileTheTypedNameIsValid)
{
    Touch(P("backup.zq"));
    CNewArchiveNameDlg dialog(P("backup.zq"), 0, nullptr);
    // Shown without exec(), so the test keeps control and can type into the open dialog row after
    // row.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QLineEdit* field = dialog.ui.leSuggestedNameValue;
    // Refused are the empty name, a slash, "..", a leading dot and a colon. A space or a dot
    // inside the name is accepted, so "a.tar" passes where ".hidden" does not.
    const struct
    {
        const char* typed;
        bool enabled;
    } table[] = {{"", false}, {"a/b", false}, {"..", false}, {"../up", false}, {".hidden", false}, {"x:y", false},
                 {"good name", true}, {"a.tar", true}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.typed);
        // The old text is removed with a key press, so the button state follows from edits as a
        // user makes them. In the first row nothing is typed afterwards, and the deletion alone
        // has to disable Rename.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, row.typed);
        EXPECT_EQ(dialog.ui.btnRename->isEnabled(), row.enabled);
        EXPECT_TRUE(dialog.ui.btnReplace->isEnabled());
        EXPECT_TRUE(dialog.ui.btnCancel->isEnabled());
    }
}

// Enter never replaces: at opening it takes the proposed name, and after an
// edit of the name it takes the edited one. Replace is a click only.
TEST_F(NewArchiveNameDlg, EnterGivesRenameAtOpeningAndAfterAnEdit)
{
    Touch(P("backup.zq"));
    {
        CNewArchiveNameDlg dialog(P("backup.zq"), 0, nullptr);
        ModalDriver::KeyOnNextModal(Qt::Key_Return);
        EXPECT_EQ(dialog.exec(), 2);
        EXPECT_EQ(dialog.newArchiveName().toStdString(), P("backup 1.zq").toStdString());
    }
    {
        CNewArchiveNameDlg dialog(P("backup.zq"), 0, nullptr);
        ModalDriver::OnNextModal([](QWidget* d) {
            auto* dlg = static_cast<CNewArchiveNameDlg*>(d);
            // The application has a focus widget only while one of its windows is active, so the
            // focus checks must wait for that.
            ASSERT_TRUE(QTest::qWaitForWindowActive(d));
            ASSERT_EQ(QApplication::focusWidget(), dlg->ui.btnRename);
            EXPECT_TRUE(dlg->ui.btnRename->isDefault());
            EXPECT_FALSE(dlg->ui.btnReplace->isDefault());
            QTest::keyClick(dlg->ui.btnRename, Qt::Key_Backtab); // Rename -> the name field
            ASSERT_EQ(QApplication::focusWidget(), dlg->ui.leSuggestedNameValue);
            QTest::keyClick(dlg->ui.leSuggestedNameValue, Qt::Key_End); // the focus selected the whole name
            // Typed at the end, the letter turns "backup 1" into "backup 1x"; typed over the
            // selection it would have replaced the whole name.
            QTest::keyClicks(dlg->ui.leSuggestedNameValue, "x");
            QTest::keyClick(dlg->ui.leSuggestedNameValue, Qt::Key_Return);
        });
        EXPECT_EQ(dialog.exec(), 2);
        EXPECT_EQ(dialog.newArchiveName().toStdString(), P("backup 1x.zq").toStdString());
    }
    {
        CNewArchiveNameDlg dialog(P("backup.zq"), 0, nullptr);
        ModalDriver::OnNextModal([](QWidget* d) { static_cast<CNewArchiveNameDlg*>(d)->ui.btnReplace->click(); });
        EXPECT_EQ(dialog.exec(), 1);
    }
}

TEST_F(NewArchiveNameDlg, ShowsTheExistingFileElidedWithSizeAndTheFormatPictures)
{
    // 80 letters are wider than the 240 pixels allowed for the label, which forces the elision.
    const QString longName = QString(80, QLatin1Char('n')) + ".zq";
    Touch(P(longName));
    Touch(P("empty.zip"));
    {
        CNewArchiveNameDlg dialog(P(longName), 1, nullptr);
        const QLabel* name = dialog.ui.lblFileNameValue;
        EXPECT_TRUE(name->text().endsWith(QChar(0x2026)));
        EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), 240);
        // Only the label is shortened; the proposal is built from the full name.
        EXPECT_EQ(dialog.ui.leSuggestedNameValue->text(), QString(80, QLatin1Char('n')) + " 1");
        EXPECT_EQ(dialog.windowTitle(), "Zq");
        // Format 1: both pictures are the ZIP one.
        for (int side : {24, 64}) {
            const QLabel* label = side == 24 ? dialog.ui.lblArchiveTypeIconSmall : dialog.ui.lblArchiveTypeIcon;
            const QImage shown = label->pixmap(Qt::ReturnByValue).toImage();
            // Scales the resource to the label's size, ignoring the aspect ratio and with
            // smoothing. The images are compared pixel by pixel, so the test has to scale just as
            // the dialog does.
            const auto picture = [side](const char* path) {
                return QPixmap(path).scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage();
            };
            EXPECT_EQ(shown, picture(":/ZqARC/Resources/ZIPIcon.ico")) << side;
            // Shows that the two pictures differ at this size, without which the match above would
            // prove little.
            EXPECT_NE(shown, picture(":/ZqARC/Resources/ZqIcon.ico")) << side;
        }
    }
    {
        CNewArchiveNameDlg dialog(P("empty.zip"), 1, nullptr);
        EXPECT_EQ(dialog.ui.lblFileNameValue->text(), "empty.zip");
        EXPECT_EQ(dialog.ui.lblSizeValue->text(), "0 bytes");
        // The time depends on when the test runs and on the locale, so only its presence is
        // checked.
        EXPECT_FALSE(dialog.ui.lblModifiedValue->text().isEmpty());
    }
}
} // namespace
