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

#include "support/OneFailingEntry.h"
#include "support/TestFiles.h"

using namespace cli;

namespace
{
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
        OneFailingEntry::WriteSources(Path("in"));
    }

    // Everything in the test folder's top level, but the given names.
    QStringList TopLevelBesides(const QStringList& known) const
    {
        QStringList others = QDir(m_dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        for (const QString& name : known)
            others.removeAll(name);
        return others;
    }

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
             const QString name = OneFailingEntry::Name(k);
             return OneFailingEntry::StoredZip(t.Path(archive), k, name, true) ? name : QString();
         },
         "Archive is damaged or broken.", "zip"},
        {"damaged data in 7z", {"-f"},
         [](KthFailure& t, const QString& archive, const QString&, int k) {
             return OneFailingEntry::SevenZipWithKthDamaged(t.Path("in"), t.Path(archive), k) ? OneFailingEntry::Name(k)
                                                                                              : QString();
         },
         "Archive is damaged or broken.", "7z"},
        {"wrong password for one entry", {"-f", "-pass=right"},
         [](KthFailure& t, const QString& archive, const QString&, int k) {
             return OneFailingEntry::ZipCryptoWithKthPasswordOther(t.Path("in"), t.Path(archive), k, "right")
                        ? OneFailingEntry::Name(k)
                        : QString();
         },
         "Wrong password.", "zip"},
        {"a folder of the user's in the way", {"-f"},
         [](KthFailure& t, const QString& archive, const QString& out, int k) {
             Write(out + "/" + OneFailingEntry::Name(k) + "/keep", "the user's");
             const QString name = OneFailingEntry::Name(k);
             return OneFailingEntry::StoredZip(t.Path(archive), k, name, false) ? name : QString();
         },
         "Can't create target file. (Is a directory)", "zip"},
        {"a file of the user's where the entry's folder must go", {"-f"},
         [](KthFailure& t, const QString& archive, const QString& out, int k) {
             const QString folder = QStringLiteral("d%1").arg(k);
             Write(out + "/" + folder, "the user's");
             return OneFailingEntry::StoredZip(t.Path(archive), k, folder + "/" + OneFailingEntry::Name(k), false)
                        ? folder
                        : QString();
         },
         "Not a directory", "zip"},
        {"a name too long to write", {"-f"},
         [tooLong](KthFailure& t, const QString& archive, const QString&, int k) {
             const QString name = OneFailingEntry::Name(k) + tooLong;
             return OneFailingEntry::StoredZip(t.Path(archive), k, name, false) ? name : QString();
         },
         "File name too long", "zip"},
    };
    for (const Kind& kind : kinds) {
        for (int k = 1; k <= OneFailingEntry::kEntries; ++k) {
            SCOPED_TRACE(QStringLiteral("%1, entry %2").arg(kind.label).arg(k).toStdString());
            const QString archive = QStringLiteral("k%1.%2").arg(k).arg(kind.format);
            const QString out = Path(QStringLiteral("out-%1-%2").arg(&kind - kinds).arg(k));
            const QString failing = kind.make(*this, archive, out, k);
            ASSERT_FALSE(failing.isEmpty());
            // What the user has there stays as it is.
            const QMap<QString, QByteArray> users = QFileInfo::exists(out) ? Tree(out) : QMap<QString, QByteArray>();

            const Result r = Zq(m_dir, QStringList{"x"} + kind.options + QStringList{archive, out});
            ExpectNoSuccess(r);
            EXPECT_EQ(r.status, 5) << qPrintable(r.out);
            EXPECT_TRUE(Names(r.out, failing, kind.reason)) << qPrintable(r.out);

            QMap<QString, QByteArray> expected;
            for (int i = 1; i <= OneFailingEntry::kEntries; ++i) {
                if (i != k)
                    expected.insert(OneFailingEntry::Name(i), OneFailingEntry::Content(i));
            }
            for (auto it = users.begin(); it != users.end(); ++it)
                expected.insert(it.key(), it.value());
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
                for (int k = 1; k <= OneFailingEntry::kEntries; ++k) {
                    SCOPED_TRACE(QStringLiteral("%1, %2, %3, entry %4")
                                     .arg(kind.label, format, existing ? "over an existing archive" : "new archive")
                                     .arg(k)
                                     .toStdString());
                    const QString archive = "a." + format;
                    QFile::remove(Path(archive));
                    QDir(Path("in")).removeRecursively();
                    QDir().mkpath(Path("in"));
                    for (int i = 1; i <= OneFailingEntry::kEntries; ++i) {
                        if (i == k)
                            ASSERT_TRUE(kind.make(Path("in/" + OneFailingEntry::Name(i))));
                        else
                            Write(Path("in/" + OneFailingEntry::Name(i)), OneFailingEntry::Content(i));
                    }
                    const QStringList type = format == "zip" ? QStringList{"-tzip"} : QStringList();
                    if (existing) {
                        Write(Path("old/old.txt"), "old");
                        ASSERT_EQ(Zq(m_dir, QStringList{"a", "-f"} + type + QStringList{archive, "old"}).status, 0);
                    }

                    const Result r = Zq(m_dir, QStringList{"a", "-f"} + type + QStringList{archive, "in"});
                    ExpectNoSuccess(r);
                    EXPECT_EQ(r.status, 5) << qPrintable(r.out);
                    EXPECT_TRUE(Names(r.out, Path("in/" + OneFailingEntry::Name(k)), kind.reason)) << qPrintable(r.out);
                    EXPECT_EQ(TopLevelBesides({"a.zq", "a.zip", "in", "old", "src"}), QStringList());

                    const QString out = Path("check");
                    QDir(out).removeRecursively();
                    const Result x = Zq(m_dir, {"x", "-f", archive, out});
                    EXPECT_EQ(x.status, 0) << qPrintable(x.out);
                    QMap<QString, QByteArray> expected{{"in", "<dir>"}};
                    for (int i = 1; i <= OneFailingEntry::kEntries; ++i) {
                        if (i != k)
                            expected.insert("in/" + OneFailingEntry::Name(i), OneFailingEntry::Content(i));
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
    for (int k = 1; k <= OneFailingEntry::kEntries; ++k) {
        SCOPED_TRACE(k);
        const QString archive = QStringLiteral("l%1.zip").arg(k);
        ASSERT_TRUE(OneFailingEntry::StoredZip(Path(archive), 0, QString(), false));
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
