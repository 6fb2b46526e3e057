// zq x of a ZIP archive cut short: whether the cut takes part of the
// central directory, the end records or some entry data, the archive is
// reported as damaged (exit 5, never "Complete!"), and every entry whose
// data lies before the cut is still extracted whole.
#include "cli/CliKit.h"

#include <QDir>
#include <QtEndian>

#include "support/TestFiles.h"

using namespace cli;
using TestFiles::Read;

namespace {

class ConsoleCliCutZip : public ConsoleCli
{
protected:
    void SetUp() override
    {
        ConsoleCli::SetUp();
        for (int i = 0; i < 6; ++i)
            Write(Path(QString("items/f%1.bin").arg(i)), Noise(20000, quint32(i + 1)));
        ASSERT_EQ(Zq(m_dir, {"a", "-f", "-tzip", "whole", "items"}).status, 0);
        m_zip = Read(Path("whole.zip"));
        ASSERT_GT(m_zip.size(), 22);
    }

    // Where the central directory and the end record start.
    qint64 DirectoryStart() const
    {
        return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(m_zip.constData() + m_zip.size() - 22 + 16));
    }
    qint64 EndRecordStart() const { return m_zip.size() - 22; }

    QByteArray m_zip;
};

} // namespace

TEST_F(ConsoleCliCutZip, ACutArchiveIsDamagedAndItsReadableEntriesComeOut)
{
    const qint64 dir = DirectoryStart();
    const qint64 end = EndRecordStart();
    ASSERT_GT(dir, 0);
    ASSERT_LT(dir, end);
    struct Cut
    {
        const char* what;
        qint64 length;
        bool allEntries; // every entry's data lies before the cut
    } cuts[] = {
        {"inside the data", dir / 2, false},
        {"at the directory", dir, true},
        {"one byte into the directory", dir + 1, true},
        {"halfway through the directory", (dir + end) / 2, true},
        {"at the end record", end, true},
        {"inside the end record", end + 10, true},
        {"one byte short", m_zip.size() - 1, true},
    };
    const QStringList names = QDir(Path("items")).entryList(QDir::Files, QDir::Name);
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.what);
        QDir(Path("out")).removeRecursively();
        TestFiles::Write(Path("cut.zip"), m_zip.left(int(cut.length)));
        const Result r = Zq(m_dir, {"x", "-f", "cut.zip", "out"});
        EXPECT_EQ(r.status, 5) << qPrintable(r.out);
        // The archive is named, with the cut where the reader that read it
        // found its end missing.
        const QString named = "Archive is damaged or broken. \"" + Path("cut.zip") + "\"";
        EXPECT_TRUE(r.out.endsWith(named + "\n") || r.out.endsWith(named + ": unexpected end of archive\n"))
            << qPrintable(r.out);
        EXPECT_FALSE(r.out.contains("Complete!"));
        int extracted = 0;
        for (const QString& name : names) {
            const QString out = Path("out/items/" + name);
            if (!QFileInfo::exists(out)) {
                EXPECT_FALSE(cut.allEntries) << qPrintable(name);
                continue;
            }
            ++extracted;
            EXPECT_EQ(Read(out), Read(Path("items/" + name))) << qPrintable(name);
        }
        EXPECT_GE(extracted, cut.allEntries ? names.size() : 1);
    }

    // The whole archive is no damaged one.
    QDir(Path("out")).removeRecursively();
    const Result whole = Zq(m_dir, {"x", "-f", "whole.zip", "out"});
    EXPECT_EQ(whole.status, 0) << qPrintable(whole.out);
    EXPECT_TRUE(whole.out.endsWith("Complete!\n")) << qPrintable(whole.out);
}

// An archive that lost bytes at its front, its end whole, is named so by
// the listing and the extraction, never as one cut at its end; one cut at
// both ends is cut at its end.
TEST_F(ConsoleCliCutZip, AnArchiveCutAtItsFrontIsNamedSo)
{
    const QString named = "Archive is damaged or broken. \"" + Path("cut.zip") + "\": ";
    const struct
    {
        const char* what;
        QByteArray bytes;
        const char* reason;
    } cuts[] = {
        {"600 bytes off the front", m_zip.mid(600), "the start of the archive is missing"},
        {"one entry and a half off the front", m_zip.mid(30000), "the start of the archive is missing"},
        {"the front and the end record", m_zip.mid(600, m_zip.size() - 600 - 10), "unexpected end of archive"},
    };
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.what);
        TestFiles::Write(Path("cut.zip"), cut.bytes);
        for (const QStringList& command : {QStringList{"l", "cut.zip"}, QStringList{"x", "-f", "cut.zip", "out"}}) {
            SCOPED_TRACE(command.first().toStdString());
            QDir(Path("out")).removeRecursively();
            const Result r = Zq(m_dir, command);
            EXPECT_EQ(r.status, 5) << qPrintable(r.out);
            EXPECT_TRUE(r.out.endsWith(named + cut.reason + "\n")) << qPrintable(r.out);
        }
    }
}
