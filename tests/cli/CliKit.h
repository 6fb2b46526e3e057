// What every end-to-end test of the console shares: the built zq run in a
// folder of its own, with its input from a pipe or from a pseudo-terminal and
// its time zone fixed to UTC; fixture writers with fixed times; the expected
// rows of a listing; and a fixture holding a small source tree.
#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>

// Readable failure messages for texts.
void PrintTo(const QString& text, std::ostream* os);

namespace cli
{
extern const char* const kZq;
extern const QDateTime kStamp;
extern const char* const kUsage;
// What zq says of an archive it cannot read.
extern const QString kDamaged;

struct Result
{
    int status = -1;
    QString out;
    QString err;
    bool echoAtEnd = false; // terminal runs: the terminal echoes again after zq ended
};

QProcessEnvironment ZqEnvironment();

// Runs zq with `input` on a pipe that then ends.
Result Zq(const QString& dir, const QStringList& args, const QByteArray& input = QByteArray());

// Feeds `input` to a process just started (zq itself or a program that runs
// it), lets the pipe end, waits for the end and collects status and output.
Result Collect(QProcess& p, const QByteArray& input);

// Runs another program; true when it exits with 0.
bool Tool(const QString& dir, const QString& program, const QStringList& args);

// Runs zip with `args` (which give the archive `archive`, relative to `dir`,
// and the password) until the archive's ZipCrypto check turns `wrong` away
// for every entry: a wrong password passes it one time in 256, and the
// entry then fails as damage would. True when such an archive was made.
bool ZipCryptoRejecting(const QString& dir, const QString& archive, const QStringList& args, const QByteArray& wrong);

// One step of a terminal conversation: wait until the output holds `expect`
// (after the previous step's match), then type `type`.
struct Step
{
    QString expect;
    QByteArray type;
};

// Runs zq on a pseudo-terminal and plays the conversation. The output has
// its "\r" removed. A step whose text never comes fails the test.
Result ZqOnTerminal(const QString& dir, const QStringList& args, const QList<Step>& steps);

void Write(const QString& path, const QByteArray& content, const QDateTime& stamp = kStamp);
void Stamp(const QString& path, const QDateTime& stamp = kStamp);
QByteArray Noise(int size, quint32 seed);
// Relative path -> content (folders as "<dir>") of everything below root.
QMap<QString, QByteArray> Tree(const QString& root);
// Relative path -> content of the files alone below root; with lowerCase
// the paths lowered (a plain image names its files in capitals).
QMap<QString, QByteArray> FilesBelow(const QString& root, bool lowerCase = false);
QString Row(const QString& name, const QString& size, const QString& date = " 05.04.2023 06:07:08");
QString ListingHead(const QString& archive);

class ConsoleCli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo::exists(kZq)) << kZq;
        ASSERT_TRUE(m_tmp.isValid());
        m_dir = QDir(m_tmp.path()).canonicalPath();
        // A small source tree with fixed times.
        Write(Path("src/a.txt"), "hello\n");
        Write(Path("src/docs/readme"), Noise(5000, 1));
        Write(Path("src/empty.txt"), "");
        Write(Path(QString::fromUtf8("src/\xc3\xbc" "ber.txt")), "umlaut\n");
        Stamp(Path("src/docs"));
        Stamp(Path("src"));
    }

    QString Path(const QString& rel) const { return m_dir + "/" + rel; }

    // The expected listing rows of the source tree stored under "src/".
    QString SourceRows() const
    {
        return Row("src/", " DIR") + Row("src/a.txt", " 6 bytes") + Row("src/docs/", " DIR")
               + Row("src/docs/readme", " 4.88 KB") + Row("src/empty.txt", " 0 bytes")
               + Row(QString::fromUtf8("src/\xc3\xbc" "ber.txt"), " 7 bytes");
    }

    QTemporaryDir m_tmp;
    QString m_dir;
};
} // namespace cli
