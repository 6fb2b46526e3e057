// Screens of where the program's dialogs open: the main window on a grey
// desktop, away from the screen's centre, and one dialog built with the
// window as its owner and shown as the program shows it. Both are drawn at
// the places the window system gave them, so a dialog left in the screen's
// corner or centred on the screen instead of on its window shows as such.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>

#include "ScreenRegistry.h"
#include "ScreensKit.h"
#include "app/ZqARC.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/ArcDlg.h"
#include "dialogs/DeleteFilesDlg.h"
#include "dialogs/ErrorHandlerDlg.h"
#include "dialogs/NewArchiveNameDlg.h"
#include "dialogs/OpenActionDlg.h"
#include "dialogs/PasswordDlg.h"
#include "dialogs/ScreenFit.h"
#include "dialogs/TestDlg.h"
#include "dialogs/ZqMessageBox.h"
#include "operations/BaseProgressDlg.h"
#include "operations/ProgressEmiter.h"
#include "support/FakeWorker.h"
#include "support/ProgramReaders.h"
#include "support/ZipFixtureWriter.h"
#include "web/UpdateUnavailableDlg.h"

namespace
{
// A folder with a ZIP archive and a document, alive for the run.
QString Folder()
{
    static QTemporaryDir dir;
    static bool made = false;
    const QString root = dir.path() + QStringLiteral("/Reports");
    if (!made) {
        made = true;
        QDir().mkpath(root);
        CZipFixtureWriter::Write(root + QStringLiteral("/sample.zip"),
                                 {CZipFixtureWriter::Entry("a.txt", QByteArray(300, 'a'))});
        QFile file(root + QStringLiteral("/notes.txt"));
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(1200, 'n'));
    }
    ProgramReaders::Install();
    return root;
}

// The desktop with the window and the dialog where they are; `shown`, when
// given, changes the shown dialog as the program does later (its size
// among it).
QWidget* Placed(const std::function<QDialog*(QWidget* window)>& make,
                const std::function<void(QDialog* dialog)>& shown = {})
{
    CScreenFit::Install(*qApp);
    const QRect screen = qApp->primaryScreen()->availableGeometry();
    auto* window = new ZqARC(Folder());
    window->setGeometry(screen.x() + 140, screen.y() + 70, 620, 440);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        std::fprintf(stderr, "the main window was not exposed\n");
    Screens::WaitIdle(window);
    QDialog* dialog = make(window);
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog))
        std::fprintf(stderr, "the dialog was not exposed\n");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    if (shown) {
        shown(dialog);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }

    QPixmap desktop(screen.size());
    desktop.fill(QColor(0x6d, 0x75, 0x80));
    QPainter painter(&desktop);
    painter.setPen(Qt::black);
    for (QWidget* shown : {static_cast<QWidget*>(window), static_cast<QWidget*>(dialog)}) {
        const QRect at = shown->geometry().translated(-screen.topLeft());
        painter.drawPixmap(at.topLeft(), shown->grab());
        painter.drawRect(at.adjusted(-1, -1, 0, 0));
    }
    painter.end();
    dialog->hide();
    delete dialog;
    delete window;

    auto* label = new QLabel;
    label->setPixmap(desktop);
    label->resize(desktop.size());
    return label;
}

QString Zip()
{
    return Folder() + QStringLiteral("/sample.zip");
}

const Screens::Registrar newArchive("placed-new-archive", [] {
    return Placed([](QWidget* w) { return new CArcDlg(w); });
});
const Screens::Registrar extractChoice("placed-extract-choice", [] {
    // The window passes the folder each archive goes into by name.
    return Placed([](QWidget* w) {
        return new COpenActionDlg(QStringList{Folder() + QStringLiteral("/sample")}, true, w, Zip());
    });
});
const Screens::Registrar existing("placed-existing-archive", [] {
    return Placed([](QWidget* w) { return new CNewArchiveNameDlg(Zip(), 1, w); });
});
const Screens::Registrar unreadable("placed-unreadable-file", [] {
    return Placed([](QWidget* w) {
        return new CZqMessageBox(w, QStringLiteral("Can't read or write file"),
                                 Folder() + QStringLiteral("/notes.txt: Permission denied"), QMessageBox::Retry,
                                 QMessageBox::Retry);
    });
});
const Screens::Registrar remove("placed-delete", [] {
    return Placed([](QWidget* w) { return new CDeleteFilesDlg(Folder() + QStringLiteral("/notes.txt"), DDM_DELETE, w); });
});
const Screens::Registrar error("placed-error-box", [] {
    return Placed([](QWidget* w) {
        return new CErrorHandlerDlg(QStringLiteral("Error!"), QStringLiteral("Can't create target file."), w, false,
                                    false);
    });
});
const Screens::Registrar password("placed-password", [] {
    return Placed([](QWidget* w) { return new CPasswordDlg(w, QStringLiteral("sample.zq"), false, QString()); });
});
const Screens::Registrar test("placed-test-result", [] {
    return Placed([](QWidget* w) { return new CTestDlg(Zip(), Zip(), w); });
});
const Screens::Registrar about("placed-about", [] {
    // The version the program sets at its start.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.5.86.4890"));
    return Placed([](QWidget* w) { return new CAboutDlg(w); });
});
// An extraction shown while it runs, then finished with two errors: the
// longer completion line widens the window, which stays over the main
// window's centre.
const Screens::Registrar completion("placed-completion-errors", [] {
    using USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg;
    return Placed(
        [](QWidget*) {
            auto* dialog = new CBaseProgressDlg(nullptr);
            dialog->SetDelayedCall([](int, std::function<void()>) {});
            QSharedPointer<CFakeWorker> worker(new CFakeWorker(WT_EXTRACT));
            dialog->ConnectAndRunWorker(worker);
            worker->wait();
            dialog->StopTimer();
            return dialog;
        },
        [](QDialog* dialog) {
            QSharedPointer<CFakeWorker> worker(new CFakeWorker(WT_EXTRACT));
            worker->ProgressEmitter()->NoteSkippedFailure(-22);
            worker->ProgressEmitter()->NoteSkippedFailure(-22);
            static_cast<CBaseProgressDlg*>(dialog)->OnAllWorkersCompletion(worker);
        });
});
const Screens::Registrar update("placed-update-answer", [] {
    return Placed([](QWidget* w) { return new CUpdateUnavailableDlg(w); });
});
} // namespace
