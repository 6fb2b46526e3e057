// The file list offscreen, driven by QTest events: sorting, renaming in
// place, the keyboard selection and the rows' texts and colours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QFont>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>

#include "browsing/ArchiveContentWidget.h"
#include "foundation/Tools.h"

namespace
{
using Listing = QList<QSharedPointer<CItemDescr> >;

// Puts the item under the made-up folder /d/, which the rows do not show: their first column holds
// the bare name. All dates fall on one day at ten o'clock plus `minute` minutes, so `minute` alone
// decides the order by date.
CItemDescrPtr Item(const QString& name, quint32 attr = 0, qint64 size = 0, qint64 packed = 0, int minute = 0)
{
    CItemDescrPtr item(new CItemDescr);
    item->m_Path.SetFullPath(QStringLiteral("/d/") + name);
    item->m_Attr = attr;
    item->m_Size = size;
    item->m_PackedSize = packed;
    item->m_Modified = QDateTime(QDate(2024, 5, 1), QTime(10, minute));
    return item;
}

// The "." and ".." rows are plain directory items whose name is the dots. Sizes stay zero and the
// time stays 10:00.
CItemDescrPtr Dots(const QString& name)
{
    return Item(name, ITEM_ATTR_DIRECTORY);
}

const quint32 kFull = ITEM_ATTR_ENCRYPTED;
// Partly protected carries both bits. The full bit alone reads "Protected", both together read
// "Unknown" and neither reads "Not-Protected", so a check of the encrypted bit alone cannot tell
// the first two apart.
const quint32 kPartly = ITEM_ATTR_ENCRYPTED | ITEM_ATTR_PARTLY_ENCRYPTED;
const quint32 kDir = ITEM_ATTR_DIRECTORY;

// A list inside its own window, built anew by each test so that sorting, column widths and
// selection do not leak from one to the next. Rows are looked up by name because sorting moves
// them.
struct List
{
    // Declared before `list`, whose initialiser takes its address as the parent. The window also
    // deletes the list as its child, so nothing here deletes it.
    QWidget window;
    CArchiveContentWidget* list = new CArchiveContentWidget(&window);

    List()
    {
        // The columns must exist before a listing is set or a sort is asked for. Their numbers are
        // used bare in the tests: 0 Name, 1 Size, 2 Modified, 3 Type, 4 Packed, 5 Secure.
        list->setColumnCount(6);
        list->setHorizontalHeaderLabels({"Name", "Size", "Modified", "Type", "Packed", "Secure"});
        window.resize(900, 400);
        list->resize(900, 400);
    }
    // Reads the names from the cells from top to bottom, so the result is the order on screen and
    // not that of the listing passed in.
    QStringList Names() const
    {
        QStringList names;
        for (int row = 0; row < list->rowCount(); ++row)
            names << list->item(row, 0)->text();
        return names;
    }
    QString Text(const QString& name, int column) const
    {
        const int row = Names().indexOf(name);
        return row < 0 ? QStringLiteral("<none>") : list->item(row, column)->text();
    }
    // The name must be on a row: unlike Text, this has no answer for a missing one.
    QColor Color(const QString& name, int column) const
    {
        return list->item(Names().indexOf(name), column)->foreground().color();
    }
};

// An archive root in listing order: ".", two folders, files with equal
// sizes, and every protection kind.
Listing ArchiveRoot()
{
    // Ties are built in on purpose: zeta.txt and Mid.doc share size 10, zeta.txt and b.txt are
    // both fully protected. The two folders are kept apart in the listing, so that a sort has to
    // bring them together.
    return {Dots("."),
            Item("zeta.txt", kFull, 10, 5, 5),
            Item("Beta", kDir | kPartly, 0, 0, 2),
            Item("alpha.bin", 0, 30, 0, 1),
            Item("Mid.doc", kPartly, 10, 7, 9),
            Item("docs", kDir | kFull, 0, 0, 3),
            Item("b.txt", kFull, 20, 4, 7)};
}

TEST(ArchiveContentWidget, SortKeepsDotsAndFoldersFirstInEveryColumnAndOrder)
{
    List l;
    const Listing listing = ArchiveRoot();
    // The last argument names the rows to select; it is empty here because only the order matters.
    l.list->SetItemDescrList(&listing, true, true, {});
    const QStringList folders = {"Beta", "docs"};
    // Files ordered ascending per column; ties keep listing order.
    const struct
    {
        int column;
        QStringList files;
    } cases[] = {
        {0, {"alpha.bin", "b.txt", "Mid.doc", "zeta.txt"}},
        {1, {"zeta.txt", "Mid.doc", "b.txt", "alpha.bin"}},
        {2, {"alpha.bin", "zeta.txt", "b.txt", "Mid.doc"}},
        {4, {"alpha.bin", "b.txt", "zeta.txt", "Mid.doc"}},
        {5, {"zeta.txt", "b.txt", "Mid.doc", "alpha.bin"}},
    };
    // Type is left out of the table, since its order depends on type texts that this test does not
    // fix. It gets a looser check after the loop.
    for (const auto& c : cases)
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder})
        {
            SCOPED_TRACE(testing::Message() << "column " << c.column << " order " << order);
            l.list->setSorting(c.column, order);
            const QStringList names = l.Names();
            ASSERT_EQ(7, names.size());
            EXPECT_EQ(".", names[0]);
            // Either order of the two folders passes. What counts is that both stand above the
            // files, also when the order is descending and a plain reversal would send them to the
            // bottom.
            EXPECT_TRUE(folders.contains(names[1]) && folders.contains(names[2])) << names.join(",").toStdString();
            // Drops "." and the two folders, rows 0 to 2, which leaves the four files to compare.
            QStringList files = names.mid(3);
            QStringList expected = c.files;
            if (order == Qt::DescendingOrder)
            {
                // Ties keep their listing order in both directions.
                std::reverse(expected.begin(), expected.end());
                // Reversing the whole list also turns the ties around. By size it would give
                // alpha.bin 30, b.txt 20, Mid.doc 10, zeta.txt 10, but zeta.txt comes before
                // Mid.doc in the listing and has to stay there.
                if (c.column == 1)
                    expected = QStringList{"alpha.bin", "b.txt", "zeta.txt", "Mid.doc"};
                // The same for protection: the tied pair is zeta.txt and b.txt, both fully
                // protected, and the reversal would put b.txt first.
                if (c.column == 5)
                    expected = QStringList{"alpha.bin", "Mid.doc", "zeta.txt", "b.txt"};
            }
            EXPECT_EQ(expected, files) << files.join(",").toStdString();
        }
    // Type compares the type texts: still "." and folders first.
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder})
    {
        l.list->setSorting(3, order);
        const QStringList names = l.Names();
        EXPECT_EQ(".", names[0]);
        EXPECT_TRUE(folders.contains(names[1]) && folders.contains(names[2]));
    }
    // A folder's ".." row stays first too.
    const Listing folder = {Dots(".."), Item("b", kDir), Item("a.txt", 0, 1)};
    l.list->SetItemDescrList(&folder, false, false, {});
    l.list->setSorting(0, Qt::DescendingOrder);
    EXPECT_EQ((QStringList{"..", "b", "a.txt"}), l.Names());
}

TEST(ArchiveContentWidget, BadSortColumnIsIgnored)
{
    List l;
    const Listing listing = ArchiveRoot();
    l.list->SetItemDescrList(&listing, true, true, {});
    l.list->setSorting(1, Qt::AscendingOrder);
    const QStringList before = l.Names();
    // Six columns make 0 to 5 valid. The three calls try the first number past the end, a negative
    // one and one far out, through both ways of sorting.
    l.list->setSorting(6, Qt::DescendingOrder);
    l.list->setSorting(-1, Qt::DescendingOrder);
    l.list->sortColumnByIndex(42);
    EXPECT_EQ(before, l.Names());
    // The header arrow has to stay with the rows: still on Size, as set before the bad calls.
    EXPECT_EQ(1, l.list->horizontalHeader()->sortIndicatorSection());
}

TEST(ArchiveContentWidget, RowTextsAndColours)
{
    List l;
    Listing listing = ArchiveRoot();
    // A folder shows a size once it carries the computed flag. This one and "empty" below carry
    // it, while Beta does not, so the three cover a size, a computed zero and no size at all.
    CItemDescrPtr computed = Item("sized", kDir | ITEM_ATTR_SIZE_COMPUTED, 2048);
    CItemDescrPtr computedZero = Item("empty", kDir | ITEM_ATTR_SIZE_COMPUTED, 0);
    CItemDescrPtr zero = Item("zero.txt", kFull, 0, 0);
    // A bzip2 member: the archive stores no size for it.
    CItemDescrPtr unknown = Item("data.txt", ITEM_ATTR_SIZE_UNKNOWN, 0, 60);
    listing << computed << computedZero << zero << unknown;
    l.list->SetItemDescrList(&listing, true, true, {});

    // A file with packed size 0 shows dashes, but a folder's cell stays blank.
    EXPECT_EQ("--", l.Text("alpha.bin", 4));
    EXPECT_EQ("", l.Text("Beta", 4));
    EXPECT_EQ("Not-Protected", l.Text("alpha.bin", 5));
    // Mid.doc has both protection bits, which gives its own text and not "Protected".
    EXPECT_EQ("Unknown", l.Text("Mid.doc", 5));
    EXPECT_EQ("Protected", l.Text("zeta.txt", 5));
    EXPECT_EQ("", l.Text(".", 5));
    // The expected text comes from the same formatter, so a change in how sizes are written does
    // not break this test. The next check is needed beside it, as two empty texts would also be
    // equal.
    EXPECT_EQ(GenerateSizeText(2048, false, unsigned(-1), 1024), l.Text("sized", 1));
    EXPECT_FALSE(l.Text("sized", 1).isEmpty());
    // A computed size of zero leaves a folder's cell as blank as one that was not computed. For a
    // file, zero is a real size and is shown, as zero.txt proves two lines on.
    EXPECT_EQ("", l.Text("empty", 1));
    EXPECT_EQ("", l.Text("Beta", 1));
    EXPECT_FALSE(l.Text("zero.txt", 1).isEmpty());
    // The stored size is 0 here as in zero.txt. The unknown flag alone makes the difference
    // between a blank cell and a shown zero.
    EXPECT_EQ("", l.Text("data.txt", 1));
    for (int column = 0; column < 6; ++column)
    {
        // The red covers the whole row, and a partly protected file gets it just like one without
        // protection. Full protection does not.
        EXPECT_EQ(QColor(240, 0, 0), l.Color("alpha.bin", column));
        EXPECT_EQ(QColor(240, 0, 0), l.Color("Mid.doc", column));
        EXPECT_NE(QColor(240, 0, 0), l.Color("zeta.txt", column));
    }
    EXPECT_FALSE(l.list->isColumnHidden(4));
    EXPECT_FALSE(l.list->isColumnHidden(5));

    // A folder view: no Packed or Secure columns, hidden items dimmed.
    const Listing folder = {Dots(".."), Item(".bashrc", ITEM_ATTR_HIDDEN, 3), Item("plain", 0, 3)};
    // The same widget is given a second listing, so this also checks that the columns shown for
    // the archive are hidden again.
    l.list->SetItemDescrList(&folder, false, false, {});
    EXPECT_TRUE(l.list->isColumnHidden(4));
    EXPECT_TRUE(l.list->isColumnHidden(5));
    // The hidden column still has a cell, with an empty text, so code that reads it by column
    // number finds an item.
    EXPECT_EQ("", l.Text("plain", 5));
    // Hidden files are dimmed through the alpha of the text colour. The margin leaves room for
    // rounding, as the colour stores alpha as an integer.
    EXPECT_NEAR(0.45, l.Color(".bashrc", 0).alphaF(), 0.01);
    EXPECT_EQ(255, l.Color("plain", 0).alpha());
}

// Where a name's characters are drawn: the name cell of the list's only
// row, painted with `name` as the item.
QImage NameCell(List& l, const QString& name)
{
    const Listing listing = {Item(name, 0, 10)};
    l.list->SetItemDescrList(&listing, true, true, {});
    // One fixed width gives all pictures the same size, which the comparison by pixel column
    // depends on.
    l.list->setColumnWidth(0, 300);
    // Without a current item the cell is painted free of the marks of a current row, so the text
    // is what can differ between two pictures.
    l.list->setCurrentItem(nullptr);
    return l.list->viewport()->grab(l.list->visualItemRect(l.list->item(0, 0))).toImage();
}

// The columns in which two pictures of the same size differ.
QList<int> DifferingColumns(const QImage& a, const QImage& b)
{
    // Scans from left to right and leaves a column at its first differing pixel, so the result is
    // ascending without duplicates: first() is the leftmost difference and last() the rightmost.
    // Equal pictures give an empty list.
    QList<int> columns;
    for (int x = 0; x < qMin(a.width(), b.width()); ++x)
        for (int y = 0; y < qMin(a.height(), b.height()); ++y)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                columns << x;
                break;
            }
    return columns;
}

// A name of Latin letters that starts with digits keeps its order in a
// right-to-left layout: its first characters are drawn left of its
// extension, as in a left-to-right one ("10.z0", never "z0.10"). The
// first digit and the extension's last are found where names that differ
// only there are drawn differently (the digits are equally wide). The
// cell's text stays the plain name.
TEST(ArchiveContentWidget, NamesKeepTheirOwnOrderInARightToLeftLayout)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        List l;
        l.window.setLayoutDirection(direction);
        l.window.show();
        // The layout direction has to be applied and the window laid out before cells are grabbed,
        // so the test waits until it is on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&l.window));
        const QImage plain = NameCell(l, "10.z0");
        // "10.z0" and "20.z0" differ in the first character alone, so the differing columns are
        // where that digit is drawn. "10.z1" does the same for the last character.
        const QList<int> first = DifferingColumns(plain, NameCell(l, "20.z0"));
        const QList<int> last = DifferingColumns(plain, NameCell(l, "10.z1"));
        // An empty list would mean that the changed digit was not drawn, and last() and first()
        // below need at least one element.
        ASSERT_FALSE(first.isEmpty());
        ASSERT_FALSE(last.isEmpty());
        // The whole first digit must lie left of the whole last one. Drawn as "z0.10", the 1 would
        // stand to the right of the z0 and fail this.
        EXPECT_LT(first.last(), last.first());
        // The last picture taken was of "10.z1". An exact match shows that no direction marks were
        // added to the cell's text to keep the order.
        EXPECT_EQ(QStringList{"10.z1"}, l.Names());
    }
}

// The Modified column starts wide enough for a whole date and time, in both
// kinds of view; a width the user gives it afterwards is kept.
TEST(ArchiveContentWidget, TheModifiedColumnShowsWholeDates)
{
    List l;
    // A doubled font makes a width that was fixed for the normal font too narrow, so the column
    // has to be measured with the font in use.
    QFont big = l.list->font();
    big.setPointSize(big.pointSize() * 2);
    l.list->setFont(big);
    Listing listing = ArchiveRoot();
    listing << Item("late", 0, 1, 1, 59);
    // Replaces the date that Item gave with one that has two digits in the day, month, hour,
    // minute and second.
    listing.last()->m_Modified = QDateTime(QDate(2026, 12, 28), QTime(23, 59, 59));
    l.list->SetItemDescrList(&listing, true, true, {});
    // Measured from the text the cell really shows, so the test does not depend on the date
    // format.
    const int needed = l.list->fontMetrics().horizontalAdvance(l.Text("late", 2));
    EXPECT_GT(l.list->columnWidth(2), needed);
    // Forty pixels more than needed is a width that an automatic fit is unlikely to hit by chance,
    // so finding it again below means that it was kept.
    l.list->setColumnWidth(2, needed + 40);
    const Listing folder = {Item("plain", 0, 3)};
    l.list->SetItemDescrList(&folder, false, false, {});
    EXPECT_GT(l.list->columnWidth(2), needed);
    l.list->SetItemDescrList(&listing, true, true, {});
    // The width has to survive a folder view in between as well as a new listing.
    EXPECT_EQ(needed + 40, l.list->columnWidth(2));
}

// The cases: the last dot counts, so "a.b.c" selects "a.b"; a leading dot starts no extension; a
// folder is selected whole, dot or not; but a bundle, though a folder, loses its ".app".
TEST(ArchiveContentWidget, RenamePreselectsTheNameWithoutItsExtension)
{
    const struct
    {
        const char* name;
        quint32 attr;
        const char* selected;
    } cases[] = {
        {"a.b.c", 0, "a.b"},
        {"x.y", kDir, "x.y"},
        {".bashrc", 0, ".bashrc"},
        {"plain", 0, "plain"},
        {"Tool.app", kDir | ITEM_ATTR_BUNDLE, "Tool"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new list for each case, so that the one editor findChild can find belongs to this
        // rename.
        List l;
        l.window.show();
        const Listing listing = {Dots(".."), Item(c.name, c.attr, 1)};
        l.list->SetItemDescrList(&listing, false, false, {});
        // The ".." row takes part in the order, so the row is looked up by name.
        const int row = l.Names().indexOf(c.name);
        l.list->tableEditItem(l.list->item(row, 0));
        auto* editor = l.list->findChild<QLineEdit*>();
        ASSERT_NE(nullptr, editor);
        EXPECT_EQ(c.selected, editor->selectedText());
    }
}

TEST(ArchiveContentWidget, RenameReportsOnceAndEscapeLeavesNothingPending)
{
    List l;
    l.window.show();
    QApplication::setActiveWindow(&l.window);
    const Listing listing = {Dots(".."), Item("a.txt", 0, 1), Item("b.txt", 0, 1)};
    l.list->SetItemDescrList(&listing, false, false, {});
    QStringList edited;
    // Collects the cell text at the moment of each report, which shows both how often a rename is
    // reported and with which name.
    QObject::connect(l.list, &CArchiveContentWidget::itemEdited,
                     [&edited](QTableWidgetItem* cell) { edited << cell->text(); });

    l.list->tableEditItem(l.list->item(1, 0));
    auto* editor = l.list->findChild<QLineEdit*>();
    ASSERT_NE(nullptr, editor);
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::processEvents();
    // processEvents does not run deferred deletions posted here, so the editor closed by Escape is
    // deleted explicitly before the list is filled again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    l.list->SetItemDescrList(&listing, false, false, {});
    // A cell changed by code looks like a finished edit to a list that still waits for one. If
    // Escape had left the rename pending, "changed" would be reported here.
    l.list->item(1, 0)->setText("changed");
    EXPECT_EQ(0, edited.count());

    l.list->tableEditItem(l.list->item(2, 0));
    editor = nullptr;
    // Takes the visible editor, so that one left over from the cancelled rename cannot be picked
    // by mistake.
    for (QLineEdit* line : l.list->findChildren<QLineEdit*>())
        if (line->isVisible())
            editor = line;
    ASSERT_NE(nullptr, editor);
    editor->setText("c.txt");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits queued
    // Compares the whole list: one report, with the new name, and nothing from the cancelled
    // rename.
    EXPECT_EQ(QStringList{"c.txt"}, edited);
}

// Keys on a folder of "..", f0 … f4 (rows 0-5), starting on row 0.
TEST(ArchiveContentWidget, KeyScriptsSelectRows)
{
    // Tokens are separated by spaces. A small s or c before a capital means that Shift or Ctrl is
    // held for that key, while "S+" and "S-" press and release Shift itself. A sweep runs from the
    // row where Shift went down: from row 3, sUp goes to 2 and sEnd to 5, which leaves 3 to 5 and
    // drops row 2. "*" and "+" leave out the ".." row, but Ins can select it.
    const struct
    {
        const char* script;
        QList<int> selected;
        int current;
    } cases[] = {
        {"", {0}, 0},
        {"Down Down", {2}, 2},
        {"Down Down S+ sDown sDown S-", {2, 3, 4}, 4},
        {"Down Down Down S+ sUp sUp sDown S-", {2, 3}, 2},
        {"Down Down Down S+ sUp sEnd S-", {3, 4, 5}, 5},
        {"Down Down Down S+ sDown sHome S-", {0, 1, 2, 3}, 0},
        {"Down cDown", {2}, 2},
        {"Down Space Down Space", {1, 2}, 2},
        {"*", {1, 2, 3, 4, 5}, 0},
        {"Down *", {2, 3, 4, 5}, 1},
        {"+", {1, 2, 3, 4, 5}, 0},
        {"+ -", {0}, 0},
        {"+ Esc", {0}, 0},
        {"Ins Ins", {0, 1}, 2},
        {"Ins Ins Up Ins", {0}, 2},
        {"End Backspace", {5}, 5},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.script);
        // Each script starts on a fresh list, with row 0 current and selected, as the empty script
        // checks.
        List l;
        const Listing listing = {Dots(".."),     Item("f0", 0, 1), Item("f1", 0, 1),
                                 Item("f2", 0, 1), Item("f3", 0, 1), Item("f4", 0, 1)};
        l.list->SetItemDescrList(&listing, false, false, {});
        for (const QString& token : QString(c.script).split(' ', Qt::SkipEmptyParts))
        {
            // The capital in second place tells a prefix from a name: "sDown" is Shift with Down,
            // while "Space" and "S+" begin with a capital S and pass through whole.
            const bool shift = token.startsWith('s') && token.size() > 1 && token[1].isUpper();
            const bool ctrl = token.startsWith('c') && token.size() > 1 && token[1].isUpper();
            const QString name = (shift || ctrl) ? token.mid(1) : token;
            const Qt::KeyboardModifiers mods = shift ? Qt::ShiftModifier : ctrl ? Qt::ControlModifier : Qt::NoModifier;
            // Pressed without a release, so that the sweep stays open over the following tokens
            // until "S-".
            if (name == "S+")
                QTest::keyPress(l.list, Qt::Key_Shift);
            else if (name == "S-")
                QTest::keyRelease(l.list, Qt::Key_Shift);
            else if (name == "*")
                QTest::keyClick(l.list, '*');
            else if (name == "+")
                QTest::keyClick(l.list, '+');
            else if (name == "-")
                QTest::keyClick(l.list, '-');
            else
            {
                static const QMap<QString, Qt::Key> keys = {
                    {"Down", Qt::Key_Down}, {"Up", Qt::Key_Up},         {"Home", Qt::Key_Home},
                    {"End", Qt::Key_End},   {"Space", Qt::Key_Space},   {"Ins", Qt::Key_Insert},
                    {"Esc", Qt::Key_Escape}, {"Backspace", Qt::Key_Backspace}};
                // Stops at a misspelt token. A lookup in the constant map would otherwise return
                // an empty key and the script would go on without a word.
                ASSERT_TRUE(keys.contains(name)) << name.toStdString();
                // Sent as one event: QTest would press and release the
                // modifier keys around it, and Shift's release ends a sweep.
                QKeyEvent press(QEvent::KeyPress, keys[name], mods);
                QApplication::sendEvent(l.list, &press);
            }
        }
        EXPECT_EQ(c.selected, l.list->selectedRows());
        // The current row is checked apart from the selection because they can differ: after "Ins
        // Ins" rows 0 and 1 are selected and row 2 is current.
        EXPECT_EQ(c.current, l.list->currentRow());
    }
}

TEST(ArchiveContentWidget, KeysThatReportToTheWindow)
{
    List l;
    const Listing listing = {Dots("."), Item("a", kDir), Item("b.txt", 0, 1)};
    l.list->SetItemDescrList(&listing, true, false, {});
    QSignalSpy activated(l.list, &CArchiveContentWidget::itemDescrSelected);
    QSignalSpy back(l.list, &CArchiveContentWidget::backPressed);
    QSignalSpy front(l.list, &CArchiveContentWidget::frontPressed);
    QSignalSpy ctrlChar(l.list, &CArchiveContentWidget::ctrlAndCharPressed);
    QSignalSpy size(l.list, &CArchiveContentWidget::sizeRequested);

    // Moves to row 2 first, so that the 0 reported for Backspace cannot come from the current row.
    QTest::keyClick(l.list, Qt::Key_End);
    QTest::keyClick(l.list, Qt::Key_Backspace);
    ASSERT_EQ(1, activated.count());
    EXPECT_EQ(0, activated.at(0).at(0).toInt()); // the "." row: leave the archive
    // Backspace reports the "." row without moving there.
    EXPECT_EQ((QList<int>{2}), l.list->selectedRows());

    // Left without Alt must not count as going back. The counts of one below then belong to the
    // two Alt keys alone.
    QTest::keyClick(l.list, Qt::Key_Left);
    EXPECT_EQ(0, back.count());
    QTest::keyClick(l.list, Qt::Key_Left, Qt::AltModifier);
    QTest::keyClick(l.list, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(1, back.count());
    EXPECT_EQ(1, front.count());

    QTest::keyClick(l.list, Qt::Key_H, Qt::ControlModifier);
    QTest::keyClick(l.list, Qt::Key_D, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(l.list, Qt::Key_Return, Qt::ControlModifier);
    // Three keys were sent and two reported: Ctrl+Alt+D is not taken for a Ctrl key.
    ASSERT_EQ(2, ctrlChar.count());
    EXPECT_EQ(Qt::Key_H, ctrlChar.at(0).at(0).toInt());
    EXPECT_EQ(Qt::Key_Return, ctrlChar.at(1).at(0).toInt());

    QTest::keyClick(l.list, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_EQ(1, size.count());
    EXPECT_TRUE(size.at(0).at(0).toBool());

    // From row 2 up to row 1. The count of two below includes the earlier Backspace.
    QTest::keyClick(l.list, Qt::Key_Up);
    QTest::keyClick(l.list, Qt::Key_Return);
    ASSERT_EQ(2, activated.count());
    EXPECT_EQ(1, activated.at(1).at(0).toInt()); // "a"

    QTest::keyClick(l.list, Qt::Key_F6, Qt::ControlModifier);
    // Ctrl+F6 sorts by Size, seen here by the header's arrow.
    EXPECT_EQ(1, l.list->horizontalHeader()->sortIndicatorSection());
}

TEST(ArchiveContentWidget, SelectNamesRows)
{
    List l;
    const Listing listing = {Dots(".."), Item("a", 0, 1), Item("b", 0, 1), Item("c", 0, 1)};
    // The names are given out of row order and one does not exist. The unknown one is skipped, and
    // the current row is the topmost match, "a" on row 1, not the first name in the list.
    l.list->SetItemDescrList(&listing, false, false, {"c", "a", "missing"});
    EXPECT_EQ((QList<int>{1, 3}), l.list->selectedRows());
    EXPECT_EQ(1, l.list->currentRow());
    EXPECT_TRUE(l.list->isExtendedSelection());

    l.list->SetItemDescrList(&listing, false, false, {});
    // Without names the selection falls back to row 0 alone and the extended mode ends.
    EXPECT_EQ((QList<int>{0}), l.list->selectedRows());
    EXPECT_EQ(0, l.list->currentRow());
    EXPECT_FALSE(l.list->isExtendedSelection());

    // No name matches: the one range selected before stays selected.
    l.list->setRowSelect(0, 4, false);
    // The arguments are a first row and a count: the call before clears rows 0 to 3, and this one
    // selects rows 2 and 3.
    l.list->setRowSelect(2, 2, true);
    l.list->SetItemDescrList(&listing, false, false, {"gone"});
    EXPECT_EQ((QList<int>{2, 3}), l.list->selectedRows());
    EXPECT_EQ(2, l.list->currentRow());
}

// The walker clears and refills its listing after the list was given it:
// the list keeps showing its own copy, and keys and sorts stay sound.
TEST(ArchiveContentWidget, WalkerRegeneratingBeforeTheNextListingIsHarmless)
{
    List l;
    l.window.show();
    Listing walkerList = ArchiveRoot();
    l.list->SetItemDescrList(&walkerList, true, true, {});
    // The items are shared pointers, so the list's copy keeps them alive after the source is
    // cleared.
    walkerList.clear();
    walkerList << Item("other", 0, 1);

    for (int column = 0; column < 6; ++column)
    {
        l.list->sortColumnByIndex(column);
        l.list->sortColumnByIndex(column);
    }
    // These keys read the items behind the rows for moving, selecting and activating, all after
    // the source was emptied and refilled.
    QTest::keyClick(l.list, Qt::Key_End);
    QTest::keyClick(l.list, Qt::Key_Asterisk);
    QTest::keyClick(l.list, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(l.list, Qt::Key_Backspace);
    l.list->repaint();
    // Seven rows from the first listing, although the source now holds one item.
    EXPECT_EQ(7, l.list->rowCount());
    EXPECT_TRUE(l.list->ItemAt(6));
    // Row 7 is one past the end and -1 is what "no row" looks like. Both give a null pointer.
    EXPECT_FALSE(l.list->ItemAt(7));
    EXPECT_FALSE(l.list->ItemAt(-1));
    EXPECT_EQ(".", l.Names().first());
}

TEST(ArchiveContentWidget, HoverRowIsGrayAndRestored)
{
    List l;
    const Listing listing = {Dots(".."), Item("a", 0, 1), Item("b", 0, 1)};
    l.list->SetItemDescrList(&listing, false, false, {});
    // Kept for the last check: leaving the row must bring back its own brush.
    const QBrush before = l.list->item(1, 0)->background();
    l.list->setCurrentMouseHoverRow(1);
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(QBrush(Qt::gray), l.list->item(1, column)->background());
    // -1 stands for no hovered row.
    l.list->setCurrentMouseHoverRow(-1);
    EXPECT_EQ(before, l.list->item(1, 0)->background());
}

TEST(ArchiveContentWidget, KeysBeforeTheFirstListingDoNothing)
{
    // No listing is set here, so there are no rows and no items for a key to act on.
    List l;
    QSignalSpy size(l.list, &CArchiveContentWidget::sizeRequested);
    QTest::keyClick(l.list, Qt::Key_Space);
    QTest::keyClick(l.list, Qt::Key_Asterisk);
    EXPECT_EQ(0, size.count());
}
} // namespace

namespace
{
TEST(ArchiveContentWidget, MouseSelectsAndDragsTheSelection)
{
    List l;
    l.window.show();
    const Listing listing = {Dots(".."), Item("a", 0, 1), Item("b", 0, 1), Item("c", 0, 1)};
    l.list->SetItemDescrList(&listing, false, false, {});
    QSignalSpy drag(l.list, &CArchiveContentWidget::contentSelectionDrag);
    // The middle of the Size cell, in the viewport's coordinates, which is why the mouse events go
    // to the viewport and not to the list.
    const auto centre = [&](int row) { return l.list->visualItemRect(l.list->item(row, 1)).center(); };

    QTest::mouseClick(l.list->viewport(), Qt::LeftButton, Qt::NoModifier, centre(1));
    EXPECT_EQ((QList<int>{1}), l.list->selectedRows());
    QTest::mouseClick(l.list->viewport(), Qt::LeftButton, Qt::ControlModifier, centre(3));
    EXPECT_EQ((QList<int>{1, 3}), l.list->selectedRows());
    // Ctrl on a selected row takes it out again and leaves row 3, which the drag below starts
    // from.
    QTest::mouseClick(l.list->viewport(), Qt::LeftButton, Qt::ControlModifier, centre(1));
    EXPECT_EQ((QList<int>{3}), l.list->selectedRows());

    // A press on a selected row arms a drag that starts once past 2 pixels.
    QTest::mousePress(l.list->viewport(), Qt::LeftButton, Qt::NoModifier, centre(3));
    // Built by hand so that the move carries the left button as held. Five pixels are past the
    // limit of two.
    QMouseEvent move(QEvent::MouseMove, centre(3) + QPoint(5, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(l.list->viewport(), &move);
    // The second move is past the limit as well, but a drag under way must not be reported again.
    QApplication::sendEvent(l.list->viewport(), &move);
    QTest::mouseRelease(l.list->viewport(), Qt::LeftButton, Qt::NoModifier, centre(3) + QPoint(5, 0));
    EXPECT_EQ(1, drag.count());
    // The release after a drag is not a click and leaves the selection as it was.
    EXPECT_EQ((QList<int>{3}), l.list->selectedRows());
}
} // namespace
