// Screens of the open-action dialog as the main window's extract command
// shows it: one item of an open archive, one whole ZIP archive, and several
// whole archives.
#include "ScreenRegistry.h"
#include "dialogs/OpenActionDlg.h"

namespace
{
const Screens::Registrar openActionItem("open-action-item", [] {
    return new COpenActionDlg(QStringLiteral("annual report.pdf"), QStringLiteral("/home/user/Downloads/reports.zip"),
                              true, nullptr);
});

const Screens::Registrar openActionArchives("open-action-archives", [] {
    return new COpenActionDlg(
        QStringList{QStringLiteral("/home/user/Downloads/holiday photos"), QStringLiteral("/home/user/Downloads/docs")},
        true, nullptr);
});
const Screens::Registrar openActionArchiveZip("open-action-archive-zip", [] {
    return new COpenActionDlg(QStringList{QStringLiteral("/home/user/Downloads/holiday photos")}, true, nullptr,
                              QStringLiteral("/home/user/Downloads/holiday photos.zip"));
});
} // namespace
