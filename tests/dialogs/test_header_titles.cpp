// The titles in the header bands of the program's dialogs: a title that
// fits beside the band's icon stays on one line, and a longer one wraps only
// where the band is full, not at the part of a line that a word-wrapping
// label asks for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include "app/ZqResources.h"
#include "dialogs/ArcDlg.h"
#include "dialogs/CreateFolderDlg.h"
#include "dialogs/ErrorHandlerDlg.h"
#include "dialogs/FileReplaceDlg.h"
#include "dialogs/ItemExistsDlg.h"
#include "dialogs/NewArchiveNameDlg.h"
#include "dialogs/TestDlg.h"
#include "engine/AskFileInfo.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ProgramReaders.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"
#include "support/ZipFixtureWriter.h"
#include "web/UpdateUnavailableDlg.h"

namespace
{
// The spacing a header row keeps between its items.
constexpr int kSpacing = 6;

struct TitledDialog
{
    const char* what;
    std::function<QDialog*()> make;
    const char* titleLabel;
    // The title the user reads, once the dialog shows it (empty: as built).
    const char* title;
};

class HeaderTitles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kSettingsIsolated);
        ASSERT_TRUE(m_tmp.isValid());
        InitZqResources();
        ASSERT_TRUE(ProgramReaders::Install());
        m_zip = m_tmp.path() + "/sample.zip";
        ASSERT_TRUE(CZipFixtureWriter::Write(m_zip, {CZipFixtureWriter::Entry("a.txt", "a")}));
        m_a = m_tmp.path() + "/a.txt";
        m_b = m_tmp.path() + "/b.txt";
        TestFiles::Write(m_a, "a");
        TestFiles::Write(m_b, "bb");
    }
    void TearDown() override { ProgramReaders::Clear(); }

    std::vector<TitledDialog> Rows()
    {
        const QString zip = m_zip;
        const QString a = m_a;
        const QString b = m_b;
        return {
            {"damaged archive",
             [] {
                 return new CErrorHandlerDlg("Cannot extract files from archive.", "sample.tar: damaged", nullptr,
                                             false, false);
             },
             "labelHeader", nullptr},
            {"file not opened",
             [] {
                 return new CErrorHandlerDlg("The file cannot be opened.", "sample.tar: Permission denied", nullptr,
                                             false, false);
             },
             "labelHeader", nullptr},
            {"test result", [zip] { return new CTestDlg(zip, zip, nullptr); }, "ActionTextLabel",
             "Seems like archive is ok."},
            {"new archive", [] { return new CArcDlg(nullptr); }, "lblAction", nullptr},
            {"existing archive", [zip] { return new CNewArchiveNameDlg(zip, 1, nullptr); }, "lblTitle", nullptr},
            {"new folder",
             [] {
                 static QString name;
                 return new CCreateFolderDlg(name, false, nullptr);
             },
             "labelHeader_2", nullptr},
            {"item exists", [] { return new CItemExistsDlg("a.txt", 0, nullptr); }, "lblTitle", nullptr},
            {"replace",
             [a, b] {
                 CAskFileInfo existing;
                 existing.FromFilePath(a);
                 CAskFileInfo incoming;
                 incoming.FromFilePath(b);
                 return new CFileReplaceDlg(existing, incoming, nullptr, -1);
             },
             "questionLabel", nullptr},
            {"update answer", [] { return new CUpdateUnavailableDlg(nullptr); }, "label", nullptr},
        };
    }

    QTemporaryDir m_tmp;
    QString m_zip;
    QString m_a;
    QString m_b;
};

int Lines(const QLabel& label)
{
    return label.heightForWidth(label.width()) / QFontMetrics(label.font()).lineSpacing();
}

// The right edge of the room the band has for its title: the inner right
// edge of the outermost row (horizontal layout) that holds the title.
int RoomRight(const QLabel& label)
{
    QLayout* row = nullptr;
    for (QLayout* layout : label.parentWidget()->findChildren<QLayout*>())
        if (layout->indexOf(const_cast<QLabel*>(&label)) >= 0)
            row = layout;
    for (auto* up = row ? qobject_cast<QBoxLayout*>(row->parent()) : nullptr;
         up && (up->direction() == QBoxLayout::LeftToRight || up->direction() == QBoxLayout::RightToLeft);
         up = qobject_cast<QBoxLayout*>(up->parent()))
        row = up;
    return row ? row->geometry().right() - row->contentsMargins().right() : -1;
}

TEST_F(HeaderTitles, ATitleWrapsOnlyWhereTheBandIsFull)
{
    int fitting = 0;
    const std::vector<TitledDialog> rows = Rows();
    for (const TitledDialog& row : rows) {
        SCOPED_TRACE(row.what);
        std::unique_ptr<QDialog> dialog(row.make());
        auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(row.titleLabel));
        ASSERT_TRUE(label);
        ASSERT_TRUE(label->wordWrap());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        if (row.title) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return label->text() == QLatin1String(row.title); }, CeilingMs(5000)))
                << label->text().toStdString();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();

        // The title reaches the end of the band's row (up to the spacing
        // before the spacer, which takes no room).
        const int right = RoomRight(*label);
        ASSERT_GT(right, 0);
        EXPECT_GE(label->geometry().right(), right - kSpacing) << "row ends at " << right;
        // The dialog's own title, where it fits the room, stays on one line.
        const QString title = label->text();
        const int oneLine = QFontMetrics(label->font()).horizontalAdvance(title);
        if (oneLine < right - kSpacing - label->x()) {
            ++fitting;
            EXPECT_EQ(1, Lines(*label)) << '"' << title.toStdString() << "\" (" << oneLine << " px) in a label of "
                                        << label->width() << " px, row ending at " << right;
        }

        // A title longer than the band wraps at the band's edge.
        label->setText(title + ' ' + title + ' ' + title);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        EXPECT_GE(label->geometry().right(), RoomRight(*label) - kSpacing);
        EXPECT_GT(Lines(*label), 1);
        dialog->hide();
    }
    // All but the update answer's sentence fit.
    EXPECT_EQ(int(rows.size()) - 1, fitting);
}
} // namespace
