// The Zq writer with its LZMA data encoded on several threads: volumes much
// smaller than one piece's output (writes that take no input while waiting
// compressed data fills the next volumes), encryption, and a cancel that
// arrives through the compressor's progress; extraction that decodes the
// chains ahead on other threads, cancelled in the middle.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "backends/zq/ArcZq.h"
#include "backends/AbortOnCoding.h"
#include "backends/zq/UnarcZq.h"
#include "operations/ProgressEmiter.h"
#include "support/FakeUnarc.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ScriptedQuestions.h"
#include "support/TestFiles.h"

namespace {

// `n` bytes of words, now and then broken into lines.
QByteArray WordLines(int n, quint32 seed)
{
    static const char* words[] = {"zq", "volume", "archive", "catalog", "block", "the", "of", "data"};
    QRandomGenerator rng(seed);
    QByteArray b;
    while (b.size() < n) {
        b += words[rng.bounded(8)];
        b += rng.bounded(11) == 0 ? '\n' : ' ';
    }
    b.truncate(n);
    return b;
}

// Cancels the extraction once `files` files were begun.
class CAbortAfterFiles : public IBaseProgressEmiter
{
public:
    explicit CAbortAfterFiles(int files)
        : m_left(files)
    {
    }
    void EmitFileProcessingSig(const QString&, bool) override
    {
        if (--m_left == 0)
            Abort();
    }
    void EmitFileProgressSig(const QString& path, bool isFolder, qint64) override
    {
        EmitFileProcessingSig(path, isFolder);
    }

private:
    int m_left;
};

int WriteArchive(CArcZq& arc, const QString& archive, const QString& source, qint64 volumeSize,
                 const QString& password)
{
    arc.SetMethod(CM_CLASSIC);
    arc.SetVolumeSize(volumeSize);
    arc.m_Emiter->m_password = password;
    int r = arc.CreateArcImpl(archive);
    if (r != 0)
        return r;
    // Pieces of 64 KiB on four threads.
    arc.Pack().SetEncoderThreads(4, 65536);
    r = arc.AddItem2Archive(source, QString());
    if (r != 0)
        return r;
    r = RunOnWorker(arc.m_Emiter, [&arc]() { return arc.WriteItems2Arc(); });
    arc.CloseArc();
    return r;
}

} // namespace

TEST(ZqArchiveThreads, SmallVolumesAndEncryptionReadBack)
{
    ScriptedQuestions::Reset();
    ResetFakeSkipAnswers();
    QTemporaryDir dir;
    const QString src = dir.path() + "/src";
    TestFiles::Write(src + "/a.bin", TestFiles::RandomBytes(300000, 1));
    TestFiles::Write(src + "/b.txt", WordLines(500000, 2));
    TestFiles::Write(src + "/c/d.dat", TestFiles::RandomBytes(150000, 3));
    TestFiles::Write(src + "/c/e.txt", WordLines(70000, 4));
    for (const char* password : {"", "pw"}) {
        SCOPED_TRACE(password);
        QTemporaryDir out;
        CArcZq arc;
        ASSERT_EQ(0, WriteArchive(arc, out.path() + "/x.zq", src, 20000, QString::fromLatin1(password)));
        const QStringList volumes = QDir(out.path()).entryList(QDir::Files, QDir::Name);
        EXPECT_GE(volumes.size(), 20);
        CUnarcZq reader;
        reader.m_Emiter->m_password = QString::fromLatin1(password);
        const QString dest = out.path() + "/out";
        ASSERT_EQ(0, RunOnWorker(reader.m_Emiter, [&]() {
                      const int r = reader.OpenArc(out.path() + "/x.part0001.zq");
                      return r != 0 ? r : reader.ExtractAll(dest);
                  }));
        reader.CloseArc();
        for (const char* name : {"a.bin", "b.txt", "c/d.dat", "c/e.txt"})
            EXPECT_TRUE(TestFiles::Read(src + "/" + name) == TestFiles::Read(dest + "/src/" + name)) << name;
    }
}

TEST(ZqArchiveThreads, CancelDuringParallelEncodingLeavesNothing)
{
    ScriptedQuestions::Reset();
    QTemporaryDir dir;
    const QString src = dir.path() + "/src";
    TestFiles::Write(src + "/t.txt", WordLines(1 << 20, 5));
    CArcZq arc;
    arc.SetEmiter(QSharedPointer<IBaseProgressEmiter>(new CAbortOnCoding));
    EXPECT_EQ(-9, WriteArchive(arc, dir.path() + "/x.zq", src, 0, QString()));
    EXPECT_EQ(CBreaker::BREAKER_RUN, arc.m_Emiter->GetState());
    EXPECT_EQ(QStringList({"src"}), QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// Extracting everything decodes the chains ahead; a cancel in the middle
// ends with -9 and stops every decoding thread, and the same reader then
// extracts everything intact.
TEST(ZqArchiveThreads, CancelledExtractionStopsReadingAhead)
{
    ScriptedQuestions::Reset();
    ResetFakeSkipAnswers();
    QTemporaryDir dir;
    const QString src = dir.path() + "/src";
    for (int i = 0; i < 40; ++i)
        TestFiles::Write(src + "/f" + QString::number(i) + ".txt", WordLines(30000 + 1000 * i, quint32(i)));
    CArcZq arc;
    ASSERT_EQ(0, WriteArchive(arc, dir.path() + "/x.zq", src, 0, QString()));

    CUnarcZq reader;
    reader.SetReadAheadThreads(3);
    reader.m_Emiter.reset(new CAbortAfterFiles(12));
    EXPECT_EQ(-9, RunOnWorker(reader.m_Emiter, [&]() {
                  const int r = reader.OpenArc(dir.path() + "/x.zq");
                  return r != 0 ? r : reader.ExtractAll(dir.path() + "/out1");
              }));
    EXPECT_FALSE(reader.Unpack().ReadsAhead());
    reader.m_Emiter->clear();
    const QString dest = dir.path() + "/out2";
    ASSERT_EQ(0, RunOnWorker(reader.m_Emiter, [&]() { return reader.ExtractAll(dest); }));
    EXPECT_FALSE(reader.Unpack().ReadsAhead());
    reader.CloseArc();
    for (int i = 0; i < 40; ++i) {
        const QString name = "f" + QString::number(i) + ".txt";
        EXPECT_TRUE(TestFiles::Read(src + "/" + name) == TestFiles::Read(dest + "/src/" + name)) << i;
    }
}
