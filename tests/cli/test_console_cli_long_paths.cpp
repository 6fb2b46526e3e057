// zq x on archives whose paths the system takes below the destination but
// not whole once the destination is put in front: every file is written,
// each level reached from the one above, and nothing leads out of the
// destination through a link on such a way.
#include "cli/CliKit.h"

#include "support/TestFiles.h"
#include "support/ZipFixtureWriter.h"

#include <QFile>
#include <QProcess>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cli
{
namespace
{

// "pNN/", 2,038 times "d/" and "fNN.b": 4,085 characters, a path the
// system takes, but not once a destination is put in front. Fifteen files
// share each chain of folders (fewer folders to make and remove), so that
// both a new chain and one already made are reached.
QString LongEntryPath(int n)
{
    QString path = QString("p%1/").arg(n / 15, 2, 10, QLatin1Char('0'));
    for (int i = 0; i < 2038; ++i)
        path += "d/";
    return path + QString("f%1.b").arg(n % 15, 2, 10, QLatin1Char('0'));
}

// A tar header block of `type` for `name` (cut to what the field holds)
// and `size` bytes.
QByteArray LongPathTarHeader(const QByteArray& name, char type, qint64 size)
{
    QByteArray block(512, '\0');
    auto put = [&block](int at, const QByteArray& text, int width) {
        block.replace(at, qMin(width, text.size()), text.left(width));
    };
    put(0, name, 100);
    put(100, "0000644", 8);
    put(108, "0000000", 8);
    put(116, "0000000", 8);
    put(124, QByteArray::number(size, 8).rightJustified(11, '0'), 12);
    put(136, QByteArray::number(1680671228, 8).rightJustified(11, '0'), 12);
    block[156] = type;
    put(257, QByteArray("ustar\0" "00", 8), 8);
    block.replace(148, 8, QByteArray(8, ' '));
    int sum = 0;
    for (char c : block)
        sum += quint8(c);
    put(148, QByteArray::number(sum, 8).rightJustified(6, '0') + QByteArray("\0 ", 2), 8);
    return block;
}

QByteArray PaddedTo512(QByteArray data)
{
    data.append(QByteArray(int((512 - data.size() % 512) % 512), '\0'));
    return data;
}

// A pax tar: each file's whole path in an extended header before it.
QByteArray LongPathTar(const QList<QPair<QString, QByteArray>>& files)
{
    QByteArray tar;
    for (const auto& file : files) {
        const QByteArray record = " path=" + file.first.toUtf8() + "\n";
        // The record's length counts its own digits.
        int length = record.size() + 1;
        while (QByteArray::number(length).size() + record.size() != length)
            ++length;
        const QByteArray pax = QByteArray::number(length) + record;
        tar += LongPathTarHeader("PaxHeader/f.bin", 'x', pax.size()) + PaddedTo512(pax);
        tar += LongPathTarHeader("f.bin", '0', file.second.size()) + PaddedTo512(file.second);
    }
    return tar + QByteArray(1024, '\0');
}

// The content of `rel` below `root`, each level opened from the one above
// (the whole path is too long to open); "<missing>" when it cannot be read.
QByteArray ReadBelowByLevels(const QString& root, const QString& rel)
{
    int at = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const QStringList names = rel.split('/');
    for (int i = 0; at >= 0 && i < names.size(); ++i) {
        const bool last = i + 1 == names.size();
        const int next = ::openat(at, QFile::encodeName(names[i]).constData(),
                                  (last ? O_RDONLY : O_RDONLY | O_DIRECTORY) | O_NOFOLLOW | O_CLOEXEC);
        ::close(at);
        at = next;
    }
    if (at < 0)
        return "<missing>";
    QByteArray content;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(at, buffer, sizeof buffer);
        if (n <= 0)
            break;
        content.append(buffer, int(n));
    }
    ::close(at);
    return content;
}

class ConsoleCliLongPaths : public ConsoleCli
{
protected:
    // The temporary folder's own removal cannot name what lies this deep.
    void TearDown() override { QProcess::execute("rm", {"-rf", m_dir}); }
};

} // namespace

// 45 files of ZIP and of tar archives, each at a path of 4,085 characters in
// three chains of folders: all written, whole, below a destination that
// makes each path too long to name at once.
TEST_F(ConsoleCliLongPaths, PathsThatFitBelowTheDestinationAreAllWritten)
{
    QList<QPair<QString, QByteArray>> files;
    QList<CZipFixtureEntry> zipEntries;
    for (int n = 0; n < 45; ++n) {
        files << qMakePair(LongEntryPath(n), Noise(300 + n, quint32(n + 1)));
        ASSERT_EQ(files.last().first.size(), 4085);
        zipEntries << CZipFixtureWriter::Entry(files.last().first.toUtf8(), files.last().second);
    }
    ASSERT_TRUE(CZipFixtureWriter::Write(Path("long.zip"), zipEntries));
    TestFiles::Write(Path("long.tar"), LongPathTar(files));

    for (const char* archive : {"long.zip", "long.tar"}) {
        SCOPED_TRACE(archive);
        const QString out = Path(QString("out-") + archive);
        const Result r = Zq(m_dir, {"x", "-f", archive, out});
        EXPECT_EQ(r.status, 0) << qPrintable(r.out.right(2000));
        EXPECT_FALSE(r.out.contains("too long")) << qPrintable(r.out.right(2000));
        for (const auto& file : files)
            EXPECT_EQ(ReadBelowByLevels(out, file.first), file.second) << qPrintable(file.first.left(12));
    }
}

// A link on such a way that leads out of the destination is not followed:
// the file below it is refused, and nothing is written where it leads.
TEST_F(ConsoleCliLongPaths, ALinkOnALongWayOutOfTheDestinationIsNotFollowed)
{
    const QString path = LongEntryPath(0);
    ASSERT_TRUE(CZipFixtureWriter::Write(Path("long.zip"), {CZipFixtureWriter::Entry(path.toUtf8(), "inside")}));
    // The destination already holds "p00/d" as a link to a folder outside.
    ASSERT_TRUE(QDir().mkpath(Path("out/p00")));
    ASSERT_TRUE(QDir().mkpath(Path("elsewhere")));
    ASSERT_EQ(0, ::symlink(QFile::encodeName(Path("elsewhere")).constData(),
                           QFile::encodeName(Path("out/p00/d")).constData()));

    const Result r = Zq(m_dir, {"x", "-f", "long.zip", Path("out")});
    EXPECT_NE(r.status, 0) << qPrintable(r.out.right(2000));
    EXPECT_TRUE(r.out.contains("symbolic link out of the destination")) << qPrintable(r.out.right(2000));
    EXPECT_TRUE(QDir(Path("elsewhere")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

} // namespace cli
