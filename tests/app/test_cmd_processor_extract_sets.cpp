// ZqManager's command-line extraction in-process over files that have no
// archive name of their own: numbered sets of tar, compressed tar, gzip,
// bzip2 and RAR archives cut into pieces, a whole RAR under a numbered
// name and a ZIP under another name are each extracted whole; a file that
// is no archive is named as such and the command fails.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "app/CmdProcessor.h"
#include "app/ZqResources.h"
#include "foundation/ErrorHandler.h"
#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ProgramReaders.h"
#include "support/RarFixtureWriter.h"
#include "support/ScriptedQuestions.h"
#include "support/TestFiles.h"
#include "support/ZipFixtureWriter.h"

namespace
{
QByteArray SetsNoise(int size, quint32 seed)
{
    QByteArray bytes(size, '\0');
    quint32 x = seed * 2654435761u + 1;
    for (char& c : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = char(x >> 24);
    }
    return bytes;
}

// Cuts `whole` into pieces of `piece` bytes named `name`.001, .002, ...
// as `split -b piece -a 3 --numeric-suffixes=1` does.
void WritePieces(const QString& name, const QByteArray& whole, int piece)
{
    for (int at = 0, n = 1; at < whole.size(); at += piece, ++n)
        TestFiles::Write(name + QString(".%1").arg(n, 3, 10, QLatin1Char('0')), whole.mid(at, piece));
}

class CmdProcessorExtractSets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kSettingsIsolated);
        InitZqResources();
        ASSERT_TRUE(m_dir.isValid());
        ScriptedQuestions::Reset();
        CZqArcSettings::instance().SetUserValue(Const::ExtractDlgCloseState, true);
        ASSERT_TRUE(ProgramReaders::Install());
        m_oldShow = CErrorHandler::GetInstance().SetShowErrorImplHook(
                [this](const QString& title, const QString& text, bool, bool, const QString&) {
                    m_shown << title + "\n" + text;
                    return 0;
                });
        for (int i = 1; i <= 3; ++i)
            m_files.insert(QString("f%1.bin").arg(i), SetsNoise(20000, quint32(i)));
    }

    void TearDown() override
    {
        CErrorHandler::GetInstance().SetShowErrorImplHook(m_oldShow);
        ProgramReaders::Clear();
    }

    QString P(const QString& name) const { return m_dir.path() + "/" + name; }

    // Runs a tool in the temporary folder; true when it ended with 0.
    bool Tool(const QString& program, const QStringList& args, const QString& output = QString())
    {
        QProcess p;
        p.setWorkingDirectory(m_dir.path());
        if (!output.isEmpty())
            p.setStandardOutputFile(P(output));
        p.start(program, args);
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // `ZqManager x archive out` in-process; the processor's start result.
    int Extract(CCmdProcessor& processor, const QString& archive, const QString& out)
    {
        const QByteArray a = archive.toUtf8();
        const QByteArray o = out.toUtf8();
        std::vector<const char*> argv{"ZqManager", "x", a.constData(), o.constData()};
        QApplication::setQuitOnLastWindowClosed(false);
        const int started = processor.ProcessArguments(int(argv.size()), argv.data());
        if (started == 0) {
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

    QTemporaryDir m_dir;
    QMap<QString, QByteArray> m_files;
    QStringList m_shown;
    CErrorHandler::ShowErrorImplFn m_oldShow;
};
} // namespace

// Every row is extracted whole, with exit code 0 and no message, from the
// first piece of a numbered set or from the file named, as the same archive
// under its own name is.
TEST_F(CmdProcessorExtractSets, NumberedSetsAndFilesWithoutArchiveNamesAreExtractedWhole)
{
    for (const char* tool : {"tar", "gzip", "bzip2"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    for (auto it = m_files.constBegin(); it != m_files.constEnd(); ++it)
        TestFiles::Write(P(it.key()), it.value());
    ASSERT_TRUE(Tool("tar", {"-cf", "t.tar", "f1.bin", "f2.bin", "f3.bin"}));
    ASSERT_TRUE(Tool("gzip", {"-c", "t.tar"}, "t.tgz"));
    ASSERT_TRUE(Tool("gzip", {"-c", "f1.bin"}, "f1.bin.gz"));
    ASSERT_TRUE(Tool("bzip2", {"-c", "f2.bin"}, "f2.bin.bz2"));
    QList<CRarFixtureEntry> rarEntries;
    QList<CZipFixtureEntry> zipEntries;
    for (auto it = m_files.constBegin(); it != m_files.constEnd(); ++it) {
        CRarFixtureEntry entry;
        entry.name = "docs/" + it.key();
        entry.data = it.value();
        rarEntries << entry;
        zipEntries << CZipFixtureWriter::Entry(it.key().toUtf8(), it.value());
    }
    CRarFixtureOptions rar4;
    CRarFixtureOptions rar5;
    rar5.version = 5;
    const QByteArray tarBytes = TestFiles::Read(P("t.tar"));
    WritePieces(P("t.tar"), tarBytes, 25000);
    WritePieces(P("t.tgz"), TestFiles::Read(P("t.tgz")), 25000);
    WritePieces(P("f1.bin.gz"), TestFiles::Read(P("f1.bin.gz")), 8000);
    WritePieces(P("f2.bin.bz2"), TestFiles::Read(P("f2.bin.bz2")), 8000);
    WritePieces(P("four.rar"), CRarFixtureWriter::Build(rarEntries, rar4).value(0), 25000);
    WritePieces(P("five.rar"), CRarFixtureWriter::Build(rarEntries, rar5).value(0), 25000);
    TestFiles::Write(P("whole.001"), CRarFixtureWriter::Build(rarEntries, rar5).value(0));
    TestFiles::Write(P("zip.dat"), CZipFixtureWriter::Build(zipEntries));
    for (const char* name : {"t.tar", "t.tgz", "f1.bin", "f2.bin", "f3.bin", "f1.bin.gz", "f2.bin.bz2"})
        ASSERT_TRUE(QFile::remove(P(name))) << name;

    // A compressed tar gives its tar, as the same file in one piece does.
    const QMap<QString, QByteArray> three = m_files;
    const QMap<QString, QByteArray> tarOnly{{"t.tar", tarBytes}};
    QMap<QString, QByteArray> threeInDocs;
    for (auto it = m_files.constBegin(); it != m_files.constEnd(); ++it)
        threeInDocs.insert("docs/" + it.key(), it.value());
    const struct
    {
        const char* given;
        QMap<QString, QByteArray> expected;
    } rows[] = {
        {"t.tar.001", three},
        {"t.tgz.001", tarOnly},
        {"f1.bin.gz.001", {{"f1.bin", m_files.value("f1.bin")}}},
        {"f2.bin.bz2.001", {{"f2.bin", m_files.value("f2.bin")}}},
        {"four.rar.001", threeInDocs},
        {"five.rar.001", threeInDocs},
        {"whole.001", threeInDocs},
        {"zip.dat", three},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.given);
        m_shown.clear();
        const QString out = P(QString("out-") + row.given);
        CCmdProcessor processor;
        ASSERT_EQ(Extract(processor, P(row.given), out), 0) << m_shown.join("\n").toStdString();
        EXPECT_EQ(processor.GetThrExitCode(), 0);
        EXPECT_TRUE(m_shown.isEmpty()) << m_shown.join("\n").toStdString();
        QStringList expectedTree;
        for (auto it = row.expected.constBegin(); it != row.expected.constEnd(); ++it) {
            EXPECT_EQ(TestFiles::Read(out + "/" + it.key()), it.value()) << qPrintable(it.key());
            expectedTree << it.key();
            if (it.key().startsWith("docs/") && !expectedTree.contains("docs"))
                expectedTree << "docs";
        }
        expectedTree.sort();
        EXPECT_EQ(TestFiles::Tree(out), expectedTree);
    }
}

// A file that no reader takes is named as no archive, the command ends with
// a failure code, and no destination folder is made; the same for a file
// that does not exist.
TEST_F(CmdProcessorExtractSets, AFileThatIsNoArchiveIsNamedAndTheCommandFails)
{
    TestFiles::Write(P("notes.dat"), "These are notes, not an archive.\n");
    TestFiles::Write(P("notes.txt"), "These are notes, not an archive.\n");
    for (const char* given : {"notes.dat", "notes.txt", "missing.zip"}) {
        SCOPED_TRACE(given);
        m_shown.clear();
        CCmdProcessor processor;
        EXPECT_NE(Extract(processor, P(given), P("out")), 0);
        EXPECT_NE(processor.GetThrExitCode(), 0);
        ASSERT_EQ(m_shown.size(), 1);
        EXPECT_TRUE(m_shown.first().contains(P(given))) << m_shown.first().toStdString();
        if (QFileInfo::exists(P(given))) {
            EXPECT_TRUE(m_shown.first().contains("File is not an archive or is broken."))
                    << m_shown.first().toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(P("out")));
    }
}
