// The deflate pipeline of the ZIP writer: files cut into chunks on several
// threads still give one raw deflate stream per file with the file's CRC-32
// and length, whatever the order the entries are taken in, however small
// the read-ahead budget and however wrong the size known beforehand; the
// retrying files are used only on the taking thread, so a retry question
// comes from there, also for a small file a pool thread failed to read;
// read failures end the take with the retrying file's code.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <zlib.h>

#include "backends/zip/ZipDeflatePipeline.h"
#include "backends/SampleBytes.h"
#include "foundation/FailureNote.h"
#include "foundation/SourceChange.h"
#include "foundation/FileFactory.h"
#include "operations/ProgressEmiter.h"
#include "support/FakeUnarc.h"
#include "support/ZipTestKit.h"
#include "support/QuestionHelpers.h"
#include "support/TestFiles.h"

namespace
{
// Small chunks and budget, so that little files already take many chunks
// and the read-ahead limit is reached.
constexpr qint64 kChunk = 40000;
constexpr qint64 kBudget = 150000;

QByteArray InflateRaw(const QByteArray& deflated, bool* ended)
{
    z_stream stream = {};
    EXPECT_EQ(Z_OK, inflateInit2(&stream, -15));
    QByteArray out;
    char buffer[65536];
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.constData()));
    stream.avail_in = uInt(deflated.size());
    int rc = Z_OK;
    while (rc == Z_OK)
    {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof(buffer);
        rc = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, int(sizeof(buffer) - stream.avail_out));
        if (rc == Z_BUF_ERROR && stream.avail_in == 0)
            break;
    }
    *ended = rc == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    return out;
}

using SampleBytes::Crc;

// Takes the whole entry; the number of chunks in *chunks.
QByteArray TakeAll(CZipDeflatePipeline& pipeline, int entry, int* chunks = nullptr, qint64* accounted = nullptr)
{
    QByteArray all;
    CZipDeflatePipeline::CChunk chunk;
    int count = 0;
    qint64 bytes = 0;
    bool sawLast = false;
    while (pipeline.Take(entry, chunk))
    {
        EXPECT_FALSE(sawLast) << "a chunk after the last one";
        sawLast = chunk.last;
        all += chunk.data;
        bytes += chunk.inputBytes;
        ++count;
    }
    EXPECT_TRUE(sawLast);
    if (chunks)
        *chunks = count;
    if (accounted)
        *accounted = bytes;
    return all;
}

class ZipDeflatePipeline : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
    }

    QString Put(const QString& name, const QByteArray& data)
    {
        const QString path = tmp.filePath(name);
        EXPECT_TRUE(ZipTestKit::WriteFile(path, data));
        return path;
    }

    QTemporaryDir tmp;
};

TEST_F(ZipDeflatePipeline, EveryFileBecomesOneStreamWithItsCrcAndLength)
{
    struct CCase
    {
        const char* name;
        QByteArray data;
        int minChunks;
    };
    const QList<CCase> cases = {
        {"empty", QByteArray(), 1},
        {"one byte", "x", 1},
        {"just below a chunk", ZipTestKit::Text(int(kChunk) - 1), 1},
        {"exactly a chunk", ZipTestKit::Text(int(kChunk)), 1},
        {"text over many chunks", ZipTestKit::Text(int(kChunk) * 7 + 123, "many"), 8},
        {"noise over chunks", ZipTestKit::Noise(int(kChunk) * 3 + 5), 4},
        {"repeats across chunk borders", QByteArray(int(kChunk) * 2 + 999, 'a'), 3},
    };
    // The size known when the files were collected: none, right, or off
    // because the file has changed since (small files known to be small are
    // read by the pool threads, the others by the taker). A file whose size
    // is off is read whole and then fails its take: it is named as changed
    // while it was read, and the other entries still come whole.
    struct CSizeMode
    {
        const char* name;
        qint64 (*expected)(qint64 actual);
    };
    const CSizeMode modes[] = {
        {"unknown", [](qint64) { return qint64(-1); }},
        {"right", [](qint64 actual) { return actual; }},
        {"grew since", [](qint64 actual) { return actual / 2; }},
        {"shrank since", [](qint64 actual) { return actual + 100; }},
    };
    for (const CSizeMode& mode : modes)
    for (int threads : {1, 4})
    {
        SCOPED_TRACE(mode.name);
        SCOPED_TRACE(threads);
        CZipDeflatePipeline pipeline(9, threads, kBudget, kChunk);
        QList<int> entries;
        QStringList paths;
        for (const CCase& c : cases)
        {
            paths << Put(QString::fromLatin1(c.name), c.data);
            entries << pipeline.AddFile(paths.last(), mode.expected(c.data.size()));
        }
        for (int i = 0; i < cases.size(); ++i)
        {
            SCOPED_TRACE(cases[i].name);
            const qint64 expected = mode.expected(cases[i].data.size());
            if (expected >= 0 && expected != cases[i].data.size())
            {
                FailureNote::Clear();
                try
                {
                    TakeAll(pipeline, entries[i]);
                    ADD_FAILURE() << "a file that changed must fail its take";
                }
                catch (long long code)
                {
                    EXPECT_EQ(-1, code);
                }
                const CFailureNote note = FailureNote::Take();
                EXPECT_EQ(paths[i], note.path);
                EXPECT_EQ(SourceChangedReason(), note.reason);
                continue;
            }
            int chunks = 0;
            qint64 accounted = 0;
            const QByteArray deflated = TakeAll(pipeline, entries[i], &chunks, &accounted);
            bool ended = false;
            EXPECT_EQ(cases[i].data, InflateRaw(deflated, &ended));
            EXPECT_TRUE(ended) << "the stream must end exactly at its last byte";
            EXPECT_GE(chunks, cases[i].minChunks);
            EXPECT_EQ(Crc(cases[i].data), pipeline.Crc(entries[i]));
            EXPECT_EQ(qint64(cases[i].data.size()), pipeline.Size(entries[i]));
            EXPECT_EQ(qint64(cases[i].data.size()), accounted);
        }
    }
}

// A file cut or rewritten while it is being read, after its first chunks
// were taken: its last take fails and names it, whatever was read; also a
// rewrite that keeps the size and puts the old time back, which would
// otherwise store the old start and the new rest.
TEST_F(ZipDeflatePipeline, AFileChangedWhileItIsReadFailsItsLastTake)
{
    const QByteArray data = ZipTestKit::Noise(int(kBudget) * 4);
    struct CChange
    {
        const char* name;
        void (*apply)(const QString& path, qint64 size);
    };
    const CChange changes[] = {
        {"cut", [](const QString& path, qint64 size) { QFile::resize(path, size / 2); }},
        {"rewritten at the end",
         [](const QString& path, qint64 size) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.seek(size - 1);
             f.write("!");
             f.flush();
             f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
         }},
        // Same size, old modification time: only the change time tells.
        {"rewritten in place with its old time put back",
         [](const QString& path, qint64 size) {
             QByteArray other = TestFiles::Read(path);
             ASSERT_EQ(size, other.size());
             for (char& c : other)
                 c = char(c ^ 0x5a);
             TestFiles::RewriteKeepingTime(path, other);
         }},
    };
    for (const CChange& change : changes)
    {
        SCOPED_TRACE(change.name);
        const QString path = Put("changing", data);
        CZipDeflatePipeline pipeline(9, 2, kBudget, kChunk);
        const int entry = pipeline.AddFile(path, data.size(), QFileInfo(path).lastModified());
        CZipDeflatePipeline::CChunk chunk;
        ASSERT_TRUE(pipeline.Take(entry, chunk));
        ASSERT_FALSE(chunk.last);
        change.apply(path, data.size());
        FailureNote::Clear();
        qint64 code = 0;
        try
        {
            while (pipeline.Take(entry, chunk))
            {
            }
        }
        catch (long long thrown)
        {
            code = thrown;
        }
        EXPECT_EQ(-1, code);
        const CFailureNote note = FailureNote::Take();
        EXPECT_EQ(path, note.path);
        EXPECT_EQ(SourceChangedReason(), note.reason);
    }
}

TEST_F(ZipDeflatePipeline, ChunkedStreamCostsAlmostNothingAgainstOneStream)
{
    const QByteArray data = ZipTestKit::Text(int(kChunk) * 10, "size");
    CZipDeflatePipeline pipeline(9, 4, kBudget, kChunk);
    const int entry = pipeline.AddFile(Put("t", data));
    const QByteArray chunked = TakeAll(pipeline, entry);

    uLongf size = compressBound(uLong(data.size()));
    QByteArray whole(int(size), '\0');
    ASSERT_EQ(Z_OK, compress2(reinterpret_cast<Bytef*>(whole.data()), &size,
                              reinterpret_cast<const Bytef*>(data.constData()), uLong(data.size()), 9));
    // The dictionary keeps matches across chunk borders: no more than a few
    // bytes per chunk over one zlib stream (which has 6 bytes of framing).
    EXPECT_LE(qint64(chunked.size()), qint64(size) + 10 * 8);
}

// Small files are deflated with smaller tables than large ones; their
// entries still hold the bytes of one deflate stream with the full tables
// (libzip's parameters), on both sides of the size where that changes.
TEST_F(ZipDeflatePipeline, SmallFilesDeflateAsWithTheFullTables)
{
    const auto reference = [](const QByteArray& data) {
        z_stream stream = {};
        EXPECT_EQ(Z_OK, deflateInit2(&stream, 9, Z_DEFLATED, -15, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY));
        QByteArray out(int(deflateBound(&stream, uLong(data.size()))) + 16, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
        stream.avail_in = uInt(data.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = uInt(out.size());
        EXPECT_EQ(Z_STREAM_END, deflate(&stream, Z_FINISH));
        out.resize(out.size() - int(stream.avail_out));
        deflateEnd(&stream);
        return out;
    };
    QList<QByteArray> files;
    for (int size : {0, 1, 3, 200, 400, 999, 1000, 1001, 1200, 5000})
    {
        files << ZipTestKit::Noise(size, quint32(size)) << ZipTestKit::Text(size, "small");
        QByteArray few(size, 'a');
        for (int i = 0; i < size; ++i)
            few[i] = "ab\n"[(i * 7 + i / 5) % 3];
        files << few;
    }
    CZipDeflatePipeline pipeline(9, 2, kBudget, kChunk);
    QList<int> entries;
    for (int i = 0; i < files.size(); ++i)
        entries << pipeline.AddFile(Put(QString::number(i), files[i]), files[i].size());
    for (int i = 0; i < files.size(); ++i)
    {
        SCOPED_TRACE(files[i].size());
        SCOPED_TRACE(i % 3);
        EXPECT_EQ(reference(files[i]), TakeAll(pipeline, entries[i]));
    }
}

TEST_F(ZipDeflatePipeline, EntriesTakenOutOfOrderOrDroppedStillComeWhole)
{
    QList<QByteArray> data;
    CZipDeflatePipeline pipeline(9, 3, kBudget, kChunk);
    QList<int> entries;
    for (int i = 0; i < 6; ++i)
    {
        data << ZipTestKit::Text(int(kChunk) * (i % 3) + 1000 * i + 1, QByteArray::number(i));
        entries << pipeline.AddFile(Put(QString::number(i), data.last()));
    }
    // The last file first (it was never read ahead), one dropped half-way,
    // one dropped untouched, the rest in order.
    for (int i : {5, 0})
    {
        bool ended = false;
        EXPECT_EQ(data[i], InflateRaw(TakeAll(pipeline, entries[i]), &ended)) << i;
        EXPECT_TRUE(ended);
    }
    CZipDeflatePipeline::CChunk chunk;
    ASSERT_TRUE(pipeline.Take(entries[2], chunk));
    pipeline.Drop(entries[2]);
    pipeline.Drop(entries[3]);
    for (int i : {1, 4})
    {
        bool ended = false;
        EXPECT_EQ(data[i], InflateRaw(TakeAll(pipeline, entries[i]), &ended)) << i;
        EXPECT_EQ(Crc(data[i]), pipeline.Crc(entries[i]));
    }
    EXPECT_THROW(pipeline.Take(entries[3], chunk), long long);
}

TEST_F(ZipDeflatePipeline, RetryingFilesAreUsedOnlyOnTheTakingThreadWhichAsksTheQuestion)
{
    QList<QByteArray> data;
    QStringList paths;
    for (int i = 0; i < 12; ++i)
    {
        data << ZipTestKit::Text(int(kChunk) / 3 + 7919 * i, "r" + QByteArray::number(i));
        paths << Put("r" + QString::number(i), data.last());
    }
    // Every open and read of every file notes its thread; the first read of
    // file 7 fails once, and the user answers "retry".
    QMutex mutex;
    QSet<QThread*> threads;
    int failures = 0;
    const QString failing = paths[7];
    // The main thread answers the question, as the program's listener does.
    QuestionHelpers::RetryAnswers retry(1);
    QStringList& asked = retry.asked;

    QThread* taker = nullptr;
    QList<QByteArray> results;
    const QSharedPointer<IBaseProgressEmiter> emiter(new IBaseProgressEmiter);
    const int rc = RunOnWorker(emiter, [&]() {
        taker = QThread::currentThread();
        CZipDeflatePipeline pipeline(9, 4, kBudget, kChunk);
        pipeline.SetFileMaker([&](const QString& path) {
            QSharedPointer<CRetryFile> file = CFileFactory::GetInstance().GetNewFile(path);
            file->SetFailureHook([&, path](CRetryFile::Operation op) {
                QMutexLocker lock(&mutex);
                threads.insert(QThread::currentThread());
                if (op == CRetryFile::OpRead && path == failing && failures == 0)
                {
                    ++failures;
                    return true;
                }
                return false;
            });
            return file;
        });
        QList<int> entries;
        for (const QString& path : qAsConst(paths))
            entries << pipeline.AddFile(path);
        for (int entry : qAsConst(entries))
            results << TakeAll(pipeline, entry);
        return 0;
    });
    ASSERT_EQ(0, rc);
    EXPECT_EQ(1, failures);
    EXPECT_EQ(QSet<QThread*>{taker}, threads);
    EXPECT_EQ(QStringList{failing}, asked);
    ASSERT_EQ(data.size(), results.size());
    for (int i = 0; i < data.size(); ++i)
    {
        bool ended = false;
        EXPECT_EQ(data[i], InflateRaw(results[i], &ended)) << i;
    }
}

TEST_F(ZipDeflatePipeline, UnreadableFileEndsTheTake)
{
    const QString good = Put("good", ZipTestKit::Text(int(kChunk) * 2));
    const QString gone = tmp.filePath("gone");
    const QSharedPointer<IBaseProgressEmiter> emiter(new IBaseProgressEmiter);
    QuestionHelpers::RetryAnswers retry(0);
    QStringList& asked = retry.asked;

    // A missing file read ahead fails the take of a file before it with
    // -11, named with the system's reason: a file that is gone is not worth
    // a retry question (a small one is first tried by a pool thread, which
    // does not ask either).
    for (qint64 expected : {qint64(-1), qint64(100)})
    {
        SCOPED_TRACE(expected);
        asked.clear();
        CFailureNote note;
        const int rc = RunOnWorker(emiter, [&]() {
            CZipDeflatePipeline pipeline(9, 2, kBudget * 10, kChunk);
            const int first = pipeline.AddFile(good);
            const int second = pipeline.AddFile(gone, expected);
            try
            {
                TakeAll(pipeline, first);
                TakeAll(pipeline, second);
            }
            catch (long long code)
            {
                note = FailureNote::Take();
                return int(code);
            }
            return 0;
        });
        EXPECT_EQ(-11, rc);
        EXPECT_EQ(QStringList(), asked);
        EXPECT_EQ(gone, note.path);
        EXPECT_EQ(QString::fromLocal8Bit(strerror(ENOENT)), note.reason);
    }

    // A file that cannot be read, without a question: a folder.
    QDir().mkpath(tmp.filePath("folder"));
    CZipDeflatePipeline pipeline(9, 2, kBudget, kChunk);
    const int folder = pipeline.AddFile(tmp.filePath("folder"));
    CZipDeflatePipeline::CChunk chunk;
    try
    {
        pipeline.Take(folder, chunk);
        ADD_FAILURE() << "no error";
    }
    catch (long long code)
    {
        EXPECT_TRUE(code == -11 || code == -1) << code;
    }
}

TEST_F(ZipDeflatePipeline, PollIsCalledWhileWaitingAndItsCodeEndsTheTake)
{
    // One slow thread and a big file: the taker has to wait.
    const QString big = Put("big", ZipTestKit::Noise(4 << 20));
    CZipDeflatePipeline pipeline(9, 1, qint64(64) << 20);
    int polls = 0;
    pipeline.SetPoll([&polls]() {
        ++polls;
        throw -9LL;
    });
    const int entry = pipeline.AddFile(big);
    CZipDeflatePipeline::CChunk chunk;
    long long code = 0;
    try
    {
        while (pipeline.Take(entry, chunk))
        {
        }
    }
    catch (long long thrown)
    {
        code = thrown;
    }
    // Either the wait took longer than a poll interval and the poll ended
    // it, or the machine was fast enough never to wait.
    if (polls > 0)
        EXPECT_EQ(-9, code);
    else
        EXPECT_EQ(0, code);
    // The destructor joins the pool while a job may still run.
}

} // namespace
