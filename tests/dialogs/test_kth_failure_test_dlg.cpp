// The window's Test when one entry of six fails, at every position and for
// every way it can fail there: the dialog never says the archive is ok, and
// names the entry with its reason.
#include <gtest/gtest.h>

#include <functional>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "app/ZqResources.h"
#include "dialogs/TestDlg.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ProgramReaders.h"
#include "support/ScriptedQuestions.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"
#include "support/ZipCryptoCheck.h"
#include "support/ZipFixtureWriter.h"

namespace
{
constexpr int kTestedEntries = 6;

QString TestedName(int i)
{
    return QStringLiteral("f%1").arg(i);
}

QByteArray TestedContent(int i)
{
    return TestFiles::RandomBytes(600 + 53 * i, quint32(200 + i));
}

bool TestedTool(const QString& dir, const QString& program, const QStringList& args)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(program, args);
    return p.waitForFinished(CeilingMs(60000)) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

class KthFailureTest : public ::testing::Test
{
public:
    QString Path(const QString& rel) const { return m_dir.filePath(rel); }

protected:
    void SetUp() override
    {
        ASSERT_TRUE(kSettingsIsolated);
        ASSERT_TRUE(m_dir.isValid());
        InitZqResources();
        ASSERT_TRUE(ProgramReaders::Install());
        ScriptedQuestions::Reset();
        for (int i = 1; i <= kTestedEntries; ++i)
            TestFiles::Write(Path("in/" + TestedName(i)), TestedContent(i));
    }
    void TearDown() override
    {
        ProgramReaders::Clear();
        ScriptedQuestions::Reset();
    }

    QTemporaryDir m_dir;
};
} // namespace

TEST_F(KthFailureTest, TheTestNeverSaysOkAndNamesTheFailingEntry)
{
    struct Kind
    {
        const char* label;
        // Makes the archive with its k-th entry failing.
        std::function<bool(KthFailureTest&, const QString& archive, int k)> make;
        QString reason;
        QString password;
    };
    const Kind kinds[] = {
        {"damaged data in a ZIP",
         [](KthFailureTest& t, const QString& archive, int k) {
             QList<CZipFixtureEntry> entries;
             for (int i = 1; i <= kTestedEntries; ++i)
                 entries << CZipFixtureWriter::Entry(TestedName(i).toUtf8(), TestedContent(i));
             QByteArray zip = CZipFixtureWriter::Build(entries);
             const int data = ZipCryptoCheck::DataOffset(zip, TestedName(k));
             zip[data + 100] = char(zip.at(data + 100) ^ 0x55);
             TestFiles::Write(t.Path(archive), zip);
             return true;
         },
         "CRC", QString()},
        {"damaged data in a 7z",
         [](KthFailureTest& t, const QString& archive, int k) {
             QStringList names;
             for (int i = 1; i <= kTestedEntries; ++i)
                 names << TestedName(i);
             if (!TestedTool(t.Path("in"), "7z", QStringList{"a", "-bd", "-mx=0", "-ms=off", "../" + archive} + names))
                 return false;
             // Stored, one stream an entry in the order given, after the
             // start header.
             int at = 32;
             for (int i = 1; i < k; ++i)
                 at += TestedContent(i).size();
             QByteArray bytes = TestFiles::Read(t.Path(archive));
             if (bytes.mid(at, TestedContent(k).size()) != TestedContent(k))
                 return false;
             bytes[at + 100] = char(bytes.at(at + 100) ^ 0x55);
             TestFiles::Write(t.Path(archive), bytes);
             return true;
         },
         "CRC", QString()},
        {"a wrong password for one entry",
         [](KthFailureTest& t, const QString& archive, int k) {
             for (int attempt = 0; attempt < 20; ++attempt) {
                 QFile::remove(t.Path(archive));
                 for (int i = 1; i <= kTestedEntries; ++i) {
                     if (!TestedTool(t.Path("in"), "zip",
                                     {"-q", "-0", "-P", i == k ? "other" : "right", "../" + archive, TestedName(i)}))
                         return false;
                 }
                 if (!ZipCryptoCheck::Passes(TestFiles::Read(t.Path(archive)), TestedName(k), "right"))
                     return true;
             }
             return false;
         },
         "assword", "right"},
    };
    int run = 0;
    for (const Kind& kind : kinds) {
        for (int k = 1; k <= kTestedEntries; ++k) {
            SCOPED_TRACE(QStringLiteral("%1, entry %2").arg(kind.label).arg(k).toStdString());
            ++run;
            const QString archive = Path(QStringLiteral("t%1.%2").arg(run).arg(kind.label == QString("damaged data in a 7z") ? "7z" : "zip"));
            ASSERT_TRUE(kind.make(*this, QFileInfo(archive).fileName(), k));
            ScriptedQuestions::Reset();
            if (!kind.password.isEmpty()) {
                // Asked again where the entry's password is not the first one.
                ScriptedQuestions::PushPassword(kind.password);
                ScriptedQuestions::PushPassword(QString());
            }
            CTestDlg dlg(archive, archive, nullptr);
            ASSERT_NE(dlg.result(), 0);
            QElapsedTimer clock;
            clock.start();
            while (!dlg.ui.TestButton->isEnabled() && clock.elapsed() < CeilingMs(60000)) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                QThread::msleep(2);
            }
            ASSERT_TRUE(dlg.ui.TestButton->isEnabled());
            const QString told = dlg.ui.ActionTextLabel->text() + '\n'
                                 + (dlg.ui.FailureList->isHidden() ? QString() : dlg.ui.FailureList->toPlainText());
            EXPECT_FALSE(told.contains(QStringLiteral("Seems like archive is ok."))) << qPrintable(told);
            EXPECT_TRUE(told.contains('"' + TestedName(k) + '"')) << qPrintable(told);
            EXPECT_TRUE(told.contains(kind.reason)) << qPrintable(told);
        }
    }
}
