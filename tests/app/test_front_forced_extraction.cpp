// `ZqManager x -f` in-process with ZqManager's own question dialogs: "-f"
// answers every question of the extraction with its default and shows no
// question at all. Existing files, a read-only one too, are replaced; an
// archive found partly encrypted is extracted without the alert, and its
// entry that needs a password is left out without the password question
// (and named in the run's report); an archive that cannot be opened
// without its password fails as for a wrong one. Without "-f" the same run
// asks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <vector>

#include "app/CmdProcessor.h"
#include "app/ZqResources.h"
#include "foundation/ResultCodes.h"
#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "operations/BaseProgressDlg.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ProgramReaders.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"
#include "support/ZipFixtureWriter.h"


namespace
{
class FrontForcedExtraction : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kSettingsIsolated);
        InitZqResources();
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(ProgramReaders::Install());
        CZqArcSettings::instance().SetUserValue(Const::ExtractDlgCloseState, true);
        // Whatever a run leaves open at its end is closed, as a user does.
        QObject::connect(&closer, &QTimer::timeout, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg*>(w))
                    if (d->isVisible() && d->ui.btnAbort->text() == QStringLiteral("Close"))
                        d->ui.btnAbort->click();
        });
        closer.start(10);
    }
    void TearDown() override { ProgramReaders::Clear(); }

    QString P(const QString& name) const { return dir.path() + "/" + name; }

    // Runs the command line as ZqManager does: when an operation started,
    // the event loop runs until its progress manager quits the application.
    // The exit code of the run.
    qint64 Run(const QStringList& args)
    {
        QList<QByteArray> bytes{"ZqManager"};
        for (const QString& a : args)
            bytes << a.toUtf8();
        std::vector<const char*> argv;
        for (const QByteArray& b : bytes)
            argv.push_back(b.constData());
        QApplication::setQuitOnLastWindowClosed(false);
        CCmdProcessor processor;
        if (processor.ProcessArguments(int(argv.size()), argv.data()) == 0) {
            QTimer guard;
            guard.setSingleShot(true);
            QObject::connect(&guard, &QTimer::timeout, qApp, [] {
                ADD_FAILURE() << "the operation did not end";
                QCoreApplication::quit();
            });
            guard.start(120000);
            qApp->exec();
        }
        return processor.GetThrExitCode();
    }

    // out/one.txt and a read-only out/two.txt as they were before the run.
    void OldFiles()
    {
        QDir(P("out")).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(P("out")));
        TestFiles::Write(P("out/one.txt"), "old one");
        TestFiles::Write(P("out/two.txt"), "old two");
        ASSERT_TRUE(QFile::setPermissions(P("out/two.txt"), QFile::ReadOwner | QFile::ReadUser));
    }

    QTemporaryDir dir;
    QTimer closer;
};

// The modal windows a run shows besides its progress window, each closed
// as soon as it is seen: the questions (named by class), and the reports (a
// box with OK alone, or the error window), counted.
class QuestionWatch
{
public:
    QuestionWatch()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
        m_timer.start(10);
    }

    QStringList questions;
    int reports = 0;

private:
    void Tick()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == m_current
            || modal->inherits("USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg"))
            return;
        m_current = modal;
        const auto* box = qobject_cast<QMessageBox*>(modal);
        if ((box && box->standardButtons() == QMessageBox::Ok) || modal->inherits("CErrorHandlerDlg"))
            ++reports;
        else
            questions << QString::fromLatin1(modal->metaObject()->className());
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    QPointer<QWidget> m_current;
    QTimer m_timer;
};
} // namespace

TEST_F(FrontForcedExtraction, ExistingFilesAreReplacedWithoutAQuestion)
{
    ASSERT_TRUE(CZipFixtureWriter::Write(P("new.zip"), {CZipFixtureWriter::Entry("one.txt", "new one"),
                                                        CZipFixtureWriter::Entry("two.txt", "new two"),
                                                        CZipFixtureWriter::Entry("three.txt", "new three")}));
    {
        SCOPED_TRACE("-f");
        OldFiles();
        QuestionWatch watch;
        EXPECT_EQ(0, Run({"x", "-f", P("new.zip"), P("out")}));
        EXPECT_EQ(QStringList(), watch.questions);
        EXPECT_EQ(0, watch.reports);
        EXPECT_EQ(QByteArray("new one"), TestFiles::Read(P("out/one.txt")));
        EXPECT_EQ(QByteArray("new two"), TestFiles::Read(P("out/two.txt")));
        EXPECT_EQ(QByteArray("new three"), TestFiles::Read(P("out/three.txt")));
    }
    {
        SCOPED_TRACE("without -f");
        OldFiles();
        QuestionWatch watch; // the question is declined
        Run({"x", P("new.zip"), P("out")});
        EXPECT_FALSE(watch.questions.isEmpty());
        EXPECT_EQ(QByteArray("old one"), TestFiles::Read(P("out/one.txt")));
    }
}

TEST_F(FrontForcedExtraction, APartlyEncryptedArchiveIsExtractedWithoutTheAlertOrAPassword)
{
    QByteArray zip = CZipFixtureWriter::Build({CZipFixtureWriter::Entry("one.txt", "first"),
                                               CZipFixtureWriter::Entry("two.txt", "second"),
                                               CZipFixtureWriter::Entry("three.txt", "third")});
    // The second entry's local and central records both call it encrypted.
    const int local = zip.indexOf("PK\x03\x04", zip.indexOf("PK\x03\x04") + 1);
    const int central = zip.indexOf("PK\x01\x02", zip.indexOf("PK\x01\x02") + 1);
    ASSERT_GT(local, 0);
    ASSERT_GT(central, 0);
    zip[local + 6] = char(zip.at(local + 6) | 1);
    zip[central + 8] = char(zip.at(central + 8) | 1);
    TestFiles::Write(P("partly.zip"), zip);
    QDir(P("out")).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(P("out")));

    QuestionWatch watch;
    const qint64 code = Run({"x", "-f", P("partly.zip"), P("out")});
    EXPECT_EQ(QStringList(), watch.questions);
    // The entry left out is told, in the run's report.
    EXPECT_EQ(1, watch.reports);
    EXPECT_EQ(QByteArray("first"), TestFiles::Read(P("out/one.txt")));
    EXPECT_EQ(QByteArray("third"), TestFiles::Read(P("out/three.txt")));
    EXPECT_FALSE(QFile::exists(P("out/two.txt")));
    // An entry was left out: the run did not do all it was asked to.
    EXPECT_NE(0, code);
}

// A 7z archive whose names are encrypted needs its password to be opened at
// all: "-f" answers the password question with none, and the run fails as
// for a wrong password (named in its report, no question), with no password
// given as with a wrong one; the right one extracts it.
TEST_F(FrontForcedExtraction, AnArchiveWithoutItsPasswordFailsAsAWrongPassword)
{
    if (QStandardPaths::findExecutable("7z").isEmpty())
        GTEST_SKIP() << "7z is not installed";
    TestFiles::Write(P("secret.txt"), "secret");
    QProcess sevenZip;
    sevenZip.setWorkingDirectory(dir.path());
    sevenZip.start("7z", {"a", "-pRight", "-mhe=on", "enc.7z", "secret.txt"});
    ASSERT_TRUE(sevenZip.waitForFinished(CeilingMs(60000)));
    ASSERT_EQ(0, sevenZip.exitCode());
    QFile::remove(P("secret.txt"));

    const struct
    {
        const char* label;
        QStringList options;
        qint64 code;
        int reports;
    } cases[] = {
        {"no password", {"-f"}, Rc::kWrongPassword, 1},
        {"a wrong password", {"-f", "-pass=Wrong"}, Rc::kWrongPassword, 1},
        {"the right password", {"-f", "-pass=Right"}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QDir(P("out")).removeRecursively();
        QuestionWatch watch;
        EXPECT_EQ(c.code, Run(QStringList{"x"} + c.options + QStringList{P("enc.7z"), P("out")}));
        EXPECT_EQ(QStringList(), watch.questions);
        EXPECT_EQ(c.reports, watch.reports);
        EXPECT_EQ(c.code == 0, QFile::exists(P("out/secret.txt")));
    }
}
