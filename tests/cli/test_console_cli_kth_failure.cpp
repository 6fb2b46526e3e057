// One entry of six fails, at every position and for every way it can fail
// there, and the run is held to the same promise each time: it never ends
// as a success, the failing entry is named with its reason, every other
// entry is done, and nothing is left half-written (no partial file, no
// temporary archive beside the target).
#include "cli/CliKit.h"

#include <functional>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

#include "support/TestFiles.h"
#include "support/ZipCryptoCheck.h"

using namespace cli;

namespace
{
constexpr int kEntries = 6;

QString EntryName(int i)
{
    return QStringLiteral("f%1").arg(i);
}

QByteArray EntryContent(int i)
{
    // Stored as it is: a byte flipped in its data stays in that entry.
    return TestFiles::RandomBytes(700 + 37 * i, quint32(i));
}

// What the run must show: its status, and the line that names the entry.
struct Expectation
{
    int status = 5;
    QString named; // a line of the output holds the entry's name and this reason
};

// The success lines of each command; a failed run never prints them.
const QStringList kSuccessLines = {"Complete!"};

} // namespace

class KthFailure : public ConsoleCli
{
public:
    // The fixture makers of the tables below reach these.
    using ConsoleCli::Path;

protected:
    void SetUp() override
    {
        ConsoleCli::SetUp();
        for (int i = 1; i <= kEntries; ++i)
            Write(Path("in/" + EntryName(i)), EntryContent(i));
    }

    // Everything in the test folder's top level, but the given names.
    QStringList TopLevelBesides(const QStringList& known) const
    {
        QStringList others = QDir(m_dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        for (const QString& name : known)
            others.removeAll(name);
        return others;
    }

public:
    // A stored ZIP of the six entries, the k-th under `kthName`.
    bool StoredZip(const QString& archive, int k, const QString& kthName)
    {
        QString script = "import zipfile\nz = zipfile.ZipFile('" + archive + "', 'w', zipfile.ZIP_STORED)\n";
        for (int i = 1; i <= kEntries; ++i)
            script += QStringLiteral("z.write('in/%1', '%2')\n").arg(EntryName(i), i == k ? kthName : EntryName(i));
        script += "z.close()\n";
        return Tool(m_dir, "python3", {"-c", script});
    }

    // A ZipCrypto archive of the six entries under "right", the k-th under
    // another password that "right" fails the check of.
    bool OnePasswordWrong(const QString& archive, int k)
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            QFile::remove(Path(archive));
            for (int i = 1; i <= kEntries; ++i) {
                if (!Tool(Path("in"), "zip", {"-q", "-0", "-P", i == k ? "other" : "right", "../" + archive, EntryName(i)}))
                    return false;
            }
            if (!ZipCryptoCheck::Passes(TestFiles::Read(Path(archive)), EntryName(k), "right"))
                return true;
        }
        return false;
    }

protected:
    // The output holds a line naming `name` with `reason`.
    static bool Names(const QString& out, const QString& name, const QString& reason)
    {
        for (const QString& line : out.split('\n')) {
            if (line.contains(name) && line.contains(reason))
                return true;
        }
        return false;
    }

    static void ExpectNoSuccess(const Result& r)
    {
        EXPECT_NE(r.status, 0) << qPrintable(r.out);
        for (const QString& line : kSuccessLines)
            EXPECT_FALSE(r.out.contains(line)) << qPrintable(r.out);
    }
};

// Extraction: the k-th entry damaged, under a password that is not the
// others', in the way of a folder the user has there, or under a name too
// long to write. The five others come out whole, and the k-th is not there
// at all (or is the user's folder as it was).
TEST_F(KthFailure, ExtractionFinishesEveryOtherEntryAndNamesTheFailingOne)
{
    struct Kind
    {
        const char* label;
        QStringList options; // after "x"
        // Makes `archive` with the k-th entry failing and prepares `out`;
        // returns the k-th entry's name in the archive.
        std::function<QString(KthFailure&, const QString& archive, const QString& out, int k)> make;
        QString reason;
        QString format; // "zip" or "7z"
    };
    const QString tooLong = QString(300, 'n');
    const Kind kinds[] = {
        {"damaged data", {"-f"},
         [](KthFailure& t, const QString& archive, const QString&, int k) {
             if (!t.StoredZip(archive, k, EntryName(k)))
                 return QString();
             QByteArray zip = TestFiles::Read(t.Path(archive));
             const int data = ZipCryptoCheck::DataOffset(zip, EntryName(k));
             zip[data + 100] = char(zip.at(data + 100) ^ 0x55);
             Write(t.Path(archive), zip);
             return EntryName(k);
         },
         "Archive is damaged or broken.", "zip"},
        {"damaged data in 7z", {"-f"},
         [](KthFailure& t, const QString& archive, const QString&, int k) {
             // Stored, one stream an entry, in the order given: the k-th
             // stream follows the start header and the streams before it.
             QStringList names;
             for (int i = 1; i <= kEntries; ++i)
                 names << EntryName(i);
             if (!Tool(t.Path("in"), "7z", QStringList{"a", "-bd", "-mx=0", "-ms=off", "../" + archive} + names))
                 return QString();
             qint64 at = 32;
             for (int i = 1; i < k; ++i)
                 at += EntryContent(i).size();
             QByteArray bytes = TestFiles::Read(t.Path(archive));
             if (bytes.mid(int(at), EntryContent(k).size()) != EntryContent(k))
                 return QString();
             bytes[int(at) + 100] = char(bytes.at(int(at) + 100) ^ 0x55);
             Write(t.Path(archive), bytes);
             return EntryName(k);
         },
         "Archive is damaged or broken.", "7z"},
        {"wrong password for one entry", {"-f", "-pass=right"},
         [](KthFailure& t, const QString& archive, const QString&, int k) {
             return t.OnePasswordWrong(archive, k) ? EntryName(k) : QString();
         },
         "Wrong password.", "zip"},
        {"a folder of the user's in the way", {"-f"},
         [](KthFailure& t, const QString& archive, const QString& out, int k) {
             Write(out + "/" + EntryName(k) + "/keep", "the user's");
             return t.StoredZip(archive, k, EntryName(k)) ? EntryName(k) : QString();
         },
         "Can't create target file. (Is a directory)", "zip"},
        {"a name too long to write", {"-f"},
         [tooLong](KthFailure& t, const QString& archive, const QString&, int k) {
             const QString name = EntryName(k) + tooLong;
             return t.StoredZip(archive, k, name) ? name : QString();
         },
         "File name too long", "zip"},
    };
    for (const Kind& kind : kinds) {
        for (int k = 1; k <= kEntries; ++k) {
            SCOPED_TRACE(QStringLiteral("%1, entry %2").arg(kind.label).arg(k).toStdString());
            const QString archive = QStringLiteral("k%1.%2").arg(k).arg(kind.format);
            const QString out = Path(QStringLiteral("out-%1-%2").arg(&kind - kinds).arg(k));
            const QString failing = kind.make(*this, archive, out, k);
            ASSERT_FALSE(failing.isEmpty());
            const bool userFolder = QFileInfo(out + "/" + failing).isDir();

            const Result r = Zq(m_dir, QStringList{"x"} + kind.options + QStringList{archive, out});
            ExpectNoSuccess(r);
            EXPECT_EQ(r.status, 5) << qPrintable(r.out);
            EXPECT_TRUE(Names(r.out, failing, kind.reason)) << qPrintable(r.out);

            QMap<QString, QByteArray> expected;
            for (int i = 1; i <= kEntries; ++i) {
                if (i != k)
                    expected.insert(EntryName(i), EntryContent(i));
            }
            if (userFolder) {
                expected.insert(failing, "<dir>");
                expected.insert(failing + "/keep", "the user's");
            }
            EXPECT_EQ(Tree(out), expected);
        }
    }
}

// Archiving six sources of which the k-th cannot be stored (a named pipe;
// a link, which a Zq archive does not hold), into a new archive and over an
// existing one: the archive holds the five others, the k-th is named, the
// run fails, and no temporary file stays beside the archive.
TEST_F(KthFailure, ArchivingStoresEveryOtherSourceAndNamesTheOneLeftOut)
{
    struct Kind
    {
        const char* label;
        std::function<bool(const QString& path)> make;
        QString reason;
        QStringList formats; // the formats that cannot store it
    };
    const Kind kinds[] = {
        {"a named pipe", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0; },
         "Can't read file (a named pipe, not a regular file)", {"zq", "zip"}},
        {"a link", [](const QString& path) { return QFile::link("/nowhere", path); },
         "This version does not support archiving of links.", {"zq"}},
    };
    for (const Kind& kind : kinds) {
        for (const QString& format : kind.formats) {
            for (const bool existing : {false, true}) {
                for (int k = 1; k <= kEntries; ++k) {
                    SCOPED_TRACE(QStringLiteral("%1, %2, %3, entry %4")
                                     .arg(kind.label, format, existing ? "over an existing archive" : "new archive")
                                     .arg(k)
                                     .toStdString());
                    const QString archive = "a." + format;
                    QFile::remove(Path(archive));
                    QDir(Path("in")).removeRecursively();
                    QDir().mkpath(Path("in"));
                    for (int i = 1; i <= kEntries; ++i) {
                        if (i == k)
                            ASSERT_TRUE(kind.make(Path("in/" + EntryName(i))));
                        else
                            Write(Path("in/" + EntryName(i)), EntryContent(i));
                    }
                    const QStringList type = format == "zip" ? QStringList{"-tzip"} : QStringList();
                    if (existing) {
                        Write(Path("old/old.txt"), "old");
                        ASSERT_EQ(Zq(m_dir, QStringList{"a", "-f"} + type + QStringList{archive, "old"}).status, 0);
                    }

                    const Result r = Zq(m_dir, QStringList{"a", "-f"} + type + QStringList{archive, "in"});
                    ExpectNoSuccess(r);
                    EXPECT_EQ(r.status, 5) << qPrintable(r.out);
                    EXPECT_TRUE(Names(r.out, Path("in/" + EntryName(k)), kind.reason)) << qPrintable(r.out);
                    EXPECT_EQ(TopLevelBesides({"a.zq", "a.zip", "in", "old", "src"}), QStringList());

                    const QString out = Path("check");
                    QDir(out).removeRecursively();
                    const Result x = Zq(m_dir, {"x", "-f", archive, out});
                    EXPECT_EQ(x.status, 0) << qPrintable(x.out);
                    QMap<QString, QByteArray> expected{{"in", "<dir>"}};
                    for (int i = 1; i <= kEntries; ++i) {
                        if (i != k)
                            expected.insert("in/" + EntryName(i), EntryContent(i));
                    }
                    EXPECT_EQ(Tree(out), expected);
                    QDir(out).removeRecursively();
                }
            }
        }
    }
}

// Listing an archive whose k-th central record is damaged: never a plain
// listing, and the archive is named as damaged.
TEST_F(KthFailure, ListingAnArchiveWithOneDamagedRecordFails)
{
    for (int k = 1; k <= kEntries; ++k) {
        SCOPED_TRACE(k);
        const QString archive = QStringLiteral("l%1.zip").arg(k);
        ASSERT_TRUE(StoredZip(archive, 0, QString()));
        QByteArray zip = TestFiles::Read(Path(archive));
        int record = -1;
        for (int i = 0; i < k; ++i)
            record = zip.indexOf(QByteArray("PK\x01\x02", 4), record + 1);
        ASSERT_GT(record, 0);
        // Its name length points far past the directory's end.
        zip[record + 28] = char(0xff);
        zip[record + 29] = char(0x7f);
        Write(Path(archive), zip);

        const Result r = Zq(m_dir, {"l", archive});
        EXPECT_EQ(r.status, 5) << qPrintable(r.out);
        EXPECT_TRUE(r.out.contains("Archive is damaged or broken.")) << qPrintable(r.out);
        EXPECT_TRUE(r.out.contains(archive)) << qPrintable(r.out);
    }
}
