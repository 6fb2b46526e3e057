#pragma once
// Fixtures of encrypted archives with one damaged entry: seven files f1..f7
// in a non-solid 7z archive, a ZipCrypto ZIP (zip -P) and a WinZip AES ZIP
// (7z -mem=AES256), all with the password kPassword, and copies of them in
// which one byte of one entry is flipped: in its encrypted data, in its AES
// salt, password verifier or authentication code. The password still opens
// every other entry. Damaged data after the entry's password check passed is
// damage; a damaged salt or verifier fails the check itself, which makes the
// entry's password wrong (the check is all that tells a password), and the
// password is asked for again for it.
// The password "wrong" fails the check of every ZipCrypto entry (the archive
// is made again while it does not).
//
// Contract: test code, one thread; needs Debian's 7z and zip (ZipTestKit).
// Failures to build a fixture are fatal failures of the running test.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace EncryptedDamageKit
{
extern const char* const kPassword;

struct Case
{
    QString label;     // what was damaged, for the test's trace
    QString archive;   // file name of the damaged copy in the folder given
    bool zip = false;  // a ZIP archive (the ZIP reader reads it too)
    QString damaged;   // the entry whose byte was flipped
    // The reasons the entry may be named with (which one depends on where
    // the flipped byte lands in the compressed data, and on the reader).
    QStringList reasons;
    // The entry's own password check fails: it is named as a wrong password.
    bool checkFails = false;
    // The password is asked for again for the entry (its check failed)
    // before it is named.
    bool asksAgain = false;
};

// The files f1..f7 by name, with their content.
QMap<QString, QByteArray> Sources();

// Makes the three archives and one damaged copy per case in `dir`.
QList<Case> MakeCases(const QString& dir);

// The sources without the damaged entry: what an extraction must write.
QMap<QString, QByteArray> Expected(const Case& c);

// The entry names of every archive, in order.
QStringList Names();
} // namespace EncryptedDamageKit
