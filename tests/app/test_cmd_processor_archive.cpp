// ZqManager's command-line archiving in-process, with the questions
// answered by script and the new-archive dialog driven by clicks: a "*"
// archive argument asks for the archive in the new-archive dialog,
// replacing an existing archive with a run that is then cancelled leaves the
// old archive as it was, and an extraction that left an item out ends with a
// failure status.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QPlainTextEdit>
#include <QTimer>

#include "app/CmdProcessor.h"
#include "app/ZqResources.h"
#include "dialogs/ArcDlg.h"
#include "dialogs/ZqMessageBox.h"
#include "backends/zq/UnarcZq.h"
#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "operations/BaseProgressDlg.h"
#include "operations/ProgressEmiter.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ModalDriver.h"
#include "support/ProgramReaders.h"
#include "support/ScriptedQuestions.h"
#include "support/ZipFixtureWriter.h"

namespace
{
class CmdProcessorArchive : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kSettingsIsolated);
        InitZqResources();
        ASSERT_TRUE(dir.isValid());
        ScriptedQuestions::Reset();
        CZqArcSettings::instance().SetUserValue(Const::ArchiveDlgCloseState, true);
        previousCurrent = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }
    void TearDown() override { QDir::setCurrent(previousCurrent); }

    QString P(const QString& name) const { return dir.path() + "/" + name; }

    void Write(const QString& name, const QByteArray& bytes)
    {
        QFile f(P(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    static QByteArray Digest(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return "<missing>";
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
    }

    // Runs the command line; when an operation started, runs the event loop
    // until its progress manager quits the application (or 120 s passed).
    // `whileRunning` runs once from the loop. The processor's start result.
    int Run(CCmdProcessor& processor, const QStringList& args, std::function<void()> whileRunning = {})
    {
        QList<QByteArray> bytes{"ZqManager"};
        for (const QString& a : args)
            bytes << a.toUtf8();
        std::vector<const char*> argv;
        for (const QByteArray& b : bytes)
            argv.push_back(b.constData());
        // As ZqManager runs it: only the progress manager ends the loop.
        QApplication::setQuitOnLastWindowClosed(false);
        const int started = processor.ProcessArguments(int(argv.size()), argv.data());
        if (started == 0) {
            if (whileRunning)
                QTimer::singleShot(0, whileRunning);
            QTimer guard;
            guard.setSingleShot(true);
            QObject::connect(&guard, &QTimer::timeout, qApp, [] {
                ADD_FAILURE() << "the operation did not end";
                QCoreApplication::quit();
            });
            guard.start(120000);
            qApp->exec();
        }
        return started;
    }

    QTemporaryDir dir;
    QString previousCurrent;
};

// The visible progress dialog of the running operation, or null.
USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg* ProgressDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg*>(w))
            if (d->isVisible())
                return d;
    return nullptr;
}

TEST_F(CmdProcessorArchive, ReplacingAnExistingArchiveWithACancelledRunLeavesItAsItWas)
{
    Write("old.zq", QByteArray("an archive that must survive\n").repeated(100));
    const QByteArray before = Digest(P("old.zq"));
    // Enough text of random words that the compressor is still busy when the
    // run is cancelled (content that does not shrink would only be stored,
    // which is over too soon).
    QByteArray noise;
    noise.reserve(16 * 1024 * 1024);
    QRandomGenerator rng(29);
    while (noise.size() < 16 * 1024 * 1024)
        noise += QByteArray::number(rng.bounded(100000), 36) + ' ';
    ASSERT_TRUE(QDir().mkpath(P("src")));
    Write("src/noise.bin", noise);

    ScriptedQuestions::PushReplaceArchive(ASK_RESULT_REPLACE, P("old.zq"));
    CCmdProcessor processor;
    bool cancelled = false;
    std::function<void()> cancel;
    cancel = [&] {
        // Cancel once the new archive is being written beside the old one.
        auto* progress = ProgressDialog();
        const QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        if (!progress || files.size() < 2) {
            QTimer::singleShot(20, cancel);
            return;
        }
        progress->done(2); // Yes in the abort question
        cancelled = true;
    };
    ASSERT_EQ(Run(processor, {"a", "-tzq", "old.zq", "src"}, cancel), 0);
    EXPECT_TRUE(cancelled);
    ASSERT_EQ(ScriptedQuestions::Asked().size(), 1);
    EXPECT_EQ(ScriptedQuestions::Asked().at(0).function, QString("AskToReplaceArchive"));
    EXPECT_EQ(processor.GetThrExitCode(), -9);
    EXPECT_EQ(Digest(P("old.zq")), before);
    // Nothing written beside it is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.zq"});
}

TEST_F(CmdProcessorArchive, AStarArchiveArgumentAsksForTheArchiveInTheNewArchiveDialog)
{
    ASSERT_TRUE(QDir().mkpath(P("src")));
    Write("src/a.txt", "alpha\n");

    // Cancelled: nothing starts and nothing is created.
    {
        CCmdProcessor processor;
        QString proposed;
        ModalDriver::OnNextModal([&](QWidget* d) {
            auto* dlg = static_cast<CArcDlg*>(d);
            proposed = dlg->ui.leTargetPath->text();
            EXPECT_TRUE(dlg->ui.rbFormatZip->isChecked());
            ModalDriver::ClickButton(d, "Exit");
        });
        EXPECT_NE(Run(processor, {"a", "-tzip", "*/elsewhere/photos.tar", "src"}), 0);
        // Only the name is proposed, in the current folder.
        EXPECT_EQ(proposed, P("photos.zip"));
        EXPECT_EQ(processor.GetThrExitCode(), 0);
        EXPECT_FALSE(QFile::exists(P("photos.zip")));
    }
    // Accepted: the archive is made where the dialog says, and the
    // command-line password wins over one typed in the dialog.
    {
        CCmdProcessor processor;
        ModalDriver::OnNextModal([&](QWidget* d) {
            auto* dlg = static_cast<CArcDlg*>(d);
            dlg->ui.leTargetPath->setText(P("chosen.zq"));
            dlg->ui.cbShowSymbols->setChecked(true);
            QTest::keyClicks(dlg->ui.lePassword, "typed");
            ModalDriver::ClickButton(d, "Start!");
        });
        ASSERT_EQ(Run(processor, {"a", "-pass=given", "*photos", "src"}), 0);
        EXPECT_EQ(processor.GetThrExitCode(), 0);
        ASSERT_TRUE(QFile::exists(P("chosen.zq")));

        CUnarcZq reader;
        reader.m_Emiter->m_password = "given";
        EXPECT_EQ(reader.OpenArc(P("chosen.zq")), 0);
        EXPECT_EQ(reader.GenerateAFS(), 0);
        reader.CloseArc();
        CUnarcZq wrong;
        wrong.m_Emiter->m_password = "typed";
        const int opened = wrong.OpenArc(P("chosen.zq"));
        EXPECT_NE(opened == 0 ? wrong.GenerateAFS() : opened, 0);
        wrong.CloseArc();
    }
}
} // namespace

// `ZqManager x` whose extraction left an item out after its error was shown
// and ignored: the other items are extracted, and the command ends with the
// item's failure as its status, not as a success.
TEST_F(CmdProcessorArchive, AnExtractionWithAnIgnoredItemErrorEndsWithAFailureStatus)
{
    ASSERT_TRUE(ProgramReaders::Install());
    CZqArcSettings::instance().SetUserValue(Const::ExtractDlgCloseState, true);
    ASSERT_TRUE(CZipFixtureWriter::Write(P("items.zip"), {CZipFixtureWriter::Entry("docs/a.txt", "alpha"),
                                                         CZipFixtureWriter::Entry("top.txt", "top")}));
    ASSERT_TRUE(QDir().mkpath(P("out")));
    Write("out/docs", "in the way"); // no folder "docs" can be made
    QString asked;
    ModalDriver::OnNextModal([&](QWidget* box) {
        asked = static_cast<CZqMessageBox*>(box)->ui.MiddleLabel->text();
        ModalDriver::ClickButton(box, QStringLiteral("Ignore"));
    });
    // The finished window stays, whatever its close box says, naming what
    // was left out and why, until the user closes it.
    QString account;
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] {
        USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg* dlg = ProgressDialog();
        if (!dlg || dlg->ui.btnAbort->text() != QStringLiteral("Close") || !dlg->LeftOutList())
            return;
        reader.stop();
        account = dlg->ui.lblAction->text() + '\n' + dlg->LeftOutList()->toPlainText();
        dlg->ui.btnAbort->click();
    });
    reader.start(10);
    CCmdProcessor processor;
    ASSERT_EQ(Run(processor, {"x", P("items.zip"), P("out")}), 0);
    EXPECT_TRUE(asked.startsWith("Error extracting " + P("out/docs"))) << asked.toStdString();
    EXPECT_EQ(account.toStdString(),
              "Extracting completed with 1 error\nNot written:\ndocs/a.txt: Can't create target directory. (Not a directory)");
    EXPECT_NE(processor.GetThrExitCode(), 0);
    QFile top(P("out/top.txt"));
    ASSERT_TRUE(top.open(QIODevice::ReadOnly));
    EXPECT_EQ(top.readAll(), QByteArray("top"));
    ProgramReaders::Clear();
}

// `ZqManager x -f` of a ZIP archive one of whose entries is marked
// encrypted: "-f" answers the question whether to go on with a partly
// encrypted archive, and the extraction runs. Without "-f" the question is
// asked, and declining it extracts nothing.
TEST_F(CmdProcessorArchive, ForcedExtractionOfAPartlyEncryptedArchiveGoesOnWithoutTheQuestion)
{
    ASSERT_TRUE(ProgramReaders::Install());
    CZqArcSettings::instance().SetUserValue(Const::ExtractDlgCloseState, true);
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
    Write("partly.zip", zip);
    // Whatever the run leaves open at its end is closed, as a user does.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg* dlg = ProgressDialog();
        if (dlg && dlg->ui.btnAbort->text() == QStringLiteral("Close"))
            dlg->ui.btnAbort->click();
    });
    closer.start(10);
    for (const bool forced : {true, false}) {
        SCOPED_TRACE(forced ? "-f" : "without -f");
        ScriptedQuestions::Reset();
        QDir(P("out")).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(P("out")));
        if (!forced)
            ScriptedQuestions::PushProtectionAlert(false);
        QStringList args{"x"};
        if (forced)
            args << "-f";
        args << P("partly.zip") << P("out");
        CCmdProcessor processor;
        const int started = Run(processor, args);
        QStringList asked;
        for (const CAskedQuestion& question : ScriptedQuestions::Asked())
            asked << question.function;
        EXPECT_EQ(forced, !asked.contains("AskProtectionAlert")) << asked.join(", ").toStdString();
        if (forced) {
            EXPECT_EQ(started, 0);
            // The extraction ran: the entry before the encrypted one is out,
            // and the encrypted one reached the password question (here the
            // scripted one; the window's own question front answers it with
            // no password under -f, FrontForcedExtraction).
            EXPECT_TRUE(QFile(P("out/one.txt")).exists());
            EXPECT_TRUE(asked.contains("AskPassword")) << asked.join(", ").toStdString();
        } else {
            EXPECT_TRUE(QDir(P("out")).isEmpty());
        }
    }
    ProgramReaders::Clear();
}
