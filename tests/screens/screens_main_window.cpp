// The main window: as it starts, on a folder, inside an archive with the
// name code page shown, and with the small tool bar; and the window's form
// alone with each of its two tool bars, a short listing and the side bar's
// places.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "ScreenRegistry.h"
#include "app/ZqARC.h"
#include "app/ZqARCForm.h"
#include "backends/sevenzip/Init7Z.h"
#include "browsing/ArchiveContentWidget.h"
#include "browsing/SideBar.h"
#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "support/ProgramReaders.h"
#include "support/ZipFixtureWriter.h"

namespace
{
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// A folder of folders, documents and archives that stays for the run.
QString Fixture()
{
    static QTemporaryDir dir;
    static bool made = false;
    const QString root = dir.path() + QStringLiteral("/Projects");
    if (!made) {
        made = true;
        for (const char* folder : {"Drafts", "Photos", "Reports 2026"})
            QDir().mkpath(root + QLatin1Char('/') + QLatin1String(folder));
        WriteFile(root + QStringLiteral("/notes.txt"), QByteArray(1800, 'n'));
        WriteFile(root + QStringLiteral("/budget.csv"), QByteArray(5400, 'b'));
        CZipFixtureWriter::Write(root + QStringLiteral("/site backup.zip"),
                                 {CZipFixtureWriter::Entry("css/"), CZipFixtureWriter::Entry("img/"),
                                  CZipFixtureWriter::Entry("index.html", QByteArray(2400, 'h')),
                                  CZipFixtureWriter::Entry("about.html", QByteArray(1300, 'a')),
                                  CZipFixtureWriter::Entry("css/site.css", QByteArray(700, 'c'))});
    }
    ProgramReaders::Install();
    return root;
}

ZqARC* Window(const QString& path)
{
    auto* window = new ZqARC(path);
    window->resize(922, 536);
    QApplication::processEvents();
    return window;
}

const Screens::Registrar shell("main-window-shell", [] { return Window(Fixture()); });

const Screens::Registrar folder("main-folder", [] {
    ZqARC* window = Window(Fixture());
    window->SelectItemsByPathList({Fixture() + QStringLiteral("/notes.txt"), Fixture() + QStringLiteral("/budget.csv")},
                                  true);
    QApplication::processEvents();
    return window;
});

// A narrow window: the status line gives up its wide spacing.
const Screens::Registrar narrow("main-folder-narrow", [] {
    ZqARC* window = Window(Fixture());
    window->resize(680, window->height());
    window->SelectItemsByPathList({Fixture() + QStringLiteral("/notes.txt"), Fixture() + QStringLiteral("/budget.csv")},
                                  true);
    QApplication::processEvents();
    return window;
});

const Screens::Registrar archive("main-archive", [] {
    ZqARC* window = Window(Fixture() + QStringLiteral("/site backup.zip"));
    // As after choosing a code page for the names.
    window->SetCPLabel("IBM866");
    QApplication::processEvents();
    return window;
});

// An archive its reader found damaged: the status bar names it, with the
// damaged entry. mail.tar holds three files; the header of the second one
// has a wrong checksum.
ZqARC* DamagedArchiveWindow()
{
    const QString tar = Fixture() + QStringLiteral("/mail.tar");
    if (!QFile::exists(tar)) {
        static QTemporaryDir src;
        for (const char* name : {"inbox.mbox", "sent.mbox", "drafts.mbox"})
            WriteFile(src.path() + QLatin1Char('/') + QLatin1String(name), QByteArray(900, 'm'));
        QProcess maker;
        maker.start(QStringLiteral("tar"), {QStringLiteral("--format=ustar"), QStringLiteral("-cf"), tar,
                                            QStringLiteral("-C"), src.path(), QStringLiteral("inbox.mbox"),
                                            QStringLiteral("sent.mbox"), QStringLiteral("drafts.mbox")});
        maker.waitForFinished();
        QFile file(tar);
        if (file.open(QIODevice::ReadWrite) && file.seek(3 * 512 + 148)) {
            char byte = 0;
            file.getChar(&byte);
            file.seek(3 * 512 + 148);
            file.putChar(char(byte ^ 1));
        }
    }
    Init7Z();
    ZqARC* window = Window(tar);
    // A picture of a window that has not shown the archive yet still shows what it has.
    (void)QTest::qWaitFor([&] { return window->windowTitle() == QStringLiteral("Zq - mail.tar"); }, 10000);
    return window;
}

const Screens::Registrar damaged("main-archive-damaged", [] { return DamagedArchiveWindow(); });

// The same in a narrow window: the selection text keeps its room, the
// notice is cut short.
const Screens::Registrar damagedNarrow("main-archive-damaged-narrow", [] {
    ZqARC* window = DamagedArchiveWindow();
    window->resize(560, window->height());
    QApplication::processEvents();
    QApplication::processEvents();
    return window;
});

const Screens::Registrar smallBar("main-small-bar", [] {
    CZqArcSettings::instance().SetUserValue(QString::fromLatin1(Const::ShowSmallToolBar), true);
    ZqARC* window = Window(Fixture());
    CZqArcSettings::instance().SetUserValue(QString::fromLatin1(Const::ShowSmallToolBar), false);
    return window;
});

// A bare window that holds the form, showing one tool bar as the main
// window does after start-up.
class FormWindow : public QMainWindow
{
public:
    explicit FormWindow(bool smallBar)
    {
        ui.setupUi(this);
        ui.menuBar->setNativeMenuBar(false);
        ui.smallToolBar->backgroundPicture = QStringLiteral(":/ZqARC/Resources/patt_top_45px.png");
        (smallBar ? ui.mainToolBar : ui.smallToolBar)->hide();
        ui.statusBar->showMessage(QStringLiteral("4 items"));

        ui.sideBar->setupUI();
        CSideBarGroup* places = ui.sideBar->addGroup(QStringLiteral("Computer"));
        for (const char* place : {"user", "Desktop", "Documents", "Downloads"})
            ui.sideBar->addGroupItem(places, QIcon(QStringLiteral(":/ZqARC/Resources/folder.png")),
                                     QLatin1String(place), QString());

        const struct
        {
            const char* name;
            quint32 attr;
            qint64 size;
        } rows[] = {{"..", ITEM_ATTR_DIRECTORY, 0},
                    {"photos", ITEM_ATTR_DIRECTORY, 0},
                    {"notes.txt", 0, 1834},
                    {"report.pdf", 0, 245760},
                    {"backup.zip", 0, 1048576}};
        for (const auto& row : rows) {
            CItemDescrPtr item(new CItemDescr);
            item->m_Path.SetFullPath(QStringLiteral("/home/user/") + QLatin1String(row.name));
            item->m_Attr = row.attr;
            item->m_Size = row.size;
            item->m_Modified = QDateTime(QDate(2024, 5, 1), QTime(10, 30));
            m_listing << item;
        }
        ui.ContextTable->SetItemDescrList(&m_listing, false, false, {});
        // As the window lays itself out after start-up: nothing is loading,
        // and the preview pane takes the smaller part.
        ui.lblLoading->hide();
        ui.previewSplitter->setSizes({560, 220});
        ui.splitter->setSizes({160, 760});
        resize(922, 536);
    }

    Ui_ZqARCClass ui;

private:
    QList<QSharedPointer<CItemDescr> > m_listing;
};

const Screens::Registrar form("main-form", [] { return new FormWindow(false); });
const Screens::Registrar formSmallBar("main-form-small-bar", [] { return new FormWindow(true); });
} // namespace
