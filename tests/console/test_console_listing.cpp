// The listing rows of the console archiver: fixed columns with bars at 40
// and 55, overflowing columns, and the depth-first order of an archive tree.
#include <gtest/gtest.h>

#include <QDateTime>

#include "console/ConsoleListing.h"
#include "console/ConsoleTerminal.h"
#include "engine/AFS.h"

namespace
{
CTreeItemPtr AddNode(const CTreeItemPtr& parent, const QString& path, bool folder, qint64 size = 0)
{
    CTreeItemPtr node(new CTreeItem);
    node->m_Item->m_Path.SetFullPath(path);
    node->m_Item->m_Attr = folder ? ITEM_ATTR_DIRECTORY : 0;
    node->m_Item->m_Size = size;
    node->m_Item->m_Modified = QDateTime(QDate(2024, 2, 29), QTime(23, 5, 9));
    CTreeItem::Link(node, parent);
    return node;
}
} // namespace

TEST(ConsoleListing, RowLayout)
{
    struct Case
    {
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
        if (c.name.size() <= 39) {
            EXPECT_EQ(FormatListingRow(c.name, c.size, c.date).size(), 79);
        }
    }
}

TEST(ConsoleListing, TreeIsPrintedDepthFirstWithFolderSlashes)
{
    const CTreeItemPtr root = CAFS::NewRoot();
    AddNode(root, "a.txt", false, 512);
    const CTreeItemPtr docs = AddNode(root, "docs", true);
    AddNode(docs, "docs/readme", false, 3 * 1024 * 1024 / 2);
    const CTreeItemPtr sub = AddNode(docs, "docs/sub", true);
    AddNode(sub, "docs/sub/z", false, 0);
    AddNode(root, "B.txt", false, 1);

    CConsoleTerminal terminal;
    printArchiveListing(root);
    const QString date = " 29.02.2024 23:05:09";
    const QString expected = FormatListingRow("B.txt", " 1 bytes", date) + "\n"
                             + FormatListingRow("a.txt", " 512 bytes", date) + "\n"
                             + FormatListingRow("docs/", " DIR", date) + "\n"
                             + FormatListingRow("docs/readme", " 1.50 MB", date) + "\n"
                             + FormatListingRow("docs/sub/", " DIR", date) + "\n"
                             + FormatListingRow("docs/sub/z", " 0 bytes", date) + "\n";
    EXPECT_EQ(terminal.Printed(), expected);
}

TEST(ConsoleListing, ArchiveHeader)
{
    CConsoleTerminal terminal;
    printArchiveHeader("/tmp/a.zq");
    EXPECT_EQ(terminal.Printed(), "\nArchive: /tmp/a.zq\n\n"
                                      + FormatListingRow("    NAME", "    SIZE", "    DATE") + "\n"
                                      + FormatListingRow(QString(39, '-'), QString(14, '-'), QString(23, '-'))
                                      + "\n");
}
