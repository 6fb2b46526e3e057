#ifndef ZQ_CONSOLE
#pragma once
// What the update service reaches outside itself: the clock of its 24-hour
// rules, the public key of the offers, the folder of the downloads, the
// hand-over to other programs and the way its dialogs run. Each defaults to
// the real thing; tests put their own in place before they start a check,
// a download or an install.
//
// Contract: UpdateServices() is one process-wide record, changed on the GUI
// thread only while no update work runs; the helpers read it from any
// thread. The running version is the application version and nothing else.
#include <QByteArray>
#include <QString>

#include <functional>

#include "web/UpdateInfo.h"
#include "web/UpdateTimeStamp.h"

class QDialog;

struct SUpdateServices
{
    CUpdateTimeStamp::Clock clock;  // empty: the system clock
    bool keyGiven = false;          // false: the key compiled into the program
    QByteArray publicKey;           // 32 raw bytes when keyGiven
    QString downloadFolder;         // empty: PrivateUpdateFolder()
    int retryDelay = 5000;          // download: wait before resuming
    int restartDelay = 10000;       // download: wait before starting over
    // Starts `path` with `arguments` (CSpawner::exec semantics); empty:
    // CSpawner::exec. 0 when started.
    std::function<int(const QString& path, const QString& arguments)> spawn;
    // Runs a dialog modally and returns its result; empty: exec().
    std::function<int(QDialog& dialog)> runDialog;
};

SUpdateServices& UpdateServices();

QByteArray UpdatePublicKey();
int UpdateSpawn(const QString& path, const QString& arguments);
int UpdateRunDialog(QDialog& dialog);
// How long an update check or download may receive nothing before it is
// given up, in milliseconds: the setting "UpdateStallTimeout" when positive,
// else 30000.
int UpdateStallTimeout();
// Str2Ver of QCoreApplication::applicationVersion().
Version RunningVersion();
// True when `path` is a file (not a link) of `size` bytes whose SHA-256 is
// `sha256`: read again every time, since the file may have changed since it
// was downloaded.
bool UpdateFileMatches(const QString& path, qint64 size, const QString& sha256);
#endif
