// One account of an extraction that failed after writing entries, run from
// a real window: the completion window's ("completed with N errors", what
// was not written), and no second box that contradicts it after it closes.
// Where the window closed by itself, one box says the same.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "dialogs/ZqMessageBox.h"
#include "foundation/Tools.h"
#include "operations/BaseProgressDlg.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/TestFiles.h"
#include "support/ZipCryptoCheck.h"
#include "support/ZipFixtureWriter.h"

#include "MainWindowKit.h"
#include "ModalScript.h"

using namespace mainwindow;

namespace
{
class AccountWindow : public ZqARC
{
public:
    using ZqARC::ZqARC;
    using ZqARC::ExtractHere;
};

USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg* FinishedProgressWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dlg = qobject_cast<USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg*>(widget);
        if (dlg && dlg->isVisible() && dlg->ui.btnAbort->text() == "Close")
            return dlg;
    }
    return nullptr;
}

bool Zip(const QString& dir, const QStringList& args)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("zip", args);
    return p.waitForFinished(CeilingMs(60000)) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

class MainWindowOneAccount : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kSettingsIsolated);
        ASSERT_TRUE(m_tmp.isValid());
        fx = m_tmp.path() + "/fx";
        ASSERT_TRUE(QDir().mkpath(fx));
        ScriptedQuestions::Reset();
    }
    void TearDown() override
    {
        EXPECT_TRUE(WaitFor(NoProgressWindow));
        CZqArcSettings::instance().SetExtartDlgCloseState(true);
    }

    // frontcut.zip: docs/a.txt, docs/b.txt and top.txt without the first 40
    // bytes, which lost the entry that began there (docs/a.txt).
    void WriteFrontCutZip()
    {
        const QString whole = m_tmp.path() + "/whole.zip";
        ASSERT_TRUE(CZipFixtureWriter::Write(whole, {CZipFixtureWriter::Entry("docs/a.txt", QByteArray(5000, 'a')),
                                                     CZipFixtureWriter::Entry("docs/b.txt", QByteArray(7000, 'b')),
                                                     CZipFixtureWriter::Entry("top.txt", "top")}));
        TestFiles::Write(fx + "/frontcut.zip", TestFiles::Read(whole).mid(40));
    }

    // mixed.zip: p1.txt and p2.txt plain, e1.txt encrypted (ZipCrypto) with
    // "secret", p3.txt plain; "wrong" fails e1.txt's password check.
    void WriteMixedZip()
    {
        const QString src = m_tmp.path() + "/src";
        for (const char* name : {"p1.txt", "p2.txt", "e1.txt", "p3.txt"})
            TestFiles::Write(src + "/" + name, QByteArray("text of ") + name);
        const QString zip = fx + "/mixed.zip";
        for (int attempt = 0; attempt < 20; ++attempt) {
            QFile::remove(zip);
            ASSERT_TRUE(Zip(src, {"-q", zip, "p1.txt", "p2.txt"}));
            ASSERT_TRUE(Zip(src, {"-q", "-P", "secret", zip, "e1.txt"}));
            ASSERT_TRUE(Zip(src, {"-q", zip, "p3.txt"}));
            if (!ZipCryptoCheck::PassesAnyEntry(TestFiles::Read(zip), "wrong"))
                return;
        }
        FAIL() << "every archive let the wrong password pass";
    }

    // Extracts `archive` here, answering the entry's error question with
    // `answer`; with the close box unticked, reads the completion window
    // into `completion` and `leftOut`, then closes it as the user does.
    void ExtractAnswering(const QString& archive, const QString& answer, bool closeBox, QString& completion,
                          QString& leftOut, int questions = 1)
    {
        CZqArcSettings::instance().SetExtartDlgCloseState(closeBox);
        AccountWindow window(fx);
        ASSERT_TRUE(WaitIdle(window));
        ModalScript script({[answer](QWidget* box) { ModalDriver::ClickButton(box, answer); }});
        window.ExtractHere({fx + "/" + archive});
        if (!closeBox) {
            ASSERT_TRUE(WaitFor([] { return FinishedProgressWindow() != nullptr; }))
                << script.seen.join(",").toStdString() << " | " << kit.ErrorTitles().join(",").toStdString();
            auto* dlg = FinishedProgressWindow();
            completion = dlg->ui.lblAction->text();
            leftOut = dlg->LeftOutList() ? dlg->LeftOutList()->toPlainText() : QString();
            EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
            QTest::mouseClick(dlg->ui.btnAbort, Qt::LeftButton);
        }
        ASSERT_TRUE(WaitFor([&] { return NoProgressWindow() && window.isEnabled(); }));
        // The window's end of the work comes queued: let it run.
        ASSERT_TRUE(WaitIdle(window));
        QCoreApplication::processEvents();
        QStringList asked;
        while (asked.size() < questions)
            asked << "CZqMessageBox";
        EXPECT_EQ(asked, script.seen);
    }

    QTemporaryDir m_tmp;
    QString fx;
    WindowKit kit;
};
} // namespace

TEST_F(MainWindowOneAccount, ACutZipWithIgnoreAllEndsInTheCompletionWindowAlone)
{
    WriteFrontCutZip();
    QString completion, leftOut;
    ExtractAnswering("frontcut.zip", "Ignore all", false, completion, leftOut);
    // The entry lost with the front, and the archive found cut.
    EXPECT_EQ("Extracting completed with 2 errors", completion);
    EXPECT_EQ("Archive is damaged or broken. \"frontcut.zip\": the start of the archive is missing\n"
              "Not written:\ndocs/a.txt: Archive is damaged or broken. (its data is not in the archive)",
              leftOut);
    EXPECT_EQ(QByteArray(7000, 'b'), TestFiles::Read(fx + "/docs/b.txt"));
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

TEST_F(MainWindowOneAccount, AWrongPasswordForOneEntryEndsInTheCompletionWindowAlone)
{
    WriteMixedZip();
    ScriptedQuestions::PushProtectionAlert(true);
    ScriptedQuestions::PushPassword("wrong");
    QString completion, leftOut;
    ExtractAnswering("mixed.zip", "Ignore", false, completion, leftOut);
    EXPECT_EQ("Extracting completed with 1 error", completion);
    EXPECT_TRUE(leftOut.contains("e1.txt")) << leftOut.toStdString();
    for (const char* name : {"p1.txt", "p2.txt", "p3.txt"})
        EXPECT_EQ(QByteArray("text of ") + name, TestFiles::Read(fx + "/" + name)) << name;
    EXPECT_FALSE(QFileInfo::exists(fx + "/e1.txt"));
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

// The completion window closed by itself (its box ticked): one box gives
// its account, with the archive's name, and nothing else follows.
TEST_F(MainWindowOneAccount, AWindowThatClosedByItselfLeavesOneBoxThatAgrees)
{
    WriteFrontCutZip();
    QString completion, leftOut;
    ExtractAnswering("frontcut.zip", "Ignore all", true, completion, leftOut);
    ASSERT_EQ(1, kit.errors.size()) << kit.ErrorTitles().join("\n").toStdString();
    EXPECT_EQ("Extracting completed with 2 errors", kit.errors.first().title);
    const QString text = kit.errors.first().text;
    EXPECT_TRUE(text.startsWith("\"" + fx + "/frontcut.zip\"")) << text.toStdString();
    EXPECT_TRUE(text.contains("Not written:\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("docs/a.txt")) << text.toStdString();
    EXPECT_TRUE(text.contains("\"frontcut.zip\": the start of the archive is missing")) << text.toStdString();
}

// A 7z archive one entry of which is encrypted, a wrong password given for
// it, the question that comes again declined and the entry ignored (the
// plug-in goes over the rest in a pass of its own): the window's sizes agree
// (the whole archive as unpacked, never more extracted than that), the entry
// is named as not written, and the bar stops short of full.
TEST_F(MainWindowOneAccount, ASkippedEncryptedEntryLeavesSizesThatAgree)
{
    const QString src = m_tmp.path() + "/src";
    TestFiles::Write(src + "/p1.txt", QByteArray(1500, '1'));
    TestFiles::Write(src + "/p2.txt", QByteArray(1200, '2'));
    TestFiles::Write(src + "/e1.txt", QByteArray(1000, 'e'));
    for (const QStringList& args : {QStringList{"-ms=off", fx + "/mixed.7z", "p1.txt", "p2.txt"},
                                    QStringList{"-ms=off", "-psecret", fx + "/mixed.7z", "e1.txt"}}) {
        QProcess p;
        p.setWorkingDirectory(src);
        p.start("7z", QStringList{"a", "-bd"} + args);
        ASSERT_TRUE(p.waitForFinished(CeilingMs(60000)) && p.exitCode() == 0);
    }
    ScriptedQuestions::PushProtectionAlert(true);
    ScriptedQuestions::PushPassword("wrong");
    CZqArcSettings::instance().SetExtartDlgCloseState(false);
    AccountWindow window(fx);
    ASSERT_TRUE(WaitIdle(window));
    ModalScript script({[](QWidget* box) { ModalDriver::ClickButton(box, "Ignore"); }});
    window.ExtractHere({fx + "/mixed.7z"});
    ASSERT_TRUE(WaitFor([] { return FinishedProgressWindow() != nullptr; }));
    auto* dlg = FinishedProgressWindow();
    EXPECT_EQ("Extracting completed with 1 error", dlg->ui.lblAction->text());
    EXPECT_EQ(GenerateSizeText(3700, true, unsigned(-1), 1024), dlg->ui.lblOriginalSizeValue->text());
    EXPECT_EQ(GenerateSizeText(2700, true, unsigned(-1), 1024), dlg->ui.lblResultSizeValue->text());
    EXPECT_LT(dlg->ui.pbProgress->value(), dlg->ui.pbProgress->maximum());
    ASSERT_NE(nullptr, dlg->LeftOutList());
    EXPECT_TRUE(dlg->LeftOutList()->toPlainText().contains("e1.txt"));
    QTest::mouseClick(dlg->ui.btnAbort, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return NoProgressWindow() && window.isEnabled(); }));
    EXPECT_EQ(QStringList{"CZqMessageBox"}, script.seen);
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}


// Entries that fail in different ways (a name that cannot be written, a
// refused path, damaged data, a wrong password) are listed alike, each by
// its path in the archive, never by the file it was to become.
TEST_F(MainWindowOneAccount, EntriesLeftOutAreListedByTheirPathsInTheArchive)
{
    const QByteArray longName = "deep/" + QByteArray(300, 'n') + ".txt";
    QByteArray bytes = CZipFixtureWriter::Build({CZipFixtureWriter::Entry("ok.txt", "fine"),
                                                 CZipFixtureWriter::Entry(longName, "long"),
                                                 CZipFixtureWriter::Entry("../evil.txt", "out"),
                                                 CZipFixtureWriter::Entry("sub/crc.txt", "checked data")});
    const int data = bytes.indexOf("checked data");
    ASSERT_GT(data, 0);
    bytes[data] = 'C';
    TestFiles::Write(fx + "/mixed.zip", bytes);
    const QString src = m_tmp.path() + "/src";
    TestFiles::Write(src + "/e1.txt", "secret text");
    ASSERT_TRUE(Zip(src, {"-q", "-P", "secret", fx + "/mixed.zip", "e1.txt"}));

    ScriptedQuestions::PushProtectionAlert(true);
    ScriptedQuestions::PushPassword("wrong");
    QString completion, leftOut;
    ExtractAnswering("mixed.zip", "Ignore all", false, completion, leftOut);
    EXPECT_EQ("Extracting completed with 4 errors", completion);
    QStringList listed = leftOut.split('\n');
    ASSERT_EQ("Not written:", listed.takeFirst());
    // Each with why it was not written.
    for (QString& line : listed) {
        const int why = line.indexOf(": ");
        EXPECT_GT(why, 0) << line.toStdString();
        line.truncate(why);
    }
    listed.sort();
    EXPECT_EQ((QStringList{"../evil.txt", QString::fromLatin1(longName), "e1.txt", "sub/crc.txt"}), listed);
    EXPECT_EQ("fine", TestFiles::Read(fx + "/ok.txt"));
}

namespace
{
// The offset of the central record of the entry `index` (0-based).
int CentralRecord(const QByteArray& zip, int index)
{
    int at = zip.indexOf("PK\x01\x02");
    for (int i = 0; i < index && at >= 0; ++i)
        at = zip.indexOf("PK\x01\x02", at + 1);
    return at;
}

QByteArray Text(char c, int size)
{
    QByteArray text;
    for (int i = 0; i < size; ++i)
        text += char(c + i % 7);
    return text;
}
} // namespace

// Every failure the completion window counts is named in it: an entry that
// was written although the archive names it damaged (its central record's
// CRC contradicts the data that checks out against its local header), and
// the archive as a whole, found cut after its last entry's data, whose
// every entry was written. The heading's count agrees with the lines. Where
// the window closed by itself, the box says the same.
TEST_F(MainWindowOneAccount, EveryFailureCountedIsNamedInTheCompletionWindow)
{
    const QByteArray sound = CZipFixtureWriter::Build({CZipFixtureWriter::Entry("f1.txt", Text('a', 3000)),
                                                       CZipFixtureWriter::Entry("f2.txt", Text('k', 3000)),
                                                       CZipFixtureWriter::Entry("f3.txt", Text('u', 3000))});
    QByteArray crc = sound;
    crc[CentralRecord(crc, 1) + 16] = char(crc[CentralRecord(crc, 1) + 16] ^ 0xff);
    // Damaged data in f1 (not written) besides f2's central CRC (written).
    QByteArray both = crc;
    both[both.indexOf(Text('a', 3000)) + 100] = 'Z';

    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool closeBox;
        int questions;
        const char* completion;
        QString account;
        QStringList written;
    };
    const QList<Case> cases = {
        {"crc.zip", crc, false, 1, "Extracting completed with 1 error", "Damaged entries:\nf2.txt (damaged headers)",
         {"f1.txt", "f2.txt", "f3.txt"}},
        {"cut.zip", sound.left(CentralRecord(sound, 0)), false, 0, "Extracting completed with 1 error",
         "Archive is damaged or broken. \"cut.zip\": unexpected end of archive", {"f1.txt", "f2.txt", "f3.txt"}},
        {"cutinside.zip", sound.left(CentralRecord(sound, 1)), false, 0, "Extracting completed with 1 error",
         "Archive is damaged or broken. \"cutinside.zip\": unexpected end of archive",
         {"f1.txt", "f2.txt", "f3.txt"}},
        {"both.zip", both, false, 1, "Extracting completed with 2 errors",
         "Not written:\nf1.txt: Archive is damaged or broken. (CRC error)\nDamaged entries:\nf2.txt (damaged headers)", {"f2.txt", "f3.txt"}},
        {"cutshut.zip", sound.left(CentralRecord(sound, 0)), true, 0, "Extracting completed with 1 error",
         "Archive is damaged or broken. \"cutshut.zip\": unexpected end of archive", {"f1.txt", "f2.txt", "f3.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = fx;
        fx = m_tmp.path() + "/" + c.name + ".d";
        ASSERT_TRUE(QDir().mkpath(fx));
        TestFiles::Write(fx + "/" + c.name, c.bytes);
        kit.errors.clear();
        QString completion, account;
        ExtractAnswering(c.name, "Ignore all", c.closeBox, completion, account, c.questions);
        if (c.closeBox) {
            ASSERT_EQ(1, kit.errors.size()) << kit.ErrorTitles().join("\n").toStdString();
            EXPECT_EQ(c.completion, kit.errors.first().title);
            EXPECT_EQ("\"" + fx + "/" + c.name + "\"\n\n" + c.account, kit.errors.first().text);
        } else {
            EXPECT_EQ(c.completion, completion);
            EXPECT_EQ(c.account, account) << qPrintable(account);
            EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
        }
        for (const QString& name : c.written)
            EXPECT_TRUE(QFileInfo::exists(fx + "/" + name)) << name.toStdString();
        fx = folder;
    }
}
