// The window's Test when one entry of six fails, at every position and for
// every way it can fail there: the dialog never says the archive is ok, and
// names the entry with its reason.
#include <gtest/gtest.h>

#include <functional>

#include <QFile>
#include <QTemporaryDir>

#include "app/ZqResources.h"
#include "dialogs/TestDlg.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/OneFailingEntry.h"
#include "support/ProgramReaders.h"
#include "support/ScriptedQuestions.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"

namespace
{
// Path is public because the lambdas in the test's table reach it through a KthFailureTest
// reference, which protected access would not allow from the derived test class.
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
        // The scripted answers are shared between tests, so they are cleared here and again in
        // TearDown.
        ScriptedQuestions::Reset();
        // The 7z and the password archives are built from this folder; the damaged ZIP is made
        // without it.
        OneFailingEntry::WriteSources(Path("in"));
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
    // One way for an entry to fail: how to build such an archive, what the dialog must say, and
    // the password to answer with, if one is needed.
    struct Kind
    {
        const char* label;
        // Makes the archive with its k-th entry failing.
        std::function<bool(KthFailureTest&, const QString& archive, int k)> make;
        // A fragment of the message, matched with case: "assword" fits both "Password" and
        // "password".
        QString reason;
        QString password;
        const char* format;
    };
    const Kind kinds[] = {
        {"damaged data in a ZIP",
         [](KthFailureTest& t, const QString& archive, int k) {
             return OneFailingEntry::StoredZip(t.Path(archive), k, OneFailingEntry::Name(k), true);
         },
         "CRC", QString(), "zip"},
        {"damaged data in a 7z",
         [](KthFailureTest& t, const QString& archive, int k) {
             return OneFailingEntry::SevenZipWithKthDamaged(t.Path("in"), t.Path(archive), k);
         },
         "CRC", QString(), "7z"},
        {"a wrong password for one entry",
         [](KthFailureTest& t, const QString& archive, int k) {
             return OneFailingEntry::ZipCryptoWithKthPasswordOther(t.Path("in"), t.Path(archive), k, "right");
         },
         "assword", "right", "zip"},
    };
    // Counts on across the kinds, so each archive gets a fresh name: with six entries, the ZIPs
    // are t1 to t6 and the first 7z is t7.7z.
    int run = 0;
    for (const Kind& kind : kinds) {
        for (int k = 1; k <= OneFailingEntry::kEntries; ++k) {
            SCOPED_TRACE(QStringLiteral("%1, entry %2").arg(kind.label).arg(k).toStdString());
            ++run;
            const QString archive = Path(QStringLiteral("t%1.%2").arg(run).arg(QLatin1String(kind.format)));
            // Only the file name is passed, since each maker adds the folder itself through Path.
            ASSERT_TRUE(kind.make(*this, QFileInfo(archive).fileName(), k));
            // Answers left unused by the previous run must not reach this one.
            ScriptedQuestions::Reset();
            if (!kind.password.isEmpty()) {
                // Asked again where the entry's password is not the first one.
                ScriptedQuestions::PushPassword(kind.password);
                ScriptedQuestions::PushPassword(QString());
            }
            CTestDlg dlg(archive, archive, nullptr);
            ASSERT_NE(dlg.result(), 0);
            // The dialog is never shown or executed here, so events are pumped until its Test
            // button is enabled, and only then are the texts read.
            ASSERT_TRUE(PumpUntil([&] { return dlg.ui.TestButton->isEnabled(); }, CeilingMs(60000)));
            // isHidden() is used because isVisible() would be false for every widget of a dialog
            // that was not shown. The list's text counts only when the list itself is not hidden.
            const QString told = dlg.ui.ActionTextLabel->text() + '\n'
                                 + (dlg.ui.FailureList->isHidden() ? QString() : dlg.ui.FailureList->toPlainText());
            EXPECT_FALSE(told.contains(QStringLiteral("Seems like archive is ok."))) << qPrintable(told);
            // The quotes are part of the match, so a longer name that merely contains this one
            // does not pass.
            EXPECT_TRUE(told.contains('"' + OneFailingEntry::Name(k) + '"')) << qPrintable(told);
            EXPECT_TRUE(told.contains(kind.reason)) << qPrintable(told);
        }
    }
}
