// The reasons the readers and the extraction give for an entry they leave
// out reach the window's question in the interface language: a tar holding
// a FIFO, hard links to a place outside the destination and to a file the
// run did not write, and a name too long for the file system, extracted
// under the progress manager in German and in English. The expected texts
// are the compiled translations of the program's resources; in English they
// are the texts the console prints.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>

#include "app/ZqResources.h"
#include "backends/sevenzip/Init7Z.h"
#include "backends/sevenzip/Unarc7Z.h"
#include "dialogs/ZqMessageBox.h"
#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "foundation/ZqLocalizationManager.h"
#include "operations/EventWait.h"
#include "operations/ExtractWorker.h"
#include "operations/ProgressDlgManager.h"
#include "operations/ProgressEmiter.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ModalDriver.h"
#include "support/QuestionHelpers.h"
#include "support/ScriptedQuestions.h"
#include "support/TestTimeouts.h"

namespace
{
const QString kLongName = QString(300, QLatin1Char('n')) + QStringLiteral(".txt");

// Answers each of `count` questions with "Ignore", keeping its text.
void IgnoreQuestions(int count, QStringList& asked)
{
    ModalDriver::OnNextModal([count, &asked](QWidget* box) {
        asked << static_cast<CZqMessageBox*>(box)->ui.MiddleLabel->text();
        if (count > 1)
            IgnoreQuestions(count - 1, asked);
        ModalDriver::ClickButton(box, QStringLiteral("Ignore"));
    });
}
} // namespace

TEST(TranslationsReasons, LeftOutEntriesAreNamedInTheInterfaceLanguage)
{
    ASSERT_TRUE(kSettingsIsolated);
    InitZqResources();
    RegisterQuestionMetaTypes();
    ASSERT_EQ(Init7Z(), 0);
    CZqArcSettings::instance().SetUserValue(Const::SkipRootFolder, false);
    ScriptedQuestions::Reset();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess python;
    python.setWorkingDirectory(dir.path());
    python.start(QStringLiteral("python3"),
                 {"-c", "import io, sys, tarfile\n"
                        "with tarfile.open('odd.tar', 'w', format=tarfile.PAX_FORMAT) as t:\n"
                        "    def add(name, data=b'', **kw):\n"
                        "        i = tarfile.TarInfo(name); i.size = len(data)\n"
                        "        for k, v in kw.items(): setattr(i, k, v)\n"
                        "        t.addfile(i, io.BytesIO(data))\n"
                        "    add('a.txt', b'kept')\n"
                        "    add('fifo', type=tarfile.FIFOTYPE)\n"
                        "    add('out', type=tarfile.LNKTYPE, linkname='../../etc/passwd')\n"
                        "    add('gone', type=tarfile.LNKTYPE, linkname='missing.txt')\n"
                        "    add(sys.argv[1], b'long')\n",
                  kLongName});
    ASSERT_TRUE(python.waitForFinished(CeilingMs(60000)));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();

    for (const QString lang : {"de", "en"}) {
        SCOPED_TRACE(lang.toStdString());
        const bool english = lang == QLatin1String("en");
        QTranslator translator;
        ASSERT_TRUE(english || translator.load(QStringLiteral(":/ZqARC/tr/bin/zq_") + lang + QStringLiteral(".qm")));
        const auto expected = [&](const char* context, const char* text) {
            const QString translated = english ? QString() : translator.translate(context, text);
            EXPECT_TRUE(english || (!translated.isEmpty() && translated != QLatin1String(text))) << text;
            return english ? QString::fromUtf8(text) : translated;
        };
        const QStringList reasons = {
            expected("ItemFailure", "devices and FIFOs are not extracted"),
            expected("ItemFailure", "it links to \"%1\": %2")
                .arg(QStringLiteral("../../etc/passwd"),
                     expected("ItemFailure", "its path leads outside the destination folder")),
            expected("ItemFailure", "it links to \"%1\", a file this extraction did not write")
                .arg(QStringLiteral("missing.txt")),
            expected("SystemError", "File name too long"),
        };
        ASSERT_TRUE(CZqLocalizationManager::instance().InstallNewLocale(lang));

        QSharedPointer<IUnarc> reader(new CUnarc7Z);
        reader->m_ArcPath = dir.filePath("odd.tar");
        const QString out = dir.filePath("out-" + lang);
        QSharedPointer<CExtractWorker> worker(new CExtractWorker(reader, out, nullptr));
        std::unique_ptr<CProgressDlgManager> manager(new CProgressDlgManager(WorkersList(worker), nullptr));
        manager->m_dlg.SetForceHide(true);
        int finished = 0;
        QObject::connect(manager.get(), &CProgressDlgManager::WorkFinishedSig, manager.get(), [&] { ++finished; });
        QStringList asked;
        IgnoreQuestions(reasons.size(), asked);
        ASSERT_EQ(manager->LaunchProgress(false), 0);
        // The finished window stays, also where it would close by itself,
        // to name what was left out.
        ASSERT_TRUE(WaitFor([&] { return worker->isFinished() && manager->m_dlg.LeftOutList(); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(finished, 0);
        const QString account = manager->m_dlg.LeftOutList()->toPlainText();
        manager->m_dlg.CloseMe();
        ASSERT_TRUE(WaitFor([&] { return finished > 0; }));
        EXPECT_EQ(worker->ProgressEmitter()->SkippedFailures(), reasons.size());
        ASSERT_EQ(asked.size(), reasons.size()) << asked.join('\n').toStdString();
        for (int i = 0; i < reasons.size(); ++i) {
            EXPECT_TRUE(asked.at(i).contains(reasons.at(i)))
                << reasons.at(i).toStdString() << " in " << asked.at(i).toStdString();
            EXPECT_TRUE(account.contains(reasons.at(i))) << reasons.at(i).toStdString() << " in " << account.toStdString();
        }
        EXPECT_TRUE(QFileInfo(out + "/a.txt").isFile());
    }
}
