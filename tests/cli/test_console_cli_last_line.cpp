// The last line of zq x on an archive that opens but whose data is damaged:
// the entries the damage reaches are named with their reasons as they fail,
// and the run ends naming the archive as damaged (exit status 5), never on
// a line about a file taken up, and never with "Complete!". Scripts and
// users read the status and that line.
#include "cli/CliKit.h"

#include <QFile>
#include <QStringList>

#include "support/TestFiles.h"

using namespace cli;

namespace
{
class ConsoleCliLastLine : public ConsoleCli
{
protected:
    void SetUp() override
    {
        ConsoleCli::SetUp();
        // One large entry that no compressor shrinks, so that a byte in the
        // middle of the archive lies in its data.
        Write(Path("items/big.bin"), Noise(200000, 3));
        Write(Path("items/small.txt"), "small\n");
    }

    QString LastLine(const QString& out) const
    {
        const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return lines.isEmpty() ? QString() : lines.last();
    }
};
} // namespace

TEST_F(ConsoleCliLastLine, DamagedDataEndsWithTheArchiveNamedAsDamaged)
{
    struct Case
    {
        const char* archive;
        QString program; // empty: zq itself
        QStringList args;
    };
    const Case cases[] = {
        {"z.zip", "zip", {"-q", "-r", "z.zip", "items"}},
        {"s.7z", "7z", {"a", "-bd", "-bso0", "s.7z", "items"}},
        {"q.zq", "", {"a", "-f", "q.zq", "items"}},
        {"g.gz", "gzip", {"-k", "items/big.bin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.archive);
        if (c.program.isEmpty())
            ASSERT_EQ(Zq(m_dir, c.args).status, 0);
        else
            ASSERT_TRUE(Tool(m_dir, c.program, c.args));
        if (QString(c.archive) == "g.gz") {
            ASSERT_TRUE(QFile::rename(Path("items/big.bin.gz"), Path(c.archive)));
        }

        const Result whole = Zq(m_dir, {"x", "-f", c.archive, "whole"});
        EXPECT_EQ(whole.status, 0) << qPrintable(whole.out);
        EXPECT_EQ(LastLine(whole.out), "Complete!");

        QByteArray bytes = TestFiles::Read(Path(c.archive));
        bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 0x5a);
        TestFiles::Write(Path(c.archive), bytes);
        const Result x = Zq(m_dir, {"x", "-f", c.archive, QString("out-") + c.archive});
        EXPECT_EQ(x.status, 5) << qPrintable(x.out);
        EXPECT_EQ(LastLine(x.out), kDamaged + " \"" + Path(c.archive) + "\"") << qPrintable(x.out);
        // The entry that failed was named with its reason on its own line.
        EXPECT_TRUE(x.out.contains("big.bin\": " + kDamaged)) << qPrintable(x.out);
        EXPECT_FALSE(x.out.contains("Complete!")) << qPrintable(x.out);
    }
}
