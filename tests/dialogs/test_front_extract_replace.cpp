// ZqManager's replace question during an extraction, answered in its own
// dialog: "Skip all" keeps the files that exist, and every other item of
// the archive is still extracted, whatever the format and its reader.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>

#include "app/ZqResources.h"
#include "backends/sevenzip/Init7Z.h"
#include "backends/sevenzip/Unarc7Z.h"
#include "backends/zip/UnarcZIP.h"
#include "backends/zq/ArcZq.h"
#include "backends/zq/UnarcZq.h"
#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "operations/ProgressEmiter.h"
#include "support/FakeUnarc.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ModalDriver.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"

namespace
{
// Relative path -> content of every file below `root`, folders as "<dir>".
QMap<QString, QByteArray> Contents(const QString& root)
{
    // The map is keyed by relative path, so comparing two of these maps catches a missing item, an
    // extra one and changed content in a single check.
    QMap<QString, QByteArray> found;
    for (const QString& rel : TestFiles::Tree(root)) {
        const QString path = root + "/" + rel;
        found.insert(rel, QFileInfo(path).isDir() ? QByteArray("<dir>") : TestFiles::Read(path));
    }
    return found;
}

// Runs `program` in `dir` and waits for it to end. A program that cannot be started, runs past the
// time limit, crashes or exits with a code other than 0 gives false.
bool Tool(const QString& dir, const QString& program, const QStringList& args)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    return p.waitForFinished(CeilingMs(120000)) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Packs one source tree, t, into three archives of different formats, so that the same expected
// result holds for every reader. Each step is asserted, because a half-built archive would make
// the extraction checks meaningless.
class FrontExtractReplace : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kSettingsIsolated);
        InitZqResources();
        ASSERT_EQ(0, Init7Z());
        CZqArcSettings::instance().SetUserValue(Const::SkipRootFolder, false);
        ASSERT_TRUE(dir.isValid());
        // Each file has its own content, "new 1" to "new 7", so a file written under another's
        // name shows up in the comparison.
        for (int i = 1; i <= 7; ++i)
            TestFiles::Write(P(QString("t/d/f%1.txt").arg(i)), QByteArray("new ") + QByteArray::number(i));
        TestFiles::Write(P("t/z.txt"), "new z");
        // The tool runs inside t, so the stored paths begin at d and z.txt, and "../x.zip" puts
        // the archive beside t, outside the tree that Contents reads later.
        ASSERT_TRUE(Tool(P("t"), "zip", {"-qr", "../x.zip", "d", "z.txt"}));
        ASSERT_TRUE(Tool(P("t"), "7z", {"a", "-bd", "-bso0", "../x.7z", "d", "z.txt"}));
        CArcZq arc;
        ASSERT_EQ(0, arc.CreateArcImpl(P("x.zq")));
        ASSERT_EQ(0, arc.AddItem2Archive(P("t/d"), QString()));
        ASSERT_EQ(0, arc.AddItem2Archive(P("t/z.txt"), QString()));
        ASSERT_EQ(0, RunOnWorker(arc.m_Emiter, [&arc]() { return arc.WriteItems2Arc(); }));
        arc.CloseArc();
    }
    QString P(const QString& name) const { return dir.path() + "/" + name; }

    QTemporaryDir dir;
};

} // namespace

TEST_F(FrontExtractReplace, SkipAllKeepsTheExistingFilesAndExtractsEverythingElse)
{
    // x.zip is listed twice because two readers can open it, and both have to treat the answer
    // alike.
    const struct
    {
        const char* archive;
        std::function<IUnarc*()> reader;
    } cases[] = {
        {"x.zq", [] { return new CUnarcZq; }},
        {"x.zip", [] { return new CUnarcZIP; }},
        {"x.zip", [] { return new CUnarc7Z; }},
        {"x.7z", [] { return new CUnarc7Z; }},
    };
    // The expected tree is the source tree with two contents changed: d/f2.txt and d/f5.txt must
    // still hold their old text, while d/f1.txt must read "new 1".
    QMap<QString, QByteArray> expected = Contents(P("t"));
    expected["d/f2.txt"] = "old 2";
    expected["d/f5.txt"] = "old 5";
    for (const auto& c : cases) {
        // The row's index, from 0 to 3, names the output folder, so the two x.zip rows do not
        // extract over each other. The loop must take `c` by reference, since the index comes from
        // its address.
        const QString out = P(QString("out-%1").arg(&c - cases));
        SCOPED_TRACE(qPrintable(out + " " + c.archive));
        TestFiles::Write(out + "/d/f2.txt", "old 2");
        TestFiles::Write(out + "/d/f5.txt", "old 5");
        IUnarcPtr reader(c.reader());
        ASSERT_EQ(0, reader->OpenArc(P(c.archive)));
        ASSERT_EQ(0, reader->GenerateAFS());

        QString asked;
        // The handler is set before the extraction that raises the question. Two files exist
        // already but only one answer is prepared, so "Skip all" has to cover the second as well.
        ModalDriver::OnNextModal([&](QWidget* d) {
            asked = QString::fromLatin1(d->metaObject()->className());
            ModalDriver::ClickButton(d, "Skip all");
        });
        EXPECT_EQ(0, RunOnWorker(reader->m_Emiter, [&]() { return reader->ExtractAll(out); }));
        EXPECT_EQ(asked, QString("CFileReplaceDlg"));
        EXPECT_EQ(Contents(out), expected);
        // Files kept by the user's choice must not be counted as failures.
        EXPECT_EQ(reader->m_Emiter->SkippedFailures(), 0);
    }
}
