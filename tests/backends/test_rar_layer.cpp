// The RAR layer under the RAR reader: its header walk (what the listing
// shows), extraction through the decompression library across parts, the
// missing-part event, the encryption refusal, damage, and cancel while a
// file is written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <zlib.h>

#include "backends/rar/RarArchive.h"
#include "backends/SampleBytes.h"
#include "support/RarFixtureWriter.h"
#include "support/TestFiles.h"
#include "support/RarFixtureEntries.h"

namespace
{
// Records what the archive reports and plays the user's part: a test can answer for a missing part
// through onMissing, or break off an extraction through throwAfter.
class CEvents : public IRarEvents
{
public:
    QStringList notified;
    QStringList missing;
    std::function<bool(const QString&)> onMissing;
    qint64 bytes = 0;
    qint64 throwAfter = -1; // throw -9 once this many bytes were reported

    bool OnVolume(const QString& path, bool isMissing) override
    {
        if (!isMissing)
        {
            notified.append(QFileInfo(path).fileName());
            return true;
        }
        missing.append(QFileInfo(path).fileName());
        // Without a handler the answer is false, which gives the missing part up; true asks the
        // archive to look for it again.
        return onMissing ? onMissing(path) : false;
    }
    void OnData(qint64 n) override
    {
        bytes += n;
        // The cast matters: the test catches long long, and a thrown int would not match that
        // handler.
        if (throwAfter >= 0 && bytes >= throwAfter)
            throw (long long)-9;
    }
};

// Repeatable test bytes. The i / 7 term moves the pattern on, so that a misplaced piece shows:
// with seed 1, byte 0 is 17 and byte 256 is 53. The same run returns after 1792 bytes.
QByteArray LayerBytes(int size, int seed)
{
    QByteArray b;
    b.reserve(size);
    for (int i = 0; i < size; ++i)
        b.append(char((i * 31 + seed * 17 + i / 7) & 0xFF));
    return b;
}

using SampleBytes::Crc;

using RarFixtureEntries::File;
using RarFixtureEntries::Folder;

// Folders, an empty file, a non-ASCII name and files long enough to cross part borders. Tests pick
// docs/big.bin by index 2 or by name and read last.bin to see that the walk went on. The data adds
// up to 8 + 5000 + 0 + 900 + 1300 = 7208 bytes.
QList<CRarFixtureEntry> DocsTree()
{
    return {Folder("docs"), File("docs/readme.txt", "read me\n"), File("docs/big.bin", LayerBytes(5000, 1)),
            Folder("docs/empty dir"), File("docs/zero", QByteArray()),
            File(QString::fromUtf8("docs/\xc3\xbc\xc3\xb1\xc3\xaf.txt"), LayerBytes(900, 2)),
            File("last.bin", LayerBytes(1300, 3))};
}

// Lists the archive without extracting. SkipEntry follows each header to bring the walk to the
// next one. The result that stopped it goes to end, so a caller can tell the plain end of the
// archive from a missing part.
QList<CRarHeader> ReadAllHeaders(CRarArchive& arc, int* end = nullptr)
{
    QList<CRarHeader> list;
    CRarHeader h;
    int rc;
    while ((rc = arc.ReadHeader(h)) == RAR_OK)
    {
        list.append(h);
        arc.SkipEntry();
    }
    if (end)
        *end = rc;
    return list;
}


// One way of writing the same entries: format version, data bytes per part (0 for one single file)
// and digits in the part number. The name becomes the suffix of the test name.
struct VolumeLayout
{
    const char* name;
    int version;
    qint64 partDataSize;
    int digits;
};

class RarLayer : public ::testing::TestWithParam<VolumeLayout>
{
protected:
    QTemporaryDir dir;
    // Returns the paths in part order; tests open the first, and the archive finds the later parts
    // by itself. googletest builds the fixture anew for each test, so archives of different tests
    // do not meet in dir.
    QStringList Write(const QList<CRarFixtureEntry>& entries, const QString& name = "arc.rar",
                      bool encryptedHeaders = false)
    {
        CRarFixtureOptions o;
        o.version = GetParam().version;
        o.partDataSize = GetParam().partDataSize;
        o.partDigits = GetParam().digits;
        o.encryptedHeaders = encryptedHeaders;
        return CRarFixtureWriter::Write(dir.filePath(name), entries, o);
    }
};
} // namespace

TEST_P(RarLayer, ListsEveryEntryOnceWithItsHeaderFields)
{
    const auto entries = DocsTree();
    const QStringList parts = Write(entries);
    ASSERT_FALSE(parts.isEmpty());
    CEvents events;
    CRarArchive arc(&events);
    ASSERT_EQ(arc.Open(parts.first()), RAR_OK);
    int end = 0;
    const QList<CRarHeader> list = ReadAllHeaders(arc, &end);
    EXPECT_EQ(end, RAR_END_OF_ARCHIVE);
    ASSERT_EQ(list.size(), entries.size());
    for (int i = 0; i < entries.size(); ++i)
    {
        const CRarFixtureEntry& e = entries[i];
        const CRarHeader& h = list[i];
        SCOPED_TRACE(e.name.toStdString());
        EXPECT_EQ(h.name, e.name);
        EXPECT_EQ(bool(h.flags & RAR_HDR_DIRECTORY), e.directory);
        // A continued file must come out as one entry, so no header handed out may be marked as
        // the rest of an earlier part.
        EXPECT_EQ(h.flags & (RAR_HDR_ENCRYPTED | RAR_HDR_SPLIT_BEFORE), 0u);
        EXPECT_EQ(h.unpSize, e.directory ? 0 : e.data.size());
        EXPECT_EQ(h.packSize, e.directory ? 0 : e.data.size()); // stored: the sum of all pieces
        EXPECT_EQ(h.crc, e.directory ? 0u : Crc(e.data));
        EXPECT_EQ(h.dosTime, CRarFixtureWriter::DosTime(CRarFixtureWriter::DefaultTime()));
        EXPECT_EQ(h.attributes, e.directory ? 0x10u : 0x20u);
        EXPECT_EQ(h.hostOs, RAR_HOST_WINDOWS);
    }
    // Every later part was announced once, in order.
    QStringList expected;
    // Starts at 1, as the part given to Open is not announced; a single file therefore expects no
    // announcement.
    for (int i = 1; i < parts.size(); ++i)
        expected.append(QFileInfo(parts[i]).fileName());
    EXPECT_EQ(events.notified, expected);
    EXPECT_TRUE(events.missing.isEmpty());
}

TEST_P(RarLayer, ExtractsEverythingByteExact)
{
    const auto entries = DocsTree();
    const QStringList parts = Write(entries);
    CEvents events;
    CRarArchive arc(&events);
    ASSERT_EQ(arc.Open(parts.first()), RAR_OK);
    const QString out = dir.filePath("out");
    CRarHeader h;
    qint64 total = 0;
    while (arc.ReadHeader(h) == RAR_OK)
    {
        ASSERT_EQ(arc.ExtractEntry(out + "/" + h.name), RAR_OK) << h.name.toStdString() << " " << arc.ErrorText().toStdString();
        total += h.unpSize;
    }
    for (const CRarFixtureEntry& e : entries)
    {
        SCOPED_TRACE(e.name.toStdString());
        const QFileInfo info(out + "/" + e.name);
        ASSERT_TRUE(info.exists());
        EXPECT_EQ(info.isDir(), e.directory);
        if (!e.directory)
        {
            EXPECT_EQ(TestFiles::Read(info.filePath()), e.data);
            EXPECT_EQ(info.lastModified(), CRarFixtureWriter::DefaultTime());
        }
    }
    // Progress counts unpacked bytes, each once: 7208 for this tree, with folders adding nothing.
    EXPECT_EQ(events.bytes, total);
}

TEST_P(RarLayer, ExtractsASelectionSkippingTheRest)
{
    auto entries = DocsTree();
    for (int i = 0; i < 6; ++i)
        entries.append(File(QString("more/f%1").arg(i), LayerBytes(650 + 40 * i, 10 + i)));
    const QStringList parts = Write(entries);
    // Every second file, then only the very last one with a fresh handle.
    for (int step : {2, 1000})
    {
        CRarArchive arc(nullptr);
        ASSERT_EQ(arc.Open(parts.first()), RAR_OK);
        const QString out = dir.filePath(QString("sel%1").arg(step));
        CRarHeader h;
        int i = 0;
        QList<int> wanted;
        while (arc.ReadHeader(h) == RAR_OK)
        {
            // Folders are passed over. With step 2 the files at 1, 5, 7, 9, 11 and 12 are taken;
            // index 3 is a folder. With step 1000 the files at 1 and 12 are taken, with a long run
            // of skipped entries between them.
            const bool take = !(h.flags & RAR_HDR_DIRECTORY) && (i % step == 1 || i == entries.size() - 1);
            if (take)
            {
                // The parent folder may have been skipped before, so extraction has to create it.
                ASSERT_EQ(arc.ExtractEntry(out + "/" + h.name), RAR_OK) << h.name.toStdString();
                wanted.append(i);
            }
            else
            {
                arc.SkipEntry();
            }
            ++i;
        }
        for (int k = 0; k < entries.size(); ++k)
        {
            const QString path = out + "/" + entries[k].name;
            if (wanted.contains(k))
            {
                EXPECT_EQ(TestFiles::Read(path), entries[k].data) << entries[k].name.toStdString();
            }
            else if (!entries[k].directory)
            {
                // Skipped folders are not checked: docs may exist because a file below it was
                // taken.
                EXPECT_FALSE(QFileInfo::exists(path)) << entries[k].name.toStdString();
            }
        }
    }
}

TEST_P(RarLayer, EncryptedEntryIsListedAndRefusedWithoutOutput)
{
    auto entries = DocsTree();
    entries[2].encrypted = true; // docs/big.bin
    const QStringList parts = Write(entries);
    CRarArchive arc(nullptr);
    ASSERT_EQ(arc.Open(parts.first()), RAR_OK);
    const QString out = dir.filePath("enc");
    CRarHeader h;
    int i = 0;
    while (arc.ReadHeader(h) == RAR_OK)
    {
        EXPECT_EQ(bool(h.flags & RAR_HDR_ENCRYPTED), i == 2) << i;
        if (i == 2)
        {
            EXPECT_EQ(h.unpSize, entries[2].data.size());
            // The refusal also steps past the entry: no SkipEntry follows, and the next ReadHeader
            // has to give the entry behind it.
            EXPECT_EQ(arc.ExtractEntry(out + "/" + h.name), RAR_ENCRYPTED);
            EXPECT_FALSE(arc.ErrorText().isEmpty());
            EXPECT_FALSE(QFileInfo::exists(out + "/" + h.name));
        }
        else
        {
            EXPECT_EQ(arc.ExtractEntry(out + "/" + h.name), RAR_OK) << h.name.toStdString();
        }
        ++i;
    }
    EXPECT_EQ(i, entries.size());
    EXPECT_EQ(TestFiles::Read(out + "/last.bin"), entries.last().data);

    const QStringList hidden = Write(entries, "hidden.rar", true);
    CRarArchive closed(nullptr);
    // With encrypted headers not even the names can be read, so Open itself refuses rather than
    // the first ReadHeader.
    EXPECT_EQ(closed.Open(hidden.first()), RAR_ENCRYPTED);
}

TEST_P(RarLayer, CancelWhileWritingLeavesNoPartialFileAndTheHandleGoesOn)
{
    const auto entries = DocsTree();
    const QStringList parts = Write(entries);
    CEvents events;
    CRarArchive arc(&events);
    ASSERT_EQ(arc.Open(parts.first()), RAR_OK);
    const QString out = dir.filePath("cancel");
    QDir().mkpath(out + "/docs");
    CRarHeader h;
    bool thrown = false;
    while (arc.ReadHeader(h) == RAR_OK)
    {
        if (h.name == "docs/big.bin")
        {
            // The first report that brings in data throws, inside ExtractEntry, and the exception
            // passes through the archive to this caller.
            events.throwAfter = 1;
            try
            {
                arc.ExtractEntry(out + "/" + h.name);
            }
            catch (long long code)
            {
                thrown = code == -9;
            }
            // bytes keeps its total, so a limit left at 1 would break off last.bin as well.
            events.throwAfter = -1;
            EXPECT_FALSE(QFileInfo::exists(out + "/" + h.name));
        }
        else if (h.name == "last.bin")
        {
            ASSERT_EQ(arc.ExtractEntry(out + "/" + h.name), RAR_OK);
        }
        else
        {
            arc.SkipEntry();
        }
    }
    EXPECT_TRUE(thrown);
    EXPECT_EQ(TestFiles::Read(out + "/last.bin"), entries.last().data);
}

// At 1500 bytes a part the 7208 bytes of DocsTree make five parts, at 1300 six, the last with 708.
// The names end up in test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, RarLayer,
                         ::testing::Values(VolumeLayout{"Rar4Single", 4, 0, 1}, VolumeLayout{"Rar5Single", 5, 0, 1},
                                           VolumeLayout{"Rar4Parts", 4, 1500, 1}, VolumeLayout{"Rar5Parts", 5, 1500, 2},
                                           // part boundaries between entries and a short last part
                                           VolumeLayout{"Rar4Boundaries", 4, 1300, 1},
                                           VolumeLayout{"Rar5Boundaries", 5, 1300, 1}),
                         [](const ::testing::TestParamInfo<VolumeLayout>& i) { return std::string(i.param.name); });

// ------------------------------------------------------------------------

class RarLayerVersion : public ::testing::TestWithParam<int>
{
protected:
    QTemporaryDir dir;
};

TEST_P(RarLayerVersion, MissingMiddlePartStopsTheWalkAndCanBeSupplied)
{
    QList<CRarFixtureEntry> entries = {File("a", LayerBytes(900, 1)), File("b", LayerBytes(2500, 2)),
                                       File("c", LayerBytes(900, 3))};
    CRarFixtureOptions o;
    o.version = GetParam();
    o.partDataSize = 1200;
    const QStringList parts = CRarFixtureWriter::Write(dir.filePath("set.rar"), entries, o);
    // 900 + 2500 + 900 = 4300 bytes at 1200 a part: a and the start of b are in part 1, b goes on
    // through parts 2 and 3, and c runs from part 3 into part 4.
    ASSERT_EQ(parts.size(), 4);
    const QString aside = parts[2] + ".aside";
    ASSERT_TRUE(QFile::rename(parts[2], aside));

    {
        CEvents events;
        CRarArchive arc(&events);
        ASSERT_EQ(arc.Open(parts.first()), RAR_OK);
        int end = 0;
        const QList<CRarHeader> list = ReadAllHeaders(arc, &end);
        ASSERT_EQ(list.size(), 1); // "b" needs the missing part
        EXPECT_EQ(list[0].name, "a");
        EXPECT_EQ(end, RAR_OPEN_ERROR);
        EXPECT_EQ(events.missing, QStringList{QFileInfo(parts[2]).fileName()});
        CRarHeader h;
        // The failure is reported once; a further ReadHeader then says the archive has ended, so a
        // loop that goes on after the error still stops.
        EXPECT_EQ(arc.ReadHeader(h), RAR_END_OF_ARCHIVE);
    }
    {
        // The handler puts the part back and asks to look again.
        CEvents events;
        // The result of the rename is the answer: if the part could not be put back, the walk
        // gives up instead of looking again.
        events.onMissing = [&](const QString& path) { return QFile::rename(aside, path); };
        CRarArchive arc(&events);
        ASSERT_EQ(arc.Open(parts.first()), RAR_OK);
        const QString out = dir.filePath("out");
        CRarHeader h;
        int n = 0;
        while (arc.ReadHeader(h) == RAR_OK)
        {
            ASSERT_EQ(arc.ExtractEntry(out + "/" + h.name), RAR_OK);
            ++n;
        }
        EXPECT_EQ(n, 3);
        for (const auto& e : entries)
            EXPECT_EQ(TestFiles::Read(out + "/" + e.name), e.data);
    }
}

TEST_P(RarLayerVersion, FailuresOfTheArchiveFile)
{
    const QString text = dir.filePath("plain.rar");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is not an archive at all, just some text");
    }
    CRarArchive arc(nullptr);
    // A file without a RAR signature is told apart from one that cannot be opened. The same handle
    // is used for both and again below, so a failed Open must leave it usable.
    EXPECT_EQ(arc.Open(text), RAR_UNKNOWN_FORMAT);
    EXPECT_EQ(arc.Open(dir.filePath("nothing.rar")), RAR_OPEN_ERROR);

    const QList<CRarFixtureEntry> entries = {File("a", LayerBytes(300, 1)), File("b", LayerBytes(300, 2)), File("c", "c")};
    CRarFixtureOptions o;
    o.version = GetParam();
    QByteArray bytes;
    const QString damaged = dir.filePath("damaged.rar");
    CRarHeader h;

    // Damaged file data: nothing is left where the file would have been.
    bytes = CRarFixtureWriter::Build(entries, o).first();
    // The entries are stored uncompressed, so b's bytes stand in the archive as they are and can
    // be searched for. One flipped bit there leaves the headers sound and fails the checksum of b.
    const int data = bytes.indexOf(LayerBytes(300, 2));
    bytes[data + 10] = char(bytes[data + 10] ^ 0x01);
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    ASSERT_EQ(arc.Open(damaged), RAR_OK);
    const QString out = dir.filePath("out");
    QDir().mkpath(out);
    // -1 is the mark of an entry the walk never reached, so that a walk that stopped early cannot
    // pass for success.
    int results[3] = {-1, -1, -1};
    for (int i = 0; i < 3 && arc.ReadHeader(h) == RAR_OK; ++i)
        results[i] = arc.ExtractEntry(out + "/" + h.name);
    EXPECT_EQ(results[0], RAR_OK);
    EXPECT_EQ(results[1], RAR_BAD_DATA);
    EXPECT_EQ(results[2], RAR_OK);
    EXPECT_FALSE(QFileInfo::exists(out + "/b"));
    EXPECT_EQ(TestFiles::Read(out + "/c"), QByteArray("c"));
}

// Damage between entries costs only what it hits: the walk steps over a
// damaged header to the next sound one, keeps the entries before a cut, and
// never trusts a damaged end block; each such archive says it is damaged.
TEST_P(RarLayerVersion, DamagedBlocksCostOnlyWhatTheyHit)
{
    const int version = GetParam();
    const QList<CRarFixtureEntry> entries = {File("a", LayerBytes(300, 1)), File("b", LayerBytes(300, 2)),
                                             File("c", LayerBytes(200, 3))};
    CRarFixtureOptions o;
    o.version = version;
    const QByteArray sound = CRarFixtureWriter::Build(entries, o).first();
    const int headerB = sound.indexOf(LayerBytes(300, 1)) + 300;
    // The end block takes the last 7 bytes in version 4 and the last 8 in version 5.
    const int endBlock = sound.size() - (version == 4 ? 7 : 8);
    const auto flip = [](QByteArray b, int at, char mask) {
        b[at] = char(b[at] ^ mask);
        return b;
    };
    struct Case
    {
        const char* what;
        QByteArray bytes;
        QStringList names;    // what the walk lists, in order
        bool damaged;
        // Whether the archive simply stops too early, as against damage that the walk can step
        // over; compared for damaged cases alone.
        bool cut;
    };
    // A flipped byte breaks the checksum of its own block, so the walk loses b but still finds c.
    // A cut within b takes c with it and leaves a alone. An end block with wrong flags costs no
    // entry but still counts as damage.
    const QList<Case> cases = {
        {"a flipped byte in b's header", flip(sound, headerB + 6, 0x55), {"a", "c"}, true, false},
        {"b's block type", flip(sound, headerB + 2, char(0xFF)), {"a", "c"}, true, false},
        {"the end block's flags", flip(sound, endBlock + (version == 4 ? 3 : 7), 0x01), {"a", "b", "c"}, true, false},
        // The end block is optional in version 4 only.
        {"a cut before the end block", sound.left(endBlock), {"a", "b", "c"}, version == 5, version == 5},
        {"a cut inside b's data", sound.left(headerB + 100), {"a"}, true, true},
        {"a cut inside b's header", sound.left(headerB + 5), {"a"}, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath("damaged.rar");
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.bytes);
        }
        CRarArchive arc(nullptr);
        ASSERT_EQ(arc.Open(path), RAR_OK);
        EXPECT_EQ(arc.Scanner().Damaged(), c.damaged);
        // Damage must not pass for a missing part, or a part would be asked for that was never
        // written.
        EXPECT_NE(arc.Scanner().End(), CRarScanner::END_MISSING_PART);
        if (c.damaged)
        {
            EXPECT_EQ(arc.Scanner().End() == CRarScanner::END_DAMAGED && arc.Scanner().WasCut(), c.cut);
        }

        // Every listed entry comes out whole, those behind a stepped-over
        // header included.
        const QString out = dir.filePath(QString("out-%1").arg(c.what));
        QDir().mkpath(out);
        QStringList names;
        CRarHeader h;
        while (arc.ReadHeader(h) == RAR_OK)
        {
            names << h.name;
            EXPECT_EQ(arc.ExtractEntry(out + "/" + h.name), RAR_OK) << h.name.toStdString();
        }
        EXPECT_EQ(names, c.names);
        for (const CRarFixtureEntry& e : entries)
        {
            if (names.contains(e.name))
            {
                EXPECT_EQ(TestFiles::Read(out + "/" + e.name), e.data) << e.name.toStdString();
            }
        }
    }
}

TEST_P(RarLayerVersion, UnixHostsAndTwoSecondTimes)
{
    CRarFixtureEntry f = File("tool", "x");
    f.hostOs = GetParam() == 4 ? 3 : 1;
    f.attributes = 0100755;
    // DOS time keeps seconds in steps of two, so an even second comes back exactly: 58 is stored
    // as 29. Month, day, hour and minute are at their highest values.
    f.modified = QDateTime(QDate(2019, 12, 31), QTime(23, 59, 58), Qt::LocalTime);
    CRarFixtureOptions o;
    o.version = GetParam();
    const QStringList parts = CRarFixtureWriter::Write(dir.filePath("u.rar"), {f}, o);
    CRarArchive arc(nullptr);
    ASSERT_EQ(arc.Open(parts.first()), RAR_OK);
    const QList<CRarHeader> list = ReadAllHeaders(arc);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].hostOs, RAR_HOST_UNIX);
    EXPECT_EQ(list[0].attributes, 0100755u);
    EXPECT_EQ(list[0].dosTime & 0x1F, 29u); // 58 seconds
    EXPECT_EQ(list[0].dosTime, CRarFixtureWriter::DosTime(f.modified));
}

// A Unix entry whose mode says symbolic link hands out its text instead of
// being written; a text no link can hold is damage. The entries around it
// are read as usual.
TEST_P(RarLayerVersion, LinkEntriesHandOutTheirText)
{
    // Host code 3 in version 4 and 1 in version 5 mark a Unix system, where the attributes are
    // read as a mode: 0120777 is a symbolic link, 0100644 a regular file.
    auto unixEntry = [&](const QString& name, const QByteArray& data, quint32 mode) {
        CRarFixtureEntry e = File(name, data);
        e.hostOs = GetParam() == 4 ? 3 : 1;
        e.attributes = mode;
        return e;
    };
    CRarFixtureOptions o;
    o.version = GetParam();
    const QStringList parts = CRarFixtureWriter::Write(
        dir.filePath("l.rar"),
        {unixEntry("a", "alpha", 0100644), unixEntry("sl", "../some/where", 0120777),
         unixEntry("long", QByteArray(5000, 'x'), 0120777), unixEntry("b", "beta", 0100644)},
        o);
    CRarArchive arc(nullptr);
    ASSERT_EQ(arc.Open(parts.first()), RAR_OK);
    const QString out = dir.filePath("out");
    ASSERT_TRUE(QDir().mkpath(out));
    CRarHeader h;
    QStringList written;
    while (arc.ReadHeader(h) == RAR_OK) {
        SCOPED_TRACE(h.name.toStdString());
        if (!CRarArchive::IsLinkEntry(h)) {
            ASSERT_EQ(arc.ExtractEntry(out + "/" + h.name), RAR_OK);
            written << h.name;
            continue;
        }
        // Set beforehand so that the empty text expected for a failure must come from ReadLinkText
        // itself.
        QByteArray text = "stale";
        // Takes the place of ExtractEntry for this entry; the walk goes on from here without
        // SkipEntry.
        const int rc = arc.ReadLinkText(text);
        if (h.name == "sl") {
            EXPECT_EQ(rc, RAR_OK);
            EXPECT_EQ(text, QByteArray("../some/where"));
        } else {
            // 5000 bytes are more than a Linux path may have (4096), so the text is refused as
            // damage.
            EXPECT_EQ(rc, RAR_BAD_DATA);
            EXPECT_TRUE(text.isEmpty());
        }
    }
    EXPECT_EQ(written, (QStringList{"a", "b"}));
    EXPECT_EQ(TestFiles::Read(out + "/b"), QByteArray("beta"));
    EXPECT_EQ(TestFiles::Tree(out), (QStringList{"a", "b"}));
}

INSTANTIATE_TEST_SUITE_P(Versions, RarLayerVersion, ::testing::Values(4, 5),
                         [](const ::testing::TestParamInfo<int>& i) { return "Rar" + std::to_string(i.param); });

TEST(RarLayerNames, NextPartNames)
{
    // Numbered names count up and keep their width, so part09 gives part10, while PART9 grows to
    // PART10. Old-style names go from .rar to .r00 and on to .r99, after which the letter moves on
    // to .s00. Upper and lower case stay as they were. A name in neither style gives an empty
    // path.
    const struct
    {
        const char* path;
        const char* next;
    } cases[] = {
        {"/a/set.part1.rar", "/a/set.part2.rar"},   {"/a/set.part09.rar", "/a/set.part10.rar"},
        {"/a/set.PART9.RAR", "/a/set.PART10.RAR"},  {"/a/old.rar", "/a/old.r00"},
        {"/a/old.r00", "/a/old.r01"},               {"/a/old.r99", "/a/old.s00"},
        {"/a/OLD.RAR", "/a/OLD.R00"},               {"/a.b/noext", ""},
        {"/a/x.zip", ""},                           {"/a/.part1.rar", "/a/.part2.rar"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CRarScanner::NextPartPath(c.path), QString(c.next)) << c.path;
}
