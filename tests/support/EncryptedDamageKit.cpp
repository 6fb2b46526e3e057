#include "support/EncryptedDamageKit.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include "support/TestFiles.h"
#include "support/ZipCryptoCheck.h"
#include "support/ZipTestKit.h"

namespace EncryptedDamageKit
{
const char* const kPassword = "secret";

namespace
{
const QStringList kNames = {"f1", "f2", "f3", "f4", "f5", "f6", "f7"};
constexpr int kAesSalt = 16; // AES-256
constexpr int kAesVerifier = 2;
constexpr int kAesMac = 10;

// Text that compresses, different for each file.
QByteArray Content(int n)
{
    return TestFiles::RandomBytes(2300, quint32(100 + n)).toBase64();
}

void Run(const QString& dir, const QString& tool, const QStringList& args)
{
    const ZipTestKit::CToolResult r = ZipTestKit::RunTool(tool, args, dir);
    ASSERT_EQ(0, r.exitCode) << qPrintable(tool + " " + args.join(' ')) << r.output.constData();
}

// Where the data of the 7z item `name` starts: the packed streams of a
// non-solid archive follow its 32-byte start header in item order.
qint64 SevenZipData(const QString& dir, const QString& archive, const QString& name)
{
    const ZipTestKit::CToolResult r = ZipTestKit::RunTool("7z", {"l", "-slt", "-p" + QString(kPassword), archive}, dir);
    qint64 at = 32;
    QString path;
    for (const QByteArray& line : r.output.split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.startsWith("Path = "))
            path = text.mid(7);
        else if (text.startsWith("Packed Size = ") && kNames.contains(path)) {
            if (path == name)
                return at;
            at += text.mid(14).toLongLong();
        }
    }
    return -1;
}

// The end of the ZIP entry's data: where the next local header starts.
qint64 ZipDataEnd(const QByteArray& zip, qint64 data)
{
    const int next = zip.indexOf("PK\x03\x04", int(data));
    return next < 0 ? zip.indexOf("PK\x01\x02", int(data)) : next;
}

void Flip(const QString& dir, const QString& from, qint64 at, const QString& to)
{
    QByteArray bytes = TestFiles::Read(dir + "/" + from);
    ASSERT_GT(at, 0) << qPrintable(to);
    ASSERT_LT(at, bytes.size()) << qPrintable(to);
    bytes[int(at)] = char(bytes.at(int(at)) ^ 0x5A);
    TestFiles::Write(dir + "/" + to, bytes);
}
} // namespace

QMap<QString, QByteArray> Sources()
{
    QMap<QString, QByteArray> files;
    for (int i = 0; i < kNames.size(); ++i)
        files.insert(kNames.at(i), Content(i));
    return files;
}

QStringList Names()
{
    return kNames;
}

QMap<QString, QByteArray> Expected(const Case& c)
{
    QMap<QString, QByteArray> files = Sources();
    files.remove(c.damaged);
    return files;
}

QList<Case> MakeCases(const QString& dir)
{
    const QMap<QString, QByteArray> sources = Sources();
    for (auto it = sources.constBegin(); it != sources.constEnd(); ++it)
        TestFiles::Write(dir + "/src/" + it.key(), it.value());
    const QString pass = "-p" + QString(kPassword);
    Run(dir + "/src", "7z", QStringList{"a", "-bd", "-ms=off", pass, "../enc.7z"} + kNames);
    for (int attempt = 0; attempt < 20; ++attempt) {
        QFile::remove(dir + "/crypto.zip");
        Run(dir + "/src", "zip", QStringList{"-q", "-P", kPassword, "../crypto.zip"} + kNames);
        const QByteArray zip = TestFiles::Read(dir + "/crypto.zip");
        bool lucky = false;
        for (const QString& name : kNames)
            lucky = lucky || ZipCryptoCheck::Passes(zip, name, "wrong");
        if (!lucky)
            break;
    }
    Run(dir + "/src", "7z", QStringList{"a", "-bd", "-tzip", "-mem=AES256", pass, "../aes.zip"} + kNames);
    if (::testing::Test::HasFatalFailure())
        return {};

    // The password opens the other entries: the damaged one is damage,
    // with a wrong password of its own as the cause that no check ruled out.
    const QStringList dataErrors = {"data error, or a wrong password", "CRC error, or a wrong password"};
    // Our own ZIP reader names no failure for damage that shows only after
    // the entry's first data (a CRC that fails at its end, an AES
    // authentication code); the plug-in reports a CRC error.
    const QStringList macErrors = {"CRC error, or a wrong password", "damaged data, or a wrong password"};
    const QStringList verifier = {"password verifier mismatch"};
    const QByteArray crypto = TestFiles::Read(dir + "/crypto.zip");
    const QByteArray aes = TestFiles::Read(dir + "/aes.zip");
    QList<Case> cases;
    for (const QString& name : {QString("f4"), QString("f1")}) {
        // In the first entry the password has opened nothing yet: it is
        // tried on the others.
        const qint64 sevenData = SevenZipData(dir, "enc.7z", name);
        const qint64 cryptoData = ZipCryptoCheck::DataOffset(crypto, name);
        const qint64 aesData = ZipCryptoCheck::DataOffset(aes, name);
        const qint64 aesEnd = ZipDataEnd(aes, aesData);
        const QString n = name + "-";
        Flip(dir, "enc.7z", sevenData + 100, n + "data.7z");
        Flip(dir, "crypto.zip", cryptoData + 100, n + "crypto-data.zip");
        Flip(dir, "aes.zip", aesData + kAesSalt + 1, n + "aes-verifier.zip");
        cases << Case{"7z data of " + name, n + "data.7z", false, name, dataErrors}
              << Case{"ZipCrypto data of " + name, n + "crypto-data.zip", true, name, dataErrors + macErrors}
              << Case{"AES verifier of " + name, n + "aes-verifier.zip", true, name, verifier, true, true};
        if (name != "f4")
            continue;
        Flip(dir, "aes.zip", aesData + 3, n + "aes-salt.zip");
        Flip(dir, "aes.zip", aesData + kAesSalt + kAesVerifier + 100, n + "aes-data.zip");
        Flip(dir, "aes.zip", aesEnd - kAesMac + 2, n + "aes-mac.zip");
        // A flipped salt gives another key, whose verifier cannot match but
        // one time in 65536.
        cases << Case{"AES salt of " + name, n + "aes-salt.zip", true, name, verifier, true, true}
              << Case{"AES data of " + name, n + "aes-data.zip", true, name, macErrors + dataErrors}
              << Case{"AES authentication code of " + name, n + "aes-mac.zip", true, name, macErrors};
    }
    return ::testing::Test::HasFatalFailure() ? QList<Case>() : cases;
}
} // namespace EncryptedDamageKit
