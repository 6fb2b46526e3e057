// Dialogs that show a very long file name stay within the available area of
// the screen with all their buttons, and the break points that let a label
// wrap such a name keep rich text and ordinary texts intact.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <functional>
#include <memory>

#include "app/ZqResources.h"
#include "dialogs/DialogFit.h"
#include "dialogs/ErrorHandlerDlg.h"
#include "dialogs/FileReplaceDlg.h"
#include "dialogs/ItemExistsDlg.h"
#include "dialogs/ZqMessageBox.h"

namespace {

const QChar kBreak(0x200B);

QString LongPath()
{
    return QStringLiteral("/home/user/Downloads/") + QString(300, QLatin1Char('n')) + QStringLiteral(".zq");
}

class DialogFit : public ::testing::Test
{
protected:
    void SetUp() override { InitZqResources(); }
};

TEST_F(DialogFit, DialogsWithALongNameFitTheScreenWithTheirButtons)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const struct
    {
        const char* name;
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
             file.exists = true;
             return new CFileReplaceDlg(file, file, nullptr, OWM_REPLACE | OWM_SKIP | OWM_RENAME);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<QDialog> dialog(row.make());
        dialog->show();
        EXPECT_LE(dialog->frameGeometry().width(), area.width());
        EXPECT_LE(dialog->height(), area.height());
        // Every wrapped text is shown whole.
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (label->isVisible() && label->wordWrap()) {
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->objectName().toStdString();
            }
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (!button->isVisible())
                continue;
            const QRect inDialog(button->mapTo(dialog.get(), QPoint(0, 0)), button->size());
            EXPECT_TRUE(dialog->rect().contains(inDialog)) << button->text().toStdString();
        }
    }
}

TEST_F(DialogFit, BreakPointsOnlyInLongRunsOutsideTagsAndEntities)
{
    const QString run(100, QLatin1Char('a'));
    const struct
    {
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

} // namespace
