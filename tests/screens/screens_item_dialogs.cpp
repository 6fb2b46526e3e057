// Screens of the properties window and the archive test dialog.
#include <QCoreApplication>
#include <QDateTime>
#include <QThread>

#include "ScreenRegistry.h"
#include "dialogs/FilePropertiesWindow.h"
#include "dialogs/TestDlg.h"
#include "engine/DamageReport.h"

namespace
{
using Node = CTreeItemPtr;

// One fixed moment from which the item times are derived.
const QDateTime kWhen(QDate(2024, 5, 17), QTime(10, 30, 0));

// Makes an unlinked tree node whose item is filled in by hand; a caller that wants a tree links
// the nodes itself.
Node MakeNode(const QString& path, quint32 attr, qint64 size)
{
    Node node(new CQTreeItem<CItemDescr>());
    CItemDescr& item = *node->m_Item;
    item.m_Path.SetFullPath(path);
    item.m_Attr = attr;
    item.m_Size = size;
    item.m_Modified = kWhen;
    // Fixed times, so that the screen never depends on the disk.
    item.SetCreated(kWhen.addDays(-30));
    // Gives three distinct dates: created on 17 April, modified on 17 May and last read on 19 May
    // 2024.
    item.SetLastRead(kWhen.addDays(2));
    return node;
}

const Screens::Registrar propertiesFile("properties-file", [] {
    return new CFilePropertiesWindow(MakeNode(QStringLiteral("/home/user/Documents/report.pdf"), ITEM_ATTR_READONLY,
                                              2345678),
                                     false);
});

// The second argument is true here and for the folder below, whose items carry ITEM_ATTR_ARCHIVED,
// and false for the file with a path on disk.
const Screens::Registrar propertiesArchiveItem("properties-archive-item", [] {
    return new CFilePropertiesWindow(MakeNode(QStringLiteral("docs/notes.txt"), ITEM_ATTR_ARCHIVED, 18432), true);
});

// A folder of an archive: 1234 pictures in 56 folders, counted by the
// window's own thread before the grab.
const Screens::Registrar propertiesFolder("properties-folder", [] {
    // The day folders are linked before the pictures, because each picture finds its parent by
    // name among the node's children. A name not linked yet would give a null parent.
    Node node = MakeNode(QStringLiteral("photos/2024"), ITEM_ATTR_ARCHIVED | ITEM_ATTR_DIRECTORY, 0);
    for (int d = 0; d < 56; ++d)
        CQTreeItem<CItemDescr>::Link(
            MakeNode(QStringLiteral("photos/2024/day%1").arg(d), ITEM_ATTR_ARCHIVED | ITEM_ATTR_DIRECTORY, 0), node);
    for (int f = 0; f < 1234; ++f) {
        // Spreads the pictures over the folders in turn: picture 57 goes to day1. As 1234 is 22 *
        // 56 + 2, day0 and day1 hold 23 pictures and the others 22. The sizes add up to 734009114
        // bytes.
        const QString dir = QStringLiteral("day%1").arg(f % 56);
        CQTreeItem<CItemDescr>::Link(
            MakeNode(QStringLiteral("photos/2024/%1/img%2.jpg").arg(dir).arg(f), ITEM_ATTR_ARCHIVED, 594821),
            node->m_Children.value(dir));
    }
    auto* window = new CFilePropertiesWindow(node, true);
    // Waits until the label no longer shows the placeholder, for at most 200 rounds of up to about
    // 15 ms, some three seconds. When the time runs out the window is returned as it is. The text
    // must equal the window's own placeholder, or the loop ends at once.
    for (int i = 0; i < 200 && window->ui.labelContainsValue->text() == QLatin1String("Computing..."); ++i) {
        // The count comes from another thread, and the label can change only while this thread
        // handles its events.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return window;
});

// The dialog in a final state, without a test thread.
QWidget* TestDialogIn(int status)
{
    // The reader is a null pointer, so the state shown comes just from the calls below.
    auto* dlg = new CTestDlg(QSharedPointer<IUnarc>(), nullptr);
    const QString path = QStringLiteral("/home/user/Downloads/holiday photos.zip");
    dlg->ShowArcPath(path, path);
    dlg->SetStatusAndFinish(status);
    return dlg;
}

const Screens::Registrar testOk("test-ok", [] { return TestDialogIn(CTestDlg::StatusOk); });
const Screens::Registrar testBroken("test-broken", [] { return TestDialogIn(CTestDlg::StatusBroken); });
const Screens::Registrar testPassword("test-password", [] { return TestDialogIn(CTestDlg::StatusInvalidPassword); });
// Does not use TestDialogIn, because the failures have to be in place before the status is set and
// the dialog finishes.
const Screens::Registrar testDamaged("test-damaged", [] {
    auto* dlg = new CTestDlg(QSharedPointer<IUnarc>(), nullptr);
    const QString path = QStringLiteral("/home/user/Downloads/holiday photos.zq");
    dlg->ShowArcPath(path, path);
    IUnarc::CTestFailure failure;
    failure.code = -3;
    failure.entry = QStringLiteral("2024/summer/beach at sunset.jpg");
    failure.reason = CDamageReport::CrcErrorText();
    dlg->m_Failures = {failure};
    dlg->SetStatusAndFinish(CTestDlg::StatusDamagedEntry);
    return dlg;
});
// Also built in other languages by name. The reason texts are fetched each time the screen is
// built, after the language is installed; kept in a static, they would stay in the first language.
const Screens::Registrar testDamagedMany("test-damaged-many", [] {
    auto* dlg = new CTestDlg(QSharedPointer<IUnarc>(), nullptr);
    const QString path = QStringLiteral("/home/user/Downloads/holiday photos.zip");
    dlg->ShowArcPath(path, path);
    // The reasons as the readers give them, in the language on show.
    const QList<QPair<QString, QString>> damaged = {
        {QStringLiteral("2024/summer/beach at sunset.jpg"), CDamageReport::CrcErrorText()},
        {QStringLiteral("2024/summer/harbour.jpg"), CDamageReport::DataErrorText()},
        {QStringLiteral("2024/autumn/forest walk.mp4"), CDamageReport::UnexpectedEndOfDataText()}};
    for (const auto& entry : damaged) {
        IUnarc::CTestFailure failure;
        failure.code = -3;
        failure.entry = entry.first;
        failure.reason = entry.second;
        dlg->m_Failures.append(failure);
    }
    // Comes last, once all three failures are in the list.
    dlg->SetStatusAndFinish(CTestDlg::StatusDamagedEntry);
    return dlg;
});
} // namespace
