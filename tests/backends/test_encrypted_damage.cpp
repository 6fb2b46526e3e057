// Damaged entries of encrypted archives, in the readers themselves: an entry
// of a 7z, ZipCrypto or WinZip AES archive whose data, salt, verifier or
// authentication code was damaged fails alone, with its reason, when the
// password opens the other entries: as damage where its password check
// passed, as a wrong password where the damage fails the check itself. The
// password is asked for again only for an entry whose check failed or whose
// format has none (7z), and nothing already written is removed. Both readers that read ZIP
// archives (the plug-in's and our own) and both ways of extracting (all, a
// selection) behave so, whether the password was given or asked for.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "backends/sevenzip/Init7Z.h"
#include "backends/sevenzip/Unarc7Z.h"
#include "backends/zip/UnarcZIP.h"
#include "foundation/ResultCodes.h"
#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "operations/ProgressEmiter.h"
#include "support/EncryptedDamageKit.h"
#include "support/FakeUnarc.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/QuestionHelpers.h"
#include "support/ScriptedQuestions.h"
#include "support/TestFiles.h"
#include "support/ZipCryptoCheck.h"
#include "support/ZipTestKit.h"

namespace
{
using QuestionHelpers::PasswordHints;

class EncryptedDamage : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_EQ(0, Init7Z()); }

    void SetUp() override
    {
        ASSERT_TRUE(m_Tmp.isValid());
        m_Dir = m_Tmp.path();
        CZqArcSettings::instance().SetUserValue(Const::SkipRootFolder, false);
    }

    // A fresh reader of each kind that reads the archive, opened and listed.
    QList<IUnarcPtr> Readers(const EncryptedDamageKit::Case& c)
    {
        QList<IUnarcPtr> readers{IUnarcPtr(new CUnarc7Z)};
        if (c.zip)
            readers << IUnarcPtr(new CUnarcZIP);
        for (const IUnarcPtr& reader : readers) {
            EXPECT_EQ(0, reader->OpenArc(m_Dir + "/" + c.archive));
            EXPECT_EQ(0, reader->GenerateAFS());
        }
        return readers;
    }

    // The one skip question asked: about the damaged entry, as damage (or a
    // wrong password where its check failed) with one of the case's reasons.
    static void ExpectDamageNamed(const EncryptedDamageKit::Case& c)
    {
        const QList<CAskFileInfo> asked = FakeSkipQuestionItems();
        ASSERT_EQ(1, asked.size());
        EXPECT_EQ(c.damaged, asked.first().name);
        EXPECT_EQ(c.checkFails ? Rc::kWrongPassword : Rc::kDamaged, asked.first().failure);
        EXPECT_TRUE(c.reasons.contains(asked.first().reason)) << "reason: " << qPrintable(asked.first().reason);
    }

    QTemporaryDir m_Tmp;
    QString m_Dir;
};
} // namespace

TEST_F(EncryptedDamage, TheDamagedEntryFailsAloneAndThePasswordIsAskedAgainOnlyForIt)
{
    const QList<EncryptedDamageKit::Case> cases = EncryptedDamageKit::MakeCases(m_Dir);
    ASSERT_FALSE(cases.isEmpty());
    const QString secret = EncryptedDamageKit::kPassword;
    int run = 0;
    for (const EncryptedDamageKit::Case& c : cases) {
        for (const bool given : {true, false}) {
            const QList<IUnarcPtr> readers = Readers(c);
            for (const IUnarcPtr& reader : readers) {
                SCOPED_TRACE(qPrintable(c.label + (given ? ", given" : ", asked") + QString(", reader %1")
                                                                                         .arg(readers.indexOf(reader))));
                ScriptedQuestions::Reset();
                ResetFakeSkipAnswers();
                if (given)
                    reader->m_Emiter->m_password = secret;
                else
                    ScriptedQuestions::PushPassword(secret);
                PushFakeSkipAnswer(CFMD_SKIP);
                const QString out = m_Dir + QString("/out%1").arg(++run);
                EXPECT_EQ(0, RunOnWorker(reader->m_Emiter, [&] { return reader->ExtractAll(out); }));
                ExpectDamageNamed(c);
                QList<bool> hints = given ? QList<bool>() : QList<bool>({false});
                if (c.asksAgain)
                    hints << true;
                EXPECT_EQ(PasswordHints(), hints);
                EXPECT_EQ(ZipTestKit::Tree(out), EncryptedDamageKit::Expected(c));
            }
        }
    }
}

// A selection of the damaged entry alone: the password has opened nothing
// in this extraction, and is tried on the other entries.
TEST_F(EncryptedDamage, TheDamagedEntryAloneIsDamageWhenThePasswordOpensTheOthers)
{
    const QList<EncryptedDamageKit::Case> cases = EncryptedDamageKit::MakeCases(m_Dir);
    ASSERT_FALSE(cases.isEmpty());
    int run = 0;
    for (const EncryptedDamageKit::Case& c : cases) {
        const QList<IUnarcPtr> readers = Readers(c);
        for (const IUnarcPtr& reader : readers) {
            SCOPED_TRACE(qPrintable(c.label + QString(", reader %1").arg(readers.indexOf(reader))));
            ScriptedQuestions::Reset();
            ResetFakeSkipAnswers();
            reader->m_Emiter->m_password = EncryptedDamageKit::kPassword;
            PushFakeSkipAnswer(CFMD_SKIP);
            const int id = reader->GetListID(c.damaged);
            ASSERT_GE(id, 0);
            const QString out = m_Dir + QString("/one%1").arg(++run);
            EXPECT_EQ(0, RunOnWorker(reader->m_Emiter, [&] { return reader->ExtractItems(out, {id}); }));
            ExpectDamageNamed(c);
            EXPECT_EQ(PasswordHints(), c.asksAgain ? QList<bool>({true}) : QList<bool>());
            EXPECT_FALSE(QFileInfo::exists(out + "/" + c.damaged));

            // A password that opens nothing is still wrong: asked for
            // again, and declining ends the extraction; nothing is called
            // damaged.
            ScriptedQuestions::Reset();
            ResetFakeSkipAnswers();
            reader->m_Emiter->m_password = "wrong";
            EXPECT_EQ(Rc::kCancelled, RunOnWorker(reader->m_Emiter, [&] { return reader->ExtractAll(out + "w"); }));
            EXPECT_EQ(1, PasswordHints().size());
            for (const CAskFileInfo& item : FakeSkipQuestionItems())
                EXPECT_EQ(Rc::kWrongPassword, item.failure) << qPrintable(item.name);
        }
    }
}

// ZipCrypto's one check byte lets a wrong password through one time in 256;
// the entry's data then fails as damage would. A password that opens no
// other entry is wrong for that entry too, in both readers.
TEST_F(EncryptedDamage, AWrongPasswordThatPassesTheCheckByteIsAWrongPassword)
{
    ASSERT_FALSE(EncryptedDamageKit::MakeCases(m_Dir).isEmpty());
    const QByteArray zip = TestFiles::Read(m_Dir + "/crypto.zip");
    // A wrong password that passes the check of exactly one entry: found
    // among made-up ones rather than by making the archive again.
    QString wrong;
    QString lucky;
    for (int i = 0; i < 100000 && wrong.isEmpty(); ++i) {
        const QString candidate = QString("w%1").arg(i);
        QStringList passing;
        for (const QString& name : EncryptedDamageKit::Names())
            if (ZipCryptoCheck::Passes(zip, name, candidate.toUtf8()))
                passing << name;
        if (passing.size() == 1) {
            wrong = candidate;
            lucky = passing.first();
        }
    }
    ASSERT_FALSE(wrong.isEmpty());
    EncryptedDamageKit::Case c;
    c.archive = "crypto.zip";
    c.zip = true;
    const QList<IUnarcPtr> readers = Readers(c);
    int run = 0;
    for (const IUnarcPtr& reader : readers) {
        SCOPED_TRACE(qPrintable(QString("%1 passes the check of %2, reader %3").arg(wrong, lucky).arg(run)));
        ScriptedQuestions::Reset();
        ResetFakeSkipAnswers();
        reader->m_Emiter->m_password = wrong;
        PushFakeSkipAnswer(CFMD_SKIP);
        const int id = reader->GetListID(lucky);
        ASSERT_GE(id, 0);
        const QString out = m_Dir + QString("/lucky%1").arg(++run);
        EXPECT_EQ(0, RunOnWorker(reader->m_Emiter, [&] { return reader->ExtractItems(out, {id}); }));
        const QList<CAskFileInfo> asked = FakeSkipQuestionItems();
        ASSERT_EQ(1, asked.size());
        EXPECT_EQ(lucky, asked.first().name);
        EXPECT_EQ(Rc::kWrongPassword, asked.first().failure) << qPrintable(asked.first().reason);
        // Asked for again (and declined), as for a failed check.
        EXPECT_EQ(PasswordHints(), QList<bool>({true}));
        EXPECT_FALSE(QFileInfo::exists(out + "/" + lucky));
    }
}
