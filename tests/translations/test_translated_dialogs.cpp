// The dialogs in every language the program has, as they open and at the
// smallest size they can be dragged to: each caption, check box and button
// shows its words whole, inside the dialog, without running into its
// neighbour.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QTextDocument>

#include <functional>
#include <memory>

#include "app/ZqResources.h"
#include "dialogs/ArcDlg.h"
#include "dialogs/AskRepackDlg.h"
#include "dialogs/CreateFolderDlg.h"
#include "dialogs/DeleteFilesDlg.h"
#include "dialogs/EncryptionWarningDlg.h"
#include "dialogs/ErrorHandlerDlg.h"
#include "dialogs/FilePropertiesWindow.h"
#include "dialogs/ItemExistsDlg.h"
#include "dialogs/MoveFilesDlg.h"
#include "dialogs/NewArchiveNameDlg.h"
#include "dialogs/OpenActionDlg.h"
#include "dialogs/PasswordDlg.h"
#include "dialogs/PasswordVerifyDlg.h"
#include "dialogs/TestDlg.h"
#include "foundation/Tools.h"
#include "foundation/ZqLocalizationManager.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"
#include "web/UpdateUnavailableDlg.h"

namespace
{
// Builds every dialog of a table in every language that has a compiled file, shows it and measures
// its visible labels and buttons by font metrics. The test goes through the languages, then the
// dialogs, then two sizes, and polls a lambda that hands each visible label or button to Cut and
// the whole list to Overlap; both answer with an empty string when nothing is wrong. Node makes
// the items for the properties windows. The language is state of the whole process, so it is
// installed before a dialog is built and set back to English at the end.
CTreeItemPtr Node(const QString& path, quint32 attr, qint64 size)
{
    CTreeItemPtr node(new CQTreeItem<CItemDescr>());
    CItemDescr& item = *node->m_Item;
    item.m_Path.SetFullPath(path);
    item.m_Attr = attr;
    item.m_Size = size;
    // A fixed moment keeps the date texts from varying with the day of the run: modified on 17 May
    // 2024, created 30 days earlier on 17 April, last read on 19 May.
    const QDateTime when(QDate(2024, 5, 17), QTime(10, 30, 0));
    item.m_Modified = when;
    item.SetCreated(when.addDays(-30));
    item.SetLastRead(when.addDays(2));
    return node;
}

// What of a widget's words the user cannot read; empty when all show.
QString Cut(QWidget& dialog, QWidget* widget)
{
    // A child's position is relative to its parent, so it is mapped to the dialog, whose own rect
    // starts at 0,0. Touching the edge is still inside; one pixel past it is not.
    const QRect inDialog(widget->mapTo(&dialog, QPoint(0, 0)), widget->size());
    if (!dialog.rect().contains(inDialog))
        return QStringLiteral("outside the dialog");
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->text().isEmpty())
            return QString();
        // A push button needs only its bare words and icon, so one narrower than its size hint may
        // pass. Other buttons, such as check boxes, are held to the size hint, which counts the
        // indicator too. The '&' marks a shortcut and is not drawn: "&Cancel" is measured as
        // "Cancel".
        const int needed = qobject_cast<QPushButton*>(button)
                               ? button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&')) +
                                     (button->icon().isNull() ? 0 : button->iconSize().width())
                               : button->sizeHint().width();
        return button->width() < needed ? QStringLiteral("cut at the side") : QString();
    }
    auto* label = qobject_cast<QLabel*>(widget);
    if (!label || label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
        return QString();
    // Qt's default indent is -1; subtracted as it stands, it would add a pixel to the room.
    const int room = label->contentsRect().width() - qMax(0, label->indent());
    if (!label->wordWrap()) {
        QString plain = label->text();
        // Markup would be measured as if it were words, so rich text is first reduced to what the
        // reader sees.
        if (Qt::mightBeRichText(plain)) {
            QTextDocument document;
            document.setHtml(plain);
            plain = document.toPlainText();
        }
        int widest = 0;
        for (const QString& line : plain.split('\n'))
            widest = qMax(widest, label->fontMetrics().horizontalAdvance(line));
        return widest > room ? QStringLiteral("cut at the side") : QString();
    }
    // Wrapped as the label wraps it: no word wider than the label, and
    // every line down to its baseline inside the label. Lines are counted
    // at the label's own line spacing: a fallback font for a script the
    // label's font lacks reports taller lines than its glyphs take.
    QTextLayout lines(label->text(), label->font());
    QTextOption option;
    // Breaks fall only between words, so a word wider than the label stays whole on its line and
    // shows up below as a natural width beyond the room.
    option.setWrapMode(QTextOption::WordWrap);
    lines.setTextOption(option);
    lines.beginLayout();
    int count = 0;
    bool wider = false;
    // The width has to be set before the next line is created, since it decides how much text this
    // line takes. An invalid line means the text is used up.
    for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
        line.setLineWidth(room);
        wider = wider || line.naturalTextWidth() > room;
        ++count;
    }
    lines.endLayout();
    if (wider)
        return QStringLiteral("a word cut at the side");
    // The last line's descent is left out. With a spacing of 17 and a descent of 4, three lines
    // need 47 px: a label 47 high passes, one 46 high is reported.
    const int height = count * label->fontMetrics().lineSpacing() - label->fontMetrics().descent();
    return height > label->contentsRect().height()
               ? QStringLiteral("lines cut: %1 of %2 px").arg(label->contentsRect().height()).arg(height)
               : QString();
}

// Two shown words that lie over each other.
QString Overlap(QWidget& dialog, const QList<QWidget*>& shown)
{
    // Each pair is looked at once, and the first that overlaps ends the search.
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j) {
            // A widget inside another always lies over it, which is no collision.
            if (shown[i]->isAncestorOf(shown[j]) || shown[j]->isAncestorOf(shown[i]))
                continue;
            const QRect a(shown[i]->mapTo(&dialog, QPoint(0, 0)), shown[i]->size());
            const QRect b(shown[j]->mapTo(&dialog, QPoint(0, 0)), shown[j]->size());
            // Neighbours that only touch do not intersect: one at x 0 with width 100 ends at pixel
            // 99, and the next may start at 100.
            if (a.intersects(b))
                return shown[i]->objectName() + QStringLiteral(" over ") + shown[j]->objectName();
        }
    return QString();
}

struct Case
{
    const char* name;
    // Called anew for each language, so the texts are made in that language; the caller owns the
    // widget it returns. A std::function, because some of the lambdas capture locals of the test.
    std::function<QWidget*()> build;
};

TEST(TranslationsDialogs, EveryCaptionBoxAndButtonShowsItsWordsWhole)
{
    ASSERT_TRUE(kSettingsIsolated);
    InitZqResources();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("holiday photos.zip");
    TestFiles::Write(file, "x");
    // Static, so that a lambda without captures can use it and it outlives every dialog built with
    // it.
    static QString folderName = "holiday photos";
    const Case cases[] = {
        {"properties of a read-only file",
         [] { return new CFilePropertiesWindow(Node("/home/user/Documents/report.pdf", ITEM_ATTR_READONLY, 2345678), false); }},
        {"properties of a hidden folder",
         [] {
             return new CFilePropertiesWindow(Node(QDir::tempPath() + "/.cache", ITEM_ATTR_DIRECTORY | ITEM_ATTR_HIDDEN, 0),
                                              false);
         }},
        {"properties of an archive item",
         [] { return new CFilePropertiesWindow(Node("docs/notes.txt", ITEM_ATTR_ARCHIVED, 18432), true); }},
        {"new archive",
         [] {
             auto* d = new CArcDlg(nullptr);
             d->SetDefaultFileName("/home/user/holiday photos", true);
             // Clicked before the caller shows the dialog, since the check passes over widgets
             // that are not visible at that moment.
             d->ui.btnMoreLessOptions->click();
             return d;
         }},
        {"password", [] { return new CPasswordDlg(nullptr, "holiday photos.zip", false, "2024/beach.jpg"); }},
        {"wrong password", [] { return new CPasswordDlg(nullptr, "holiday photos.zip", true, QString()); }},
        {"password confirmation", [] { return new CPasswordVerifyDlg("secret", nullptr); }},
        {"test result",
         [] {
             // No archive is read: the reader pointer is empty, and the path and the result are
             // set by hand before the dialog is shown.
             auto* d = new CTestDlg(QSharedPointer<IUnarc>(), nullptr);
             d->ShowArcPath("/home/user/holiday photos.zip", "/home/user/holiday photos.zip");
             d->SetStatusAndFinish(CTestDlg::StatusBroken);
             return d;
         }},
        {"new folder name", [] { return new CCreateFolderDlg(folderName, true, nullptr); }},
        {"existing archive", [&] { return new CNewArchiveNameDlg(file, 1, nullptr); }},
        {"open an archive", [&] { return new COpenActionDlg(file, nullptr); }},
        {"extract archives", [&] { return new COpenActionDlg(QStringList{folder.filePath("holiday photos")}, true, nullptr, file); }},
        {"extract items", [&] { return new COpenActionDlg(3, 12, file, true, nullptr); }},
        {"item exists", [] { return new CItemExistsDlg("holiday photos", 1, nullptr); }},
        {"delete", [&] { return new CDeleteFilesDlg(file, DDM_DELETE, nullptr); }},
        {"delete read-only", [&] { return new CDeleteFilesDlg(file, DDM_READONLY_REPLACE, nullptr); }},
        {"trash refused", [&] { return new CDeleteFilesDlg(file, DDM_UNABLE_TO_TRASH, nullptr); }},
        {"move read-only", [&] { return new CMoveFilesDlg(file, nullptr); }},
        {"repack format", [] { return new CAskRepackDlg("rar", nullptr); }},
        {"encryption warning", [] { return new CEncryptionWarningDlg(nullptr); }},
        {"no update", [] { return new CUpdateUnavailableDlg(nullptr); }},
        {"error", [] { return new CErrorHandlerDlg("Error!", "Can't create target file.", nullptr, false, false); }},
    };
    QStringList languages;
    // Three characters go at each end, "zq_" and ".qm": "zq_zh_TW.qm" has 11, so mid(3, 5) leaves
    // "zh_TW".
    for (const QString& file : QDir(ZqTranslationFolder).entryList({QStringLiteral("zq_*.qm")}, QDir::Files))
        languages << file.mid(3, file.size() - 6);
    // Without this floor an empty or wrong folder would give no languages, and the loop would pass
    // without looking at a dialog.
    ASSERT_GE(languages.size(), 36);
    for (const QString& lang : qAsConst(languages)) {
        SCOPED_TRACE(lang.toStdString());
        ASSERT_TRUE(CZqLocalizationManager::instance().InstallNewLocale(lang));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            std::unique_ptr<QWidget> dialog(c.build());
            dialog->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
            // What the user cannot read; a folder's count arrives later and
            // lays the window out again, so it is looked at until it settles.
            const auto problems = [&] {
                QStringList found;
                QList<QWidget*> shown;
                for (QWidget* widget : dialog->findChildren<QWidget*>()) {
                    auto* label = qobject_cast<QLabel*>(widget);
                    auto* button = qobject_cast<QAbstractButton*>(widget);
                    if (!widget->isVisible() || !(label || button))
                        continue;
                    // Listed before its words are checked, so that an empty label or a picture, in
                    // which Cut finds no words to measure, still counts for Overlap.
                    shown << widget;
                    const QString cut = Cut(*dialog, widget);
                    if (!cut.isEmpty())
                        found << widget->objectName() + ": " + (label ? label->text() : button->text()) + ": " + cut;
                }
                const QString overlap = Overlap(*dialog, shown);
                if (!overlap.isEmpty())
                    found << overlap;
                return found;
            };
            // As it opens, and at the smallest size the user can drag it to.
            for (const bool smallest : {false, true}) {
                SCOPED_TRACE(smallest ? "smallest" : "as opened");
                // The same dialog is shrunk after it was checked as opened. The larger of the set
                // minimum and the layout's hint counts in each direction: 400x0 and 320x180 give
                // 400x180.
                if (smallest)
                    dialog->resize(dialog->minimumSize().expandedTo(dialog->minimumSizeHint()));
                // The expectation below names what is still wrong after the wait.
                (void)QTest::qWaitFor([&] { return problems().isEmpty(); }, CeilingMs(2000));
                // Compared as text, so a failure prints each problem on its own line, and the
                // remaining sizes and dialogs are still checked.
                EXPECT_EQ("", problems().join('\n').toStdString());
            }
        }
    }
    EXPECT_TRUE(CZqLocalizationManager::instance().InstallNewLocale("en"));
}
} // namespace
