// The properties window in German: the day and month in words, one file or
// several in their own forms, the decimal comma and the digit grouping of
// the language.
#include <gtest/gtest.h>

#include <QTest>

#include "dialogs/FilePropertiesWindow.h"
#include "foundation/ZqLocalizationManager.h"
#include "support/TestTimeouts.h"

namespace
{
// Makes item trees in memory, opens the properties window on them and compares its labels with
// fixed German texts. The helper makes single nodes, which the test links under a root for the
// counts. Those arrive only after the window is constructed, so the test runs the event loop until
// the label changes.
CTreeItemPtr PropertiesNode(const QString& inArcPath, quint32 attr, qint64 size = 0)
{
    CTreeItemPtr node(new CQTreeItem<CItemDescr>());
    node->m_Item->m_Path.SetFullPath(inArcPath);
    node->m_Item->m_Attr = attr | ITEM_ATTR_ARCHIVED;
    node->m_Item->m_Size = size;
    node->m_Item->m_Modified = QDateTime(QDate(2024, 5, 17), QTime(10, 30, 0));
    return node;
}
} // namespace

TEST(TranslationsProperties, GermanDatesCountsAndSizesAreGerman)
{
    ASSERT_TRUE(CZqLocalizationManager::instance().InstallNewLocale("de"));

    CFilePropertiesWindow file(PropertiesNode(QStringLiteral("docs/big.bin"), 0, 20030000), true);
    // The window lives on the stack, so it must not delete itself when closed.
    file.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(file.ui.labelModifiedValue->text(), QStringLiteral("Freitag, 17. Mai 2024 10:30:00"));
    // 20030000 / 1048576 is 19.10, shown with one decimal.
    EXPECT_EQ(file.ui.labelSizeValue->text(), QStringLiteral("19,1 MB"));

    const struct
    {
        int files;
        int folders;
        // The rows cover the singular, the plural with a zero, and a count large enough to need
        // grouping.
        const char* text;
    } counts[] = {{1, 1, "1 Datei, 1 Ordner"}, {2, 0, "2 Dateien, 0 Ordner"}, {1234, 2, "1.234 Dateien, 2 Ordner"}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c.text);
        CTreeItemPtr root = PropertiesNode(QStringLiteral("top"), ITEM_ATTR_DIRECTORY);
        for (int d = 0; d < c.folders; ++d)
            CQTreeItem<CItemDescr>::Link(PropertiesNode(QStringLiteral("top/d%1").arg(d), ITEM_ATTR_DIRECTORY), root);
        for (int f = 0; f < c.files; ++f)
            CQTreeItem<CItemDescr>::Link(PropertiesNode(QStringLiteral("top/f%1").arg(f), 0, 1), root);
        CFilePropertiesWindow w(root, true);
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        // Read before the event loop runs, so the wait can tell the first text from the finished
        // count without knowing its wording.
        const QString computing = w.ui.labelContainsValue->text();
        // qWaitFor also carries out deleteLater, which the size computation uses.
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.ui.labelContainsValue->text() != computing; }, CeilingMs(20000)));
        EXPECT_EQ(w.ui.labelContainsValue->text(), QString::fromUtf8(c.text));
    }
    EXPECT_TRUE(CZqLocalizationManager::instance().InstallNewLocale("en"));
}
