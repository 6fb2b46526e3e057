// The main window: as it starts, on a folder, inside an archive with the
// name code page shown, and with the small tool bar.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ScreenRegistry.h"
#include "app/ZqARC.h"
#include "backends/ReaderPrototypes.h"
#include "browsing/ArchiveContentWidget.h"
#include "engine/UnarcMan.h"
#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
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
    CUnarcMan::instance().SetPrototypes(ReaderPrototypes());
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

const Screens::Registrar archive("main-archive", [] {
    ZqARC* window = Window(Fixture() + QStringLiteral("/site backup.zip"));
    // As after choosing a code page for the names.
    window->SetCPLabel("IBM866");
    QApplication::processEvents();
    return window;
});

const Screens::Registrar smallBar("main-small-bar", [] {
    CZqArcSettings::instance().SetUserValue(QString::fromLatin1(Const::ShowSmallToolBar), true);
    ZqARC* window = Window(Fixture());
    CZqArcSettings::instance().SetUserValue(QString::fromLatin1(Const::ShowSmallToolBar), false);
    return window;
});
} // namespace
