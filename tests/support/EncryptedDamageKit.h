#pragma once
// Fixtures of encrypted archives with one damaged entry: seven files f1..f7
// in a non-solid 7z archive, a ZipCrypto ZIP (zip -P) and a WinZip AES ZIP
// (7z -mem=AES256), all with the password kPassword, and copies of them in
// which one byte of one entry is flipped: in its encrypted data, in its AES
// salt, password verifier or authentication code. The password still opens
// every other entry, so the damaged entry is damage, never a wrong password.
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
};

// The files f1..f7 by name, with their content.
QMap<QString, QByteArray> Sources();

// Makes the three archives and one damaged copy per case in `dir`.
QList<Case> MakeCases(const QString& dir);

// The sources without the damaged entry: what an extraction must write.
QMap<QString, QByteArray> Expected(const Case& c);
} // namespace EncryptedDamageKit
