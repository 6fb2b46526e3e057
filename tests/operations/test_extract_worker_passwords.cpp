// The extraction worker of the window on archives whose entries have
// passwords of their own: an entry the password does not open is asked
// about again and, declined, left out with the others extracted and kept;
// the run is a wrong password only when the password opened no encrypted
// entry, and it removes nothing of what it wrote. Over ZipCrypto and WinZip
// AES ZIP archives (both readers that read ZIP) and 7z (mixed only).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "backends/sevenzip/Init7Z.h"
#include "backends/sevenzip/Unarc7Z.h"
#include "backends/zip/UnarcZIP.h"
#include "foundation/ResultCodes.h"
#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "operations/ExtractWorker.h"
#include "operations/ProgressEmiter.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ScriptedQuestions.h"
#include "support/TestFiles.h"
#include "support/WorkerRunner.h"
#include "support/ZipCryptoCheck.h"
#include "support/ZipTestKit.h"

namespace
{
QByteArray Content(const QString& name)
{
    return TestFiles::RandomBytes(1500, qHash(name)).toBase64();
}

enum Format
{
    kZipCrypto,
    kZipAes,
    kSevenZip,
};

class ExtractWorkerPasswords : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_EQ(0, Init7Z()); }

    void SetUp() override
    {
        ASSERT_TRUE(m_Tmp.isValid());
        m_Dir = m_Tmp.path();
        CZqArcSettings::instance().SetUserValue(Const::SkipRootFolder, false);
        for (const QString name : {"p1", "p2", "e1", "p3", "a1", "a2", "b1", "b2"})
            TestFiles::Write(m_Dir + "/in/" + name, Content(name));
    }

    // Adds `names` to `archive`, encrypted with `password` unless empty.
    void Add(Format format, const QString& archive, const QString& password, const QStringList& names)
    {
        QString tool = "7z";
        QStringList args;
        if (format == kZipCrypto) {
            tool = "zip";
            args << "-q";
            if (!password.isEmpty())
                args << "-P" << password;
        } else {
            args << "a" << "-bd" << (format == kZipAes ? "-tzip" : "-ms=off");
            if (!password.isEmpty())
                args << "-p" + password;
            if (!password.isEmpty() && format == kZipAes)
                args << "-mem=AES256";
        }
        const ZipTestKit::CToolResult r = ZipTestKit::RunTool(tool, args + QStringList{"../" + archive} + names,
                                                              m_Dir + "/in");
        ASSERT_EQ(0, r.exitCode) << r.output.constData();
    }

    struct Step
    {
        QString password;
        QStringList names;
    };

    // Makes `archive` step by step; a ZipCrypto archive again while one of
    // the `wrong` passwords passes the check of one of its encrypted
    // entries (one time in 256 each).
    void Make(Format format, const QString& archive, const QList<Step>& steps, const QStringList& wrong)
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            QFile::remove(m_Dir + "/" + archive);
            for (const Step& step : steps)
                Add(format, archive, step.password, step.names);
            if (format != kZipCrypto || HasFatalFailure())
                return;
            const QByteArray zip = TestFiles::Read(m_Dir + "/" + archive);
            bool lucky = false;
            for (const Step& step : steps)
                lucky = lucky || ZipCryptoCheck::AWrongPasswordPasses(zip, step.names, step.password, wrong);
            if (!lucky)
                return;
        }
        FAIL() << "every ZipCrypto archive let a wrong password through";
    }

    // Readers of the archive: the plug-in's, and ours for a ZIP archive.
    static QList<IUnarcPtr> Readers(Format format)
    {
        QList<IUnarcPtr> readers{IUnarcPtr(new CUnarc7Z)};
        if (format != kSevenZip)
            readers << IUnarcPtr(new CUnarcZIP);
        return readers;
    }

    static QMap<QString, QByteArray> Expected(const QStringList& names)
    {
        QMap<QString, QByteArray> files;
        for (const QString& name : names)
            files.insert(name, Content(name));
        return files;
    }

    QTemporaryDir m_Tmp;
    QString m_Dir;
};
} // namespace

TEST_F(ExtractWorkerPasswords, PlainEntriesStayWhenTheEncryptedOneHasAWrongPassword)
{
    int run = 0;
    for (const Format format : {kZipCrypto, kZipAes, kSevenZip}) {
        const QString archive = QString("mixed%1%2").arg(int(format)).arg(format == kSevenZip ? ".7z" : ".zip");
        Make(format, archive, {{"", {"p1", "p2"}}, {"secret", {"e1"}}, {"", {"p3"}}}, {"nope"});
        ASSERT_FALSE(HasFatalFailure());
        const QList<IUnarcPtr> readers = Readers(format);
        for (const IUnarcPtr& reader : readers) {
            SCOPED_TRACE(qPrintable(archive + QString(", reader %1").arg(readers.indexOf(reader))));
            ScriptedQuestions::Reset();
            ScriptedQuestions::PushProtectionAlert(true);
            ASSERT_EQ(0, reader->OpenArc(m_Dir + "/" + archive));
            ASSERT_EQ(0, reader->GenerateAFS());
            // The password given is wrong, and the one asked for declined.
            ScriptedQuestions::Reset();
            reader->m_Emiter->m_password = "nope";
            const QString out = m_Dir + QString("/out%1").arg(++run);
            CExtractWorker worker(reader, out, nullptr);
            EXPECT_EQ(Rc::kWrongPassword, RunWorkerThread(worker, CFMD_SKIP));
            EXPECT_EQ(ZipTestKit::Tree(out), Expected({"p1", "p2", "p3"}));
            EXPECT_EQ(reader->m_Emiter->SkippedItems(), QStringList({"e1"}));
            EXPECT_EQ(Rc::kWrongPassword, reader->m_Emiter->SkippedFailure());
            const QList<CAskedQuestion> asked = ScriptedQuestions::Asked();
            ASSERT_EQ(1, asked.size());
            EXPECT_EQ("AskPassword", asked.first().function);
            EXPECT_TRUE(asked.first().flag);

            // Asked for, the right password opens it.
            ScriptedQuestions::Reset();
            ScriptedQuestions::PushPassword("secret");
            reader->m_Emiter->m_password = "nope";
            const QString again = m_Dir + QString("/out%1").arg(++run);
            CExtractWorker second(reader, again, nullptr);
            EXPECT_EQ(0, RunWorkerThread(second, CFMD_CANCEL));
            EXPECT_EQ(ZipTestKit::Tree(again), Expected({"p1", "p2", "e1", "p3"}));
        }
    }
}

TEST_F(ExtractWorkerPasswords, TheSecondPasswordIsAskedForTheEntriesTheFirstDoesNotOpen)
{
    // A 7z block has no password check of its own: one that the first
    // password does not decode cannot be told from damage there.
    int run = 0;
    for (const Format format : {kZipCrypto, kZipAes}) {
        const QString archive = QString("two%1%2").arg(int(format)).arg(format == kSevenZip ? ".7z" : ".zip");
        Make(format, archive, {{"pwa", {"a1", "a2"}}, {"pwb", {"b1", "b2"}}}, {"pwa"});
        ASSERT_FALSE(HasFatalFailure());
        const QList<IUnarcPtr> readers = Readers(format);
        for (const IUnarcPtr& reader : readers) {
            SCOPED_TRACE(qPrintable(archive + QString(", reader %1").arg(readers.indexOf(reader))));
            ASSERT_EQ(0, reader->OpenArc(m_Dir + "/" + archive));
            ASSERT_EQ(0, reader->GenerateAFS());
            ScriptedQuestions::Reset();
            ScriptedQuestions::PushPassword("pwb");
            reader->m_Emiter->m_password = "pwa";
            const QString out = m_Dir + QString("/two%1").arg(++run);
            CExtractWorker worker(reader, out, nullptr);
            EXPECT_EQ(0, RunWorkerThread(worker, CFMD_CANCEL));
            EXPECT_EQ(ZipTestKit::Tree(out), Expected({"a1", "a2", "b1", "b2"}));
            const QList<CAskedQuestion> asked = ScriptedQuestions::Asked();
            ASSERT_EQ(1, asked.size());
            EXPECT_EQ("AskPassword", asked.first().function);
            EXPECT_TRUE(asked.first().flag);
        }
    }
}
