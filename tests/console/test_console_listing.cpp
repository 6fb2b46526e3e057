// The listing rows of the console archiver: fixed columns with bars at 40
// and 55, overflowing columns, and the depth-first order of an archive tree.
#include <gtest/gtest.h>

#include <QDateTime>

#include "console/ConsoleListing.h"
#include "console/ConsoleTerminal.h"
#include "engine/AFS.h"
#include "support/ZoneScope.h"

namespace
{
// Makes one item, hangs it below parent and returns it, so the result can serve as the parent of
// further nodes. The path is the full one from the archive's root, not a name relative to parent:
// the file z below docs/sub is added as "docs/sub/z". A folder is marked by its attribute alone
// and its path is passed without a closing slash; the slash in the expected rows comes from the
// listing.
CTreeItemPtr AddNode(const CTreeItemPtr& parent, const QString& path, bool folder, qint64 size = 0)
{
    CTreeItemPtr node(new CTreeItem);
    node->m_Item->m_Path.SetFullPath(path);
    node->m_Item->m_Attr = folder ? ITEM_ATTR_DIRECTORY : 0;
    node->m_Item->m_Size = size;
    // One fixed local time for every node. Its single-digit month, minute and second parts show
    // the zero padding: the date column reads " 29.02.2024 23:05:09".
    node->m_Item->m_Modified = QDateTime(QDate(2024, 2, 29), QTime(23, 5, 9));
    CTreeItem::Link(node, parent);
    return node;
}
} // namespace

// Spells the rows out character by character. The other tests build their expected text with
// FormatListingRow itself, so a change of the layout is noticed here and not there.
TEST(ConsoleListing, RowLayout)
{
    struct Case
    {
        // A row that fits adds up to 39 + bar + 14 + bar + 24 = 79 characters. With a name of 45
        // the size follows after one blank and ends at 54, so the second bar is back in place at
        // 55. With a name of 70 neither bar fits, and the row grows to 70 + 1 + 10 + 1 + 20 + 1 =
        // 103.
        QString name, size, date, expected;
    } cases[] = {
        {"    NAME", "    SIZE", "    DATE",
         "    NAME" + QString(31, ' ') + "|    SIZE" + QString(6, ' ') + "|    DATE" + QString(16, ' ')},
        {QString(39, '-'), QString(14, '-'), QString(23, '-'),
         QString(39, '-') + "|" + QString(14, '-') + "|" + QString(23, '-') + " "},
        // Exactly 39 characters: the bar follows at once.
        {QString(39, 'n'), " 1 bytes", " d", QString(39, 'n') + "| 1 bytes" + QString(6, ' ') + "| d" + QString(22, ' ')},
        // 40 or more: one blank and no bar; the rest moves right.
        {QString(45, 'n'), " 1 bytes", " d",
         QString(45, 'n') + "  1 bytes|" + " d" + QString(22, ' ')},
        // A row that ends beyond 79 still gets one blank.
        {QString(70, 'n'), QString(10, 's'), " 01.01.2000 00:00:00",
         QString(70, 'n') + " " + QString(10, 's') + " " + " 01.01.2000 00:00:00" + " "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatListingRow(c.name, c.size, c.date), c.expected) << qPrintable(c.name);
    for (const Case& c : cases) {
        // Only rows whose name fits its column are held to the fixed width; the row with the name
        // of 70 characters is longer.
        if (c.name.size() <= 39) {
            EXPECT_EQ(FormatListingRow(c.name, c.size, c.date).size(), 79);
        }
    }
}

// Checks the escaping twice: on single names through Printable, then in the output of a whole
// listing, where it has to happen before the columns are padded.
TEST(ConsoleListing, ControlCharactersAreShownEscaped)
{
    struct Case
    {
        // Some literals are split because a hex escape in C++ takes every hex digit that follows:
        // the b and e of "ber" would be read as part of it. The zero character is added as a QChar
        // since a C string would end there. A backslash in a name stays single, so the shown text
        // is for reading and cannot be turned back into the name.
        QString name, shown;
    } cases[] = {
        {"plain.txt", "plain.txt"},
        {QString::fromUtf8("\xc3\xbc" "ber \xe2\x82\xac.txt"), QString::fromUtf8("\xc3\xbc" "ber \xe2\x82\xac.txt")},
        {"a\x1b[2Jb", "a\\x1b[2Jb"},
        {"t\x1b]0;title\x07", "t\\x1b]0;title\\a"},
        {"cr\rlf\ntab\t", "cr\\rlf\\ntab\\t"},
        {"bs\b vt\v ff\f", "bs\\b vt\\v ff\\f"},
        {QString("nul") + QChar(0) + "\x01\x1f", "nul\\x00\\x01\\x1f"},
        {"del\x7f", "del\\x7f"},
        {"\x1b", "\\x1b"},
        {"back\\slash", "back\\slash"},
        // C1 controls: U+009B alone starts a terminal command, as ESC [ does.
        {QString("c1") + QChar(0x9b) + "2J" + QChar(0x80) + QChar(0x9f), "c1\\x9b2J\\x80\\x9f"},
        {QString("nbsp") + QChar(0xa0) + QChar(0xff), QString("nbsp") + QChar(0xa0) + QChar(0xff)},
        // Bidi embeddings, overrides and isolates; the marks beside them stay.
        {QString("invoice") + QChar(0x202e) + "fdp.exe", "invoice\\u202efdp.exe"},
        {QString(QChar(0x202a)) + QChar(0x202b) + QChar(0x202c) + QChar(0x202d), "\\u202a\\u202b\\u202c\\u202d"},
        {QString(QChar(0x2066)) + QChar(0x2067) + QChar(0x2068) + QChar(0x2069), "\\u2066\\u2067\\u2068\\u2069"},
        {QString("lrm") + QChar(0x200e) + QChar(0x2029) + QChar(0x206a), QString("lrm") + QChar(0x200e) + QChar(0x2029) + QChar(0x206a)},
    };
    // The failure message carries the escaped text, as the raw name would send its control
    // characters to the terminal that runs the test.
    for (const Case& c : cases)
        EXPECT_EQ(ConsoleIO::Printable(c.name), c.shown) << qPrintable(c.shown);

    // The rows of a listing carry the escaped names.
    CConsoleTerminal terminal;
    const CTreeItemPtr root = CAFS::NewRoot();
    const CTreeItemPtr folder = AddNode(root, "d\x1b[1m", true);
    // Printed raw, the carriage return would move the cursor back to the start of the line, and
    // FAKE would overwrite the name of the row.
    AddNode(folder, "d\x1b[1m/f\rFAKE", false, 1);
    printArchiveListing(root);
    const QString printed = terminal.Printed();
    // The blank after the slash is the column's padding: the escaped name with its slash has 9
    // characters, well short of 39. The newline in the next check shows that the second name
    // starts a row of its own.
    EXPECT_TRUE(printed.startsWith("d\\x1b[1m/ ")) << qPrintable(printed);
    EXPECT_TRUE(printed.contains("\nd\\x1b[1m/f\\rFAKE ")) << qPrintable(printed);
    EXPECT_FALSE(printed.contains(QChar(0x1b)));
    EXPECT_FALSE(printed.contains('\r'));
}

TEST(ConsoleListing, TreeIsPrintedDepthFirstWithFolderSlashes)
{
    const CTreeItemPtr root = CAFS::NewRoot();
    AddNode(root, "a.txt", false, 512);
    const CTreeItemPtr docs = AddNode(root, "docs", true);
    // 3 * 1024 * 1024 / 2 is 1572864 bytes, one and a half times 1024 * 1024, hence " 1.50 MB" in
    // the row.
    AddNode(docs, "docs/readme", false, 3 * 1024 * 1024 / 2);
    const CTreeItemPtr sub = AddNode(docs, "docs/sub", true);
    AddNode(sub, "docs/sub/z", false, 0);
    // Added last but expected first: siblings are ordered by character code and not by insertion
    // or alphabet, and 'B' comes before 'a'.
    AddNode(root, "B.txt", false, 1);

    CConsoleTerminal terminal;
    printArchiveListing(root);
    const QString date = " 29.02.2024 23:05:09";
    // Folders and files are sorted together by name, and a folder's contents follow its own row
    // before its next sibling. The size column says DIR for a folder, and "byte" is singular for a
    // size of 1 only.
    const QString expected = FormatListingRow("B.txt", " 1 byte", date) + "\n"
                             + FormatListingRow("a.txt", " 512 bytes", date) + "\n"
                             + FormatListingRow("docs/", " DIR", date) + "\n"
                             + FormatListingRow("docs/readme", " 1.50 MB", date) + "\n"
                             + FormatListingRow("docs/sub/", " DIR", date) + "\n"
                             + FormatListingRow("docs/sub/z", " 0 bytes", date) + "\n";
    EXPECT_EQ(terminal.Printed(), expected);
}

// Every entry of the archive has a row: one below a file, and one whose
// name an earlier entry holds in its folder, which follows that entry.
TEST(ConsoleListing, EntriesBelowAFileAndEntriesOfATakenNameAreListed)
{
    CTreeItemList list;
    for (const auto& e : {std::make_pair("c/", true), std::make_pair("c", false), std::make_pair("a", false),
                          std::make_pair("a/b.txt", false), std::make_pair("z", false)}) {
        CTreeItemPtr node(new CTreeItem);
        // The index is the item's position in the list, taken before the append: 0 for "c/" up to
        // 4 for "z".
        node->m_Item->m_Index = list.size();
        node->m_Item->m_Path.SetFullPath(QString::fromUtf8(e.first));
        node->m_Item->m_Attr = ITEM_ATTR_ARCHIVED | (e.second ? ITEM_ATTR_DIRECTORY : 0);
        // The folder gets a size too, yet its row must still say DIR.
        node->m_Item->m_Size = 7;
        node->m_Item->m_Modified = QDateTime(QDate(2024, 2, 29), QTime(23, 5, 9));
        list.append(node);
    }
    CAFS afs;
    // Here the tree is built from the paths of a flat list, while the tests above link each node
    // to its parent by hand.
    afs.GenerateAFS(list);

    const QString date = " 29.02.2024 23:05:09";
    const QString expected = FormatListingRow("a", " 7 bytes", date) + "\n"
                             + FormatListingRow("a/b.txt", " 7 bytes", date) + "\n"
                             + FormatListingRow("c/", " DIR", date) + "\n"
                             + FormatListingRow("c", " 7 bytes", date) + "\n"
                             + FormatListingRow("z", " 7 bytes", date) + "\n";
    CConsoleTerminal terminal;
    printArchiveListing(afs.GetRoot(), &afs);
    EXPECT_EQ(terminal.Printed(), expected);
}

// The title line stands between two blank lines. The two rows below it are the inputs of the first
// two cases of RowLayout, which hold their exact characters.
TEST(ConsoleListing, ArchiveHeader)
{
    CConsoleTerminal terminal;
    printArchiveHeader("/tmp/a.zq");
    EXPECT_EQ(terminal.Printed(), "\nArchive: /tmp/a.zq\n\n"
                                      + FormatListingRow("    NAME", "    SIZE", "    DATE") + "\n"
                                      + FormatListingRow(QString(39, '-'), QString(14, '-'), QString(23, '-'))
                                      + "\n");
}

namespace
{
// Runs ListingColumns on an item that has nothing but a time set and keeps only the date; name and
// size are filled as well and dropped.
QString DateColumn(const QDateTime& modified)
{
    CItemDescr item;
    item.m_Modified = modified;
    QString name, size, date;
    ListingColumns(item, name, size, date);
    return date;
}
} // namespace

TEST(ConsoleListing, DateColumnIsTheLocalTimeAcrossDaylightSavingChanges)
{
    // Set before any time is converted, because fromMSecsSinceEpoch gives local time and the
    // expected texts hold for this zone only.
    CZoneScope zone("Europe/Berlin");
    const qint64 hour = 3600 * 1000;
    // 2024-03-31 01:00 UTC clocks go from 02:00 to 03:00; 2024-10-27 01:00 UTC
    // they go back from 03:00 to 02:00.
    const qint64 spring = QDateTime(QDate(2024, 3, 31), QTime(1, 0), Qt::UTC).toMSecsSinceEpoch();
    const qint64 autumn = QDateTime(QDate(2024, 10, 27), QTime(1, 0), Qt::UTC).toMSecsSinceEpoch();
    struct Case
    {
        // Milliseconds since 1970 in UTC. Berlin is one hour ahead in winter and two in summer: a
        // second before the spring change is 00:59:59 UTC, shown as 01:59:59, and the change
        // itself is shown as 03:00:00. In autumn the hour from 02:00 comes twice, so the text
        // jumps from 02:59:59 back to 02:00:00.
        qint64 msecs;
        const char* expected;
    } cases[] = {
        {spring - 1000, " 31.03.2024 01:59:59"},
        {spring, " 31.03.2024 03:00:00"},
        {spring - hour, " 31.03.2024 01:00:00"},
        {autumn - 1000, " 27.10.2024 02:59:59"},
        {autumn, " 27.10.2024 02:00:00"},
        {autumn + hour, " 27.10.2024 03:00:00"},
        {0, " 01.01.1970 01:00:00"},
    };
    for (const Case& c : cases) {
        const QDateTime t = QDateTime::fromMSecsSinceEpoch(c.msecs);
        EXPECT_EQ(DateColumn(t), QString::fromLatin1(c.expected)) << c.msecs;
        // The fixed text above pins the value; this check ties the column to Qt's own formatting
        // of the same time.
        EXPECT_EQ(DateColumn(t), t.toString(QStringLiteral(" dd.MM.yyyy hh:mm:ss"))) << c.msecs;
    }
}

TEST(ConsoleListing, DateColumnOfUnusualTimesIsTheLocaleText)
{
    CZoneScope zone("America/New_York");
    // An invalid time, whose text is empty without even the leading blank; the years on both sides
    // of the four-digit range and at its ends; a year before our era; and a time in UTC. The last
    // one keeps its own clock: 07:05:03 stays as it is and does not become 02:05:03 in New York.
    const QDateTime times[] = {
        QDateTime(),
        QDateTime(QDate(999, 12, 31), QTime(23, 59, 59)),
        QDateTime(QDate(1000, 1, 1), QTime(0, 0, 0)),
        QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)),
        QDateTime(QDate(12345, 6, 7), QTime(8, 9, 10)),
        QDateTime(QDate(-44, 3, 15), QTime(12, 0)),
        QDateTime(QDate(2024, 2, 29), QTime(7, 5, 3), Qt::UTC),
    };
    for (const QDateTime& t : times)
        EXPECT_EQ(DateColumn(t), t.toString(QStringLiteral(" dd.MM.yyyy hh:mm:ss"))) << qPrintable(t.toString());
}

TEST(ConsoleListing, RowsOfALargeTreeComeOutInOrderBeforeTheNextMessage)
{
    const CTreeItemPtr root = CAFS::NewRoot();
    QString expected;
    for (int i = 0; i < 300; ++i) {
        // Three digits with leading zeros make the order by name the same as the order of
        // creation; without them f10 would sort before f2.
        const QString name = QString::asprintf("f%03d", i);
        AddNode(root, name, false, i % 7);
        const QString size = " " + QString::number(i % 7) + (i % 7 == 1 ? " byte" : " bytes");
        expected += FormatListingRow(name, size, " 29.02.2024 23:05:09") + "\n";
    }
    CConsoleTerminal terminal;
    printArchiveListing(root);
    // A line written right after the listing must land behind all 300 rows, so rows that the
    // listing gathers must be out by the time it returns.
    ConsoleIO::WriteLine("after");
    EXPECT_EQ(terminal.Printed(), expected + "after\n");
}

namespace
{
// An item as a reader lists it: a folder keeps its full path, a file only
// its folder and name where they make the path.
CItemDescr FlatCaseItem(const QString& path, bool folder, quint32 attr, int index)
{
    CItemDescr item;
    item.m_Index = index;
    item.m_Path.SetFullPath(path);
    if (!folder)
        item.m_Path.DeriveFP();
    item.m_Attr = ITEM_ATTR_ARCHIVED | (folder ? ITEM_ATTR_DIRECTORY : 0) | attr;
    // Size and time depend on the index, so entries of the same path can be told apart in the
    // output. The two files "f" at positions 2 and 3 have 102 and 103 bytes and end in :02 and
    // :03; if one listing swapped them, the texts would differ.
    item.m_Size = 100 + index;
    item.m_Modified = QDateTime(QDate(2024, 2, 29), QTime(23, 5, index % 60));
    return item;
}
} // namespace

// A listing that keeps its items flat prints the rows the tree of the same
// items prints, in the same order, and gives each item the path and marks
// the tree gives it: folders the archive does not list, folders listed
// after their items, names another entry holds, entries below a file, runs
// of slashes, paths too long to write, and the encryption marks.
TEST(ConsoleListing, AFlatListingPrintsAsTheTreeOfTheSameItems)
{
    struct CItem
    {
        QString path;
        bool folder;
        // Further attribute bits; FlatCaseItem adds the archived and directory bits itself.
        quint32 attr;
    };
    // 25 segments of 200 characters with 24 slashes make a path of 5024. The case that cuts it at
    // 3000 ends inside the fifteenth segment, so its last folder has a shorter name of 186
    // characters and is a different folder from the full one.
    const QString seg = QString(200, QLatin1Char('s'));
    QString deep;
    for (int i = 0; i < 25; ++i)
        deep += (i ? "/" : "") + seg;
    const quint32 enc = ITEM_ATTR_ENCRYPTED;
    const struct
    {
        const char* what;
        QVector<CItem> items;
    } cases[] = {
        {"folders made and listed",
         {{"docs/readme", false, 0}, {"docs/sub/z", false, 0}, {"B.txt", false, 0}, {"a.txt", false, 0},
          {"docs", true, 0}, {"x/y/z.txt", false, 0}, {"x/", true, 0}, {"x/y/", true, 0}, {"x/w", false, 0}}},
        {"names another entry holds",
         {{"c/", true, 0}, {"c", false, 0}, {"f", false, 0}, {"f", false, 0}, {"g", true, 0}, {"g", true, 0},
          {"g/in", false, 0}, {"a", false, 0}, {"a/b.txt", false, 0}, {"a/b.txt/c", false, 0}, {"c", true, 0}}},
        {"runs of slashes",
         {{"p//q.txt", false, 0}, {"p/r/", true, 0}, {"//s", false, 0}, {"/abs/t", false, 0},
          {"u///v/w", false, 0}, {"u/v//", true, 0}, {"p/q.txt", false, 0}}},
        {"paths too long to write",
         {{deep, true, 0}, {deep + "/f", false, 0}, {deep + "/g", true, 0}, {deep + "/g/h", false, 0},
          {deep + "/f", false, 0}, {deep.left(3000) + "/short", false, 0}, {"ok", false, 0}}},
        {"names in code-unit order",
         {{QString::fromUtf8("\xc3\xa9"), false, 0}, {"z", false, 0}, {"Z", false, 0},
          {QString::fromUtf8("\xc3\xa4/b"), false, 0}, {QString::fromUtf8("\xf0\x9f\x98\x80"), false, 0},
          {QString::fromUtf8("\xef\xbc\xa1"), false, 0}, {"_", false, 0}, {"a", false, 0}}},
        {"encryption marks",
         {{"e/one", false, enc}, {"e/two", false, 0}, {"f/one", false, enc}, {"f/deep/x", false, enc},
          {"g/", true, 0}, {"h/", true, enc}, {"h/k", false, 0}}},
        {"everything encrypted", {{"e/one", false, enc}, {"e/two", false, enc}, {"top", false, enc}}},
    };
    for (const auto& c : cases) {
        // Both sides get the same flag and are built afresh for each value, since the steps below
        // change the items they hold.
        for (const bool emptyFoldersEncrypted : {false, true}) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(emptyFoldersEncrypted);
            CTreeItemList list;
            CFlatListing flat;
            for (const CItem& item : c.items) {
                // One record feeds both sides, in the same order. Its index equals its position in
                // the list, which the comparison by position at the end relies on.
                const CItemDescr record = FlatCaseItem(item.path, item.folder, item.attr, list.size());
                list.append(CTreeItemPtr::create(CItemDescrPtr::create(record)));
                flat.Add(record);
            }
            CAFS tree;
            tree.GenerateAFS(list);
            bool treeUnencrypted = false;
            tree.FinalizeAFS(&treeUnencrypted, emptyFoldersEncrypted);
            // Starts as the opposite of the tree's answer, so the comparison can hold only if
            // Build really writes the flag.
            bool flatUnencrypted = !treeUnencrypted;
            // Called once all records are added; it stands for both GenerateAFS and FinalizeAFS of
            // the tree.
            flat.Build(&flatUnencrypted, emptyFoldersEncrypted);
            EXPECT_EQ(treeUnencrypted, flatUnencrypted);

            QString fromTree, fromFlat;
            {
                CConsoleTerminal terminal;
                printArchiveListing(tree.GetRoot(), &tree);
                fromTree = terminal.Printed();
            }
            {
                CConsoleTerminal terminal;
                printArchiveListing(flat);
                fromFlat = terminal.Printed();
            }
            // Two empty outputs would be equal as well and prove nothing.
            EXPECT_FALSE(fromTree.isEmpty());
            EXPECT_EQ(fromTree, fromFlat);

            // Counts the items added and not the folders made for them: "everything encrypted"
            // gives 3, though its folder "e" is not in the list. The test stops here on a mismatch
            // because the loop uses this count to index the list.
            ASSERT_EQ(flat.listed(), c.items.size());
            for (int i = 0; i < flat.listed(); ++i) {
                // The list shares its nodes with the tree, so this item shows the path and
                // attributes as the tree left them.
                const CItemDescr& held = *list.at(i)->m_Item;
                const CItemDescr record = flat.Record(i);
                EXPECT_EQ(held.m_Path.FullPath(), record.m_Path.FullPath()) << i;
                // Folder and name are compared on their own too, since equal full paths could
                // still be divided differently.
                EXPECT_EQ(held.m_Path.Dir(), record.m_Path.Dir()) << i;
                EXPECT_EQ(held.m_Path.m_Name, record.m_Path.m_Name) << i;
                EXPECT_EQ(held.m_Attr, record.m_Attr) << i;
            }
        }
    }
}
