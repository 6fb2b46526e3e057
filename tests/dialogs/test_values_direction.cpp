// Names, dates, sizes and counts in the questions' information panels run
// left to right in every language. In a right-to-left dialog each still
// starts at the dialog's leading edge of its label, as its caption does; in
// a left-to-right one at the left, as before.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "app/ZqResources.h"
#include "dialogs/DeleteFilesDlg.h"
#include "dialogs/ItemExistsDlg.h"
#include "dialogs/MoveFilesDlg.h"
#include "dialogs/NewArchiveNameDlg.h"
#include "dialogs/RepackDlg.h"
#include "support/InkSpan.h"
#include "support/TestFiles.h"

namespace {

// Each table row supplies a builder that makes a dialog and reports which of its labels to
// measure. The test shows every dialog once per direction and looks at the pixels drawn, so a
// wrong alignment is caught wherever it was set.
TEST(ValuesDirection, PanelValuesStartAtTheDialogsLeadingEdge)
{
    InitZqResources();
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString file = tmp.filePath("report.pdf");
    TestFiles::Write(file, QByteArray(1536, 'x'));
    TestFiles::Write(tmp.filePath("photos/a.jpg"), "a");
    const QStringList many{file, tmp.filePath("photos")};
    const QString archive = tmp.filePath("backup.zq");
    TestFiles::Write(archive, "archive");

    // A dialog and the labels whose texts run left to right.
    using Build = std::function<QDialog*(QList<QLabel*>&)>;
    // The builders capture the paths above by reference, so they may run only inside this test.
    // Each fills the list itself because the labels are reached through the concrete dialog type,
    // while the loop sees a plain QDialog.
    const struct
    {
        const char* dialog;
        Build build;
    } table[] = {
        {"delete one",
         [&](QList<QLabel*>& values) {
             auto* d = new CDeleteFilesDlg(file, DDM_DELETE_PERMANENTLY, nullptr);
             values = {d->ui.labelFirstValue, d->ui.labelThirdValue};
             return d;
         }},
        {"delete several",
         [&](QList<QLabel*>& values) {
             auto* d = new CDeleteFilesDlg(many, DDM_DELETE_PERMANENTLY, nullptr);
             values = {d->ui.labelFirstValue, d->ui.labelSecondValue};
             return d;
         }},
        {"move a read-only file",
         [&](QList<QLabel*>& values) {
             auto* d = new CMoveFilesDlg(file, nullptr);
             values = {d->ui.labelFirstValue, d->ui.labelThirdValue};
             return d;
         }},
        {"existing archive",
         [&](QList<QLabel*>& values) {
             auto* d = new CNewArchiveNameDlg(archive, 0, nullptr);
             values = {d->ui.lblFileNameValue, d->ui.lblModifiedValue, d->ui.lblSizeValue};
             return d;
         }},
        {"edited file",
         [&](QList<QLabel*>& values) {
             auto* d = new CRepackDlg(nullptr, file, archive);
             values = {d->ui.labelFirstValue, d->ui.labelSecondValue};
             return d;
         }},
        {"item exists",
         [&](QList<QLabel*>& values) {
             auto* d = new CItemExistsDlg("report.pdf", CItemExistsDlg::IED_ITEM_TEXTS, nullptr);
             d->ShowExistingItem(file);
             // findChild gives null when no label has this object name; the null check in the loop
             // then stops the test before the label is used.
             values = {d->ui.labelFolderName, d->findChild<QLabel*>(QStringLiteral("lblItemDetails"))};
             return d;
         }},
    };
    for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        // Set before the dialog is built, since widgets without a direction of their own take the
        // application's.
        QApplication::setLayoutDirection(direction);
        for (const auto& row : table) {
            SCOPED_TRACE(row.dialog);
            QList<QLabel*> values;
            const std::unique_ptr<QDialog> dialog(row.build(values));
            dialog->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
            for (QLabel* label : values) {
                ASSERT_NE(nullptr, label);
                SCOPED_TRACE(label->text().toStdString());
                const QPair<int, int> ink = InkSpan(label);
                // A negative first column must stop here: read left to right, a gap of -1 would
                // pass the limit below.
                ASSERT_GE(ink.first, 0);
                // Columns count from 0, so in a label 200 wide with its last ink at column 197 the
                // right-hand gap is 200 - 1 - 197 = 2.
                const int gap = direction == Qt::RightToLeft ? label->width() - 1 - ink.second : ink.first;
                // QLabel's indent is -1 unless set, which qMax turns into 0: the limit is then 3
                // pixels, and 13 for an indent of 10.
                EXPECT_LE(gap, qMax(0, label->indent()) + 3);
            }
        }
    }
    // The direction belongs to the whole application, so it is put back for the tests that run
    // after this one.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

} // namespace
