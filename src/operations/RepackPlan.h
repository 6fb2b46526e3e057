#pragma once
// Planning a change of an open archive (adding, deleting, pasting, dropping,
// saving an edited file back): which writer writes, to which path, with
// which password, and whether every entry is written anew.
//
// - A format we can write is written by the reader's own writer to the
//   archive's own path, whatever its name looks like ("x.ZIP", "x.jar"
//   stay what they are; no second archive appears beside them). An
//   encrypted archive that the writer changes in place first gets the
//   encryption choice.
// - A format we cannot write is converted after the "Cannot edit" question
//   into a new ZIP or Zq archive beside it (same base name, the writer's
//   extension); that path is settled like every new archive's
//   (ValidateArchivePath by default), so nothing is replaced silently.
// - When nothing can be written in the archive's folder (a read-only
//   folder), neither can be done there: the user is told so, with the
//   archive, its folder and the system's reason, and may choose where the
//   changed archive goes, starting from the home folder (a format we can
//   write is then written anew in its own format, like a conversion).
//
// The questions are callbacks, so the window gives its dialogs and tests
// give plain answers. Contract: main thread (the callbacks show modal
// dialogs); blocks while the user answers and, for readers that cannot
// check a password themselves, while one small item is extracted into a
// private temporary folder. Never throws.
#include <functional>

#include <QSharedPointer>
#include <QString>

class IArc;
class IUnarc;

// The answer of the encryption choice for an encrypted archive.
struct RepackProtectionAnswer
{
    enum Mode
    {
        KeepOldPassword = 0,
        ReencryptAll = 1,     // every entry written anew with the new password
        ProtectNewFiles = 2,  // the new files get the new password
        NoProtection = 3
    };
    int mode = KeepOldPassword;
    QString password;         // modes 1 and 2
    bool typedHidden = false; // the password was typed without being shown
};

struct RepackQuestions
{
    // "Cannot edit %1 archive" for the archive's extension: 1 ZIP, 2 Zq,
    // anything else cancels.
    std::function<int(const QString& extension)> askConvert;
    // The encryption choice (aes: the archive's items are AES ZIP items);
    // false cancels.
    std::function<bool(bool aes, RepackProtectionAnswer& answer)> askProtection;
    // The hidden password typed once more; false when declined or different.
    std::function<bool(const QString& password)> confirmPassword;
    // The password question: archive file name, whether the last one was
    // wrong, the item it was tried on. Empty cancels.
    std::function<QString(const QString& archiveName, bool retry, const QString& innerName)> askPassword;
    // Settles a new archive's path (formatIndex into PackExt); false cancels.
    // Null: ValidateArchivePath.
    std::function<bool(QString& path, int formatIndex)> validateNewPath;
    // The archive cannot be changed in its folder (the system's reason):
    // true to save the changed archive elsewhere. Null declines.
    std::function<bool(const QString& archive, const QString& folder, const QString& reason)> askSaveElsewhere;
    // Where the changed or converted archive goes instead when its folder
    // cannot be written: the path chosen, starting from `proposal`; empty
    // cancels. Null cancels such a change.
    std::function<QString(const QString& proposal, int formatIndex)> chooseNewPath;
    // The place chosen cannot be written either (the system's reason): true
    // to choose another place. Null declines.
    std::function<bool(const QString& path, const QString& folder, const QString& reason)> askChosenPlaceRefused;
    // The system's error number a new file in `folder` would get, 0 when it
    // can be made. Null: the file system's access check for the user.
    std::function<int(const QString& folder)> writeErrorIn;
};

struct RepackPlan
{
    QSharedPointer<IArc> writer; // null: cancelled, nothing to do
    QString outputPath;
    // The password the writer encrypts with (already in its emitter); empty
    // keeps what the archive was opened with.
    QString password;
    bool rewriteAll = false;      // also set on the writer
    bool newArchive = false;      // a converted archive, or one saved elsewhere
};

// Whether a new file can be made beside the archive, as changing it where
// it is needs (the file system's access check for the user).
bool CanChangeInPlace(const QString& archivePath);

// Decides writer, output path, password and rewrite flag.
RepackPlan PlanRepack(const QSharedPointer<IUnarc>& reader, const RepackQuestions& questions);

// The archive's password, checked: the one it was opened with when that
// fits, else asked (first plainly, then as "wrong, try again") until it
// fits. Empty when the user cancelled.
QString AskAndVerifyArchivePassword(const QSharedPointer<IUnarc>& reader, const RepackQuestions& questions);

// 1 when `password` opens the archive's encrypted items, 0 when it is
// wrong. Readers that cannot check a password themselves extract their
// smallest encrypted file into a private temporary folder (removed
// afterwards) with it, questions off: -6 (or -9, the reader wanting
// another password) means wrong, any other outcome right. A reader that
// marks no item as encrypted takes every password. innerName
// (when not null) receives the item's name.
int CheckArchivePassword(const QSharedPointer<IUnarc>& reader, const QString& password, QString* innerName);
