#ifndef ZQ_CONSOLE
#include "web/UpdateInstaller.h"

#include "web/UpdateDownloadedDlg.h"
#include "web/UpdateServices.h"
#include "web/UpdateTimeStamp.h"

namespace
{
bool FileStillMatches(SUpdateInfo& info)
{
    if (UpdateFileMatches(info.filePath, info.size, info.sha256))
        return true;
    // Missing or altered: forget it; the next accepted offer downloads again.
    info.reset();
    info.save();
    return false;
}
} // namespace

bool CUpdateInstaller::tryInstall()
{
    SUpdateInfo info;
    CUpdateTimeStamp stamp(QStringLiteral("UpdateInstall"), nullptr, UpdateServices().clock);
    if (!info.load() || info.state != SUpdateInfo::Downloaded)
        return false;
    const Version running = RunningVersion();
    if (SUpdateInfo::CompareVersions(running, info.version) >= 0)
        return false;
    stamp.LoadAnswerAndVersion();
    // An answer about an earlier download does not hold back a newer one.
    if (!stamp.CanCheck(running, CUpdateTimeStamp::kDayMs, CUpdateTimeStamp::kDayMs) &&
        SUpdateInfo::CompareVersions(stamp.chooseVersion, info.version) >= 0)
        return false;
    if (!FileStillMatches(info))
        return false;
    stamp.SaveTimeStamp();
    stamp.SaveUserChooseDate();

    CUpdateDownloadedDlg dialog(info.version, nullptr);
    if (UpdateRunDialog(dialog) != CUpdatePageDlg::kAccepted) {
        stamp.SaveUserChoose(info.version, UUC_DECLINED);
        return false;
    }
    stamp.SaveUserChoose(info.version, UUC_AGREED);
    // The question may have stayed open a long time: the file handed over
    // must still be the one checked.
    if (!FileStillMatches(info))
        return false;
    return UpdateSpawn(info.filePath, QString()) == 0;
}
#endif
