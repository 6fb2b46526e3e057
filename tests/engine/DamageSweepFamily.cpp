#include "engine/DamageSweepFamily.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <cstdio>
#include <cstdlib>

#include "engine/DamageSweepSets.h"
#include "engine/UnarcMan.h"
#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "operations/ExtractWorker.h"
#include "operations/ProgressEmiter.h"
#include "support/FakeUnarc.h"
#include "support/ProgramReaders.h"
#include "support/ScriptedQuestions.h"
#include "support/TestFiles.h"
#include "support/WorkerRunner.h"
#include "support/ZipTestKit.h"

namespace DamageSweep
{
namespace
{
constexpr int kSuiteCapPerKind = 64;
constexpr int kSuiteDataStride = 97;
// Runs of bytes put in and taken out: in the suite, the families that
// pass them, at most this many of each kind (a run's length and place).
// 7z, RAR and Zq pass them at a cost the budget does not hold.
// In the families after the first, of those at most kSuiteShiftsPerFixture
// per fixture, spread over them.
const QStringList kSuiteShiftFamilies{"zip", "tar", "compressed"};
constexpr int kSuiteShiftCapPerKind = 1;
constexpr int kSuiteShiftsPerFixture = 4;
// The single bits flipped and the blocks zeroed, one of each kind and at
// most this many per fixture, spread over them, and this many random walks
// of several places per fixture: the suite's share of these kinds, within
// a tenth more CPU time than the sweep took without them.
constexpr int kSuiteBitsPerFixture = 4;
constexpr int kSuiteZeroedPerFixture = 2;
constexpr int kSuiteWalks = 1;
// The walks' seed: fixed, so that a run makes the same copies again.
constexpr quint32 kWalkSeed = 92;
constexpr int kFullWalks = 300;

// Positions where the format has no check that could see the damage: the
// run may end without a word where the peer does too.
struct ExceptionRow
{
    const char* family; // a family or a fixture
    const char* kind; // a position kind; "*" any
    const char* invariant;
    const char* peer; // what the best peer does with the same copy
};
const ExceptionRow kExceptions[] = {
    {"tar", "data", "I1", "GNU tar writes the damaged bytes, exit 0: tar keeps no check of an entry's data"},
    {"tar", "padding", "I1", "GNU tar ignores them, exit 0"},
    {"tar", "extension data", "I1", "GNU tar writes the entry under the damaged long name or pax path, exit 0: "
                                    "extension records keep no check"},
    {"tar", "deflate stream", "I1", "7z writes the damaged tar, exit 0 where the damage passes the CRC"},
    // Bytes put into or taken out of a tar entry's data: the entry's own
    // content changes, which no check sees, and the headers after it move
    // off the 512-byte blocks where tar looks for them.
    {"tar", "* bytes inserted inside data", "I3", "GNU tar and 7z write the entry with the bytes in it (exit 2 where a "
                                                  "moved header after it is met, 0 where the moved bytes still read "
                                                  "as a header)"},
    {"tar", "* bytes deleted inside data", "I3", "GNU tar and 7z write the entry without the bytes (exit 2 where a "
                                                 "moved header after it is met, 0 where the moved bytes still read as "
                                                 "a header)"},
    {"tar", "* bytes inserted *", "I1", "GNU tar and 7z, exit 0: the moved header still reads as one (its fields "
                                        "moved by the same bytes), or the bytes lie where tar looks for none"},
    {"tar", "* bytes deleted *", "I1", "GNU tar and 7z, exit 0: the moved header still reads as one (its fields "
                                       "moved by the same bytes), or the bytes lie where tar looks for none"},
    {"iso", "data", "I1", "7z writes the damaged bytes, exit 0: ISO 9660 keeps no check of a file's data"},
    {"iso", "directory record", "I1", "7z writes the file under the damaged record's extent or size, exit 0"},
    {"iso", "name", "I1", "7z writes the file under the damaged name, exit 0"},
    {"iso", "system use", "I1", "7z writes the file under the damaged Rock Ridge name, exit 0"},
    {"iso", "folder record", "I1", "7z reads the folder from the damaged record, exit 0"},
    {"iso", "path table", "I1", "7z reads the tree from the directory records, exit 0"},
    {"iso", "volume descriptor", "I1", "7z reads the tree as it stands, exit 0"},
    {"iso", "root record", "I1", "7z reads the tree as it stands, exit 0"},
    {"iso", "unmapped", "I1", "unused bytes"},
    {"rar", "cut at header", "I1", "7z reads a RAR 4 archive cut at an entry boundary without a word: its end block "
                                   "is optional"},
    {"tar-gz", "*gzip trailer", "I2", "7z leaves the file written and exits 2: only the trailer's CRC and size check the "
                                      "data, and nothing tells whether they or the data were damaged"},
    {"deb", "data", "I1", "7z writes the damaged bytes, exit 0: ar keeps no check of a member's data"},
    {"deb", "* bytes * inside data", "I1", "7z writes the member with the bytes in it or without them, exit 0: ar "
                                           "keeps no check of a member's data"},
    {"deb", "* bytes * inside data", "I3", "as above"},
    // An image addresses its files by sector: bytes put in or taken out move
    // every file after them, and no check of a file's data sees that.
    {"iso", "* bytes inserted *", "I1", "7z writes the files from the sectors the records give, now moved, exit 0"},
    {"iso", "* bytes deleted *", "I1", "7z writes the files from the sectors the records give, now moved, exit 0"},
    {"iso", "* bytes inserted *", "I3", "as above: nothing tells a file's moved data from its own"},
    {"iso", "* bytes deleted *", "I3", "as above: nothing tells a file's moved data from its own"},
    {"deb", "member name", "I1", "7z writes the member under the damaged name, exit 0: ar keeps no check of a header"},
    {"deb", "cut at member name", "I1", "7z reads a package cut between two members as whole, exit 0: ar has no end "
                                        "record"},
    {"lzh", "header", "I2", "7z writes the entry and exits 2 where the header's damaged CRC or method field no longer "
                            "fits the data (0 for an empty file): nothing tells the field's damage from the data's"},
    {"zip-stored", "crafted: a central record's mode of a folder", "I2",
     "unzip writes the file (exit 0), 7z makes a folder of it (exit 0): the record's mode alone says which; the "
     "plug-in gives no data of a folder, so the entry is named as damaged and left out"},
    // A file's mode whose type bits, damaged, call it a link: the local
    // header keeps no mode to tell otherwise.
    {"zip*", "central record mode", "I1",
     "unzip and 7z write the file as a link whose target is the file's text, exit 0 (unzip reads no WinZip-AES "
     "entry; 7z does the same with one): a mode keeps no check, and the local header keeps none"},
    {"zip*", "central record mode", "I3", "as above"},
    // Damage at several places at once.
    {"zip*", "data descriptor + cut *", "I2", "7z writes the entry and exits 2: with the central directory cut, its "
                                              "data descriptor alone checks the data, and nothing tells the "
                                              "descriptor's damage from the data's"},
    {"zip-zipcrypto", "*central record + local header*", "I2", "7z writes the entry and calls the password wrong (exit "
                                                              "2): where the flags of both copies of the entry are "
                                                              "damaged, its check byte is compared with another field, "
                                                              "and nothing tells that from a wrong password"},
    {"zip-zipcrypto", "*local header + central record*", "I2", "as above"},
    {"zip*", "local header + cut *", "I2", "7z writes the entry and exits 2: with the central directory cut, its "
                                           "local header's CRC or size alone checks the data, and nothing tells the "
                                           "field's damage from the data's"},
    {"compressed", "*gzip trailer", "I2", "7z leaves the file written and exits 2: only the trailer's CRC and size check "
                                          "the data, and nothing tells whether they or the data were damaged"},
    {"compressed", "*block header", "I2", "7z leaves the file written and exits 2: a bzip2 block's CRC alone checks its "
                                          "data, and nothing tells whether it or the data were damaged"},
    {"compressed", "*stream end", "I2", "7z leaves the file written and exits 2: the stream's CRC alone checks its "
                                        "blocks' CRCs"},
    {"compressed", "gzip name", "I1", "7z writes the file under the damaged name, exit 0: a gzip header keeps no check "
                                      "of its name unless it carries the optional header CRC"},
    {"compressed", "* bytes * at gzip name", "I1", "gzip -dN and 7z write the file under the name with the bytes in it "
                                                   "or without them, exit 0: a gzip header keeps no check of its name"},
    {"compressed", "cut at gzip header", "I1", "gzip and 7z read a file cut between two members as whole, exit 0: each "
                                               "member is a whole file of its own"},
    {"compressed", "cut at bzip2 header", "I1", "bzip2 and 7z read a file cut between two streams as whole, exit 0: "
                                                "each stream is a whole file of its own"},
};

// Failing classes whose mends are under way: counted, and the family's test
// is skipped naming them while nothing else fails. Set `open` to false once
// the mend is in, and the class fails the sweep again.
struct OpenRow
{
    const char* family; // a family or a fixture
    const char* kind; // a position kind, "cut *" any cut; "*" any
    const char* invariant;
    bool open;
    const char* reason;
};
const char kIsoRefused[] = "iso: damage to a volume descriptor's reserved bytes, the root record or a directory or "
                           "folder record (one half of a both-endian field, say): xorriso writes every file, mostly "
                           "exit 0; zq and 7z refuse the image";
const char kLzhStartLost[] = "lzh: the first header damaged so that it no longer reads (its size below a header's, "
                             "its method, its level), or bytes put in or taken out before it: lha looks for the "
                             "archive's start further on and writes every entry after that header, exit 0; zq and "
                             "7z refuse the file";
const OpenRow kOpen[] = {
    // Being mended.
    {"tar", "header after extension header", "I2", false, "tar: damage after an extension header loses later entries"},
    {"tar", "name after extension header", "I2", false, "tar: damage after an extension header loses later entries"},
    {"tar", "extension header", "I2", false, "tar: damage after an extension header loses later entries"},
    {"tar", "cut at header", "I1", false, "tar: a tar cut at an entry boundary is complete"},
    {"tar", "cut at extension header", "I1", false, "tar: a tar cut at an entry boundary is complete"},
    {"rar?-one-encrypted", "*", "*", false, "rar: one encrypted entry means nothing is written"},
    {"iso", "crafted: self-linked folder", "*", false, "iso: a self-linked folder is complete with its files missing"},
    {"zip", "crafted: central records sharing a local header", "*", false,
     "zip: central records sharing one local header are written as they stand"},
    {"zip", "crafted: central records sharing a local header", "I2", false,
     "zip: of central records sharing one local header, the one whose own data the peer still finds is lost"},
    {"tar", "crafted: doubled slash in a name", "*", false, "tar: a name with a doubled slash is refused"},
    {"zip*", "central record", "I2", false, "zip: a damaged central record loses the entry its local header keeps "
                                           "(its flags, time, Zip64 fields, its CRC beside a "
                                           "descriptor; the directory's first signature)"},
    // Found by the sweep.
    {"tar", "extension data", "I2", false, "tar: a damaged pax record loses its entry"},
    {"zip-descriptors", "cut at *", "I2", false, "zip: a cut archive of entries with data descriptors loses the entries "
                                                "before the cut"},
    {"zip-zipcrypto", "cut at *", "I2", false, "zip: a cut archive of entries with data descriptors loses the entries "
                                              "before the cut"},
    {"zip-mixed", "cut at *", "I2", false, "zip: a cut archive of entries with data descriptors loses the entries "
                                          "before the cut"},
    {"zip*", "end record", "I2", false, "zip: a damaged disk number in the end record loses every entry"},
    {"zip*", "local header", "I2", false, "zip: a damaged local header field loses the entry that its central record "
                                         "still reads"},
    {"tar", "extension padding", "I2", false, "tar: a byte in the unused rest of a pax record block loses the next entry"},
    {"rar*", "header", "I2", false, "rar: a damaged file header loses every entry"},
    {"rar*", "end block", "I2", false, "rar: a damaged end block loses every entry"},
    {"rar*", "cut *", "I2", false, "rar: a cut archive loses the entries before the cut"},
    {"rar5*", "cut at header", "I1", false, "rar: a RAR 5 archive cut at an entry boundary is complete"},
    {"zip*", "central record", "Test", false, "zip: a damaged central record fails the extraction, naming no entry, "
                                           "while the test passes"},
    {"zip-aes", "local header", "Test", false, "zip: a damaged AES local header fails the extraction, naming no entry, "
                                             "while the test passes"},
    {"tar", "extension data", "Test", false, "tar: a damaged pax record is named by the extraction, not by the test"},
    {"tar", "extension padding", "Test", false, "tar: damage in a pax block's padding is named by the extraction, not "
                                              "by the test"},
    {"split-zip", "*", "I2", false, "split: a ZIP split set whose directory, end record or a local header is damaged, "
                                   "or whose last or a middle part is cut or missing, gives no entry (as damaged, or as "
                                   "missing parts), where the local headers still read: the ZIP readers' fallbacks "
                                   "read no split set"},
    {"iso-udf", "name", "I2", false, "iso: an image that also holds a UDF tree is read by its ISO 9660 tree, whose "
                                    "names keep no check: a damaged name is written as it stands, where the UDF tree "
                                    "(whose descriptors are checked) still gives the right one"},
    {"iso-udf", "folder record", "I2", false, "iso: an image that also holds a UDF tree is read by its ISO 9660 tree, "
                                             "whose names keep no check: a damaged name is written as it stands, where "
                                             "the UDF tree (whose descriptors are checked) still gives the right one"},
    {"rar4*", "*header*", "I1", false, "rar: a RAR 4 header of no known type is skipped unchecked: complete, its file "
                                      "missing"},
    // A ZIP set of .z01 parts, which the plug-in joins itself: the mends
    // read one file, and the ZIP reader reads no set.
    {"split-z01", "crafted: missing*", "I2", false, "split: a .z01 set without one of its parts is refused as one with "
                                                   "missing parts, as a numbered set is, where 7z writes the entries "
                                                   "that lie on the parts at hand"},
    {"split-z01", "cut at*", "I2", false, "split: a .z01 set whose first part is cut short opens as no archive, where 7z "
                                         "writes the entries on the last part"},
    {"split-z01", "end record", "I2", false, "split: a .z01 set whose end record's disk numbers are damaged opens as no "
                                            "archive or as one with missing parts, where 7z writes the entries of the "
                                            "parts it finds"},
    {"split-z01", "local header", "I2", false, "split: a damaged local header on an earlier part of a .z01 set is not "
                                              "mended by its central record (the mends read the last part alone), and "
                                              "the plug-in then lists the entries up to it only"},
    // Found by the kinds of one bit, of zeroed blocks and of random walks
    // (and the runs put in and taken out in the families first swept with
    // them); not mended yet.
    {"zip*", "zeroed central record", "I2", false, "zip: a central record overwritten with zeros loses the entry "
                                                  "that its local header still reads, where unzip or 7z keep it"},
    {"zip*", "zeroed local header", "I2", false, "zip: a local header overwritten with zeros loses its entry, "
                                                "where 7z keeps it"},
    {"zip*", "walk of *", "*", false, "zip: a central record whose name and local-header offset are both damaged "
                                    "(overwritten with zeros), so that it shares another entry's local header while "
                                    "its own lies unnamed by any record, loses that entry, or the whole archive "
                                    "where the ZIP reader then refuses the directory; and a record whose name holds "
                                    "NUL bytes while its local header gives the whole name loses its entry; 7z "
                                    "reads such copies by their local headers"},
    {"iso*", "bit of name", "*", false, "iso: a name turned by one bit into another entry's name: the two "
                                            "files meet at one path (the test passes, the extraction names one), "
                                            "where 7z writes both"},
    {"deb", "bit of member header", "*", false, "deb: one bit of a member's size or header loses the members after "
                                               "it, without a word where 7z too reads it so"},
    {"lzh", "bit of header", "I2", false, "lzh: one bit of a header loses the entry after it, where 7z keeps it"},
    {"tar*", "512 bytes * at start", "I2", false, "tar: 512 bytes put in or taken out at the start: no tar is "
                                                 "found, where GNU tar skips to the next header and writes the rest"},
    {"tar*", "512 bytes * at header", "I2", false, "tar: 512 bytes put in or taken out in the first header: no tar is "
                                                  "found, where GNU tar skips to the next header and writes the rest"},
    // Found by the sweep over every kind.
    {"deb", "bit of member header", "*", false, "deb: a member header whose mode's file type turned into a link's "
                                               "(100644 to 120644): the extraction made a link of the member's data "
                                               "and named it, the test did not; 7z and ar write the member as the "
                                               "file it is"},
    {"deb", "512 bytes inserted at member name", "I2", false, "deb: bytes put in between a member and the next "
                                                            "header: the member is read up to that header and "
                                                            "named, where 7z trusts its size (a damaged size "
                                                            "cannot be told from bytes put in)"},
    // Found once the oracle took every installed peer (ar, lha, xorriso beside 7z).
    {"deb", "*member name", "I2", false, "deb: a damaged byte in the space padding after a member's name (or a bit of "
                                         "the name): ar ends the name at its first space and writes the member under "
                                         "its own name, zq and 7z under the damaged one, exit 0"},
    {"deb", "*member header", "I2", false, "deb: one bit of the first member's name or time: ar writes both members, "
                                           "zq neither, 7z one"},
    {"lzh", "*header", "I2", false, "lzh: one bit inside a level-2 header's extended headers: lha writes every entry, "
                                    "exit 0; zq and 7z refuse the archive"},
    {"lzh", "*header", "I2", false, kLzhStartLost},
    {"lzh", "* bytes * at start", "I2", false, kLzhStartLost},
    {"iso", "*volume descriptor", "I2", false, kIsoRefused},
    {"iso", "*root record", "I2", false, kIsoRefused},
    {"iso", "*directory record", "I2", false, kIsoRefused},
    {"iso", "*folder record", "I2", false, kIsoRefused},
    {"iso", "unused", "I2", false, kIsoRefused},
    {"iso", "walk of *", "I2", false, kIsoRefused},
    // Found by the full sweep once the rows above were mended: a walk's run
    // of zeros over a record's length byte.
    {"iso", "walk of *", "I2", false, "iso: a run of zeros over a directory record's length byte (with other damage "
                                     "elsewhere): xorriso ends the directory at it and writes the files before it, "
                                     "exit 0, the later ones lost without a word; 7z refuses the image (exit 2), zq "
                                     "too (exit 5): no length tells where the records after it start"},
    // Left of the ZIP rows above.
    {"zip-aes", "central record", "I2", false, "zip: a damaged unpacked size in the record of a WinZip-AES entry loses "
                                              "the entry: only its data, which the password opens, could tell which "
                                              "copy is right"},
};

bool Matches(const char* pattern, const QString& value)
{
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(QString::fromUtf8(pattern)));
    return re.match(value).hasMatch();
}

// A row names a family or a fixture.
bool MatchesFixture(const char* pattern, const Fixture& f)
{
    return Matches(pattern, f.family) || Matches(pattern, f.name);
}

// A bit flipped in a byte is excepted where the whole byte's flip is: no
// check sees the one where none sees the other.
const ExceptionRow* FindException(const Fixture& f, const QString& kind, const QString& invariant)
{
    const QString base = kind.startsWith("bit of ") ? kind.mid(7) : kind;
    for (const ExceptionRow& row : kExceptions)
        if (MatchesFixture(row.family, f) && (Matches(row.kind, kind) || Matches(row.kind, base))
            && invariant == row.invariant)
            return &row;
    return nullptr;
}

// Of a copy damaged at several places, the entries that a place no check of
// the format could see reaches (an I1 exception's kind), and those whose own
// data a flip changed: no reader can give them back whole or name them.
QList<int> UnseenEntries(const Fixture& f, const Position& p)
{
    QList<int> entries;
    for (const DamagePlace& place : p.places)
        if (FindException(f, place.kind, "I1"))
            entries += place.touched;
    return entries;
}

QList<int> OwnDataEntries(const Position& p)
{
    QList<int> entries;
    for (const DamagePlace& place : p.places)
        if (!place.cut && place.kind == "data")
            entries += place.touched;
    return entries;
}

const OpenRow* FindOpen(const Fixture& f, const QString& kind, const QString& invariant)
{
    for (const OpenRow& row : kOpen)
        if (row.open && MatchesFixture(row.family, f) && Matches(row.kind, kind) && Matches(row.invariant, invariant))
            return &row;
    return nullptr;
}

// At most `n` of `positions`, spread evenly over them.
QList<Position> Spread(const QList<Position>& positions, int n)
{
    if (positions.size() <= n)
        return positions;
    QList<Position> out;
    for (int i = 0; i < n; ++i)
        out << positions.at(int((qint64(i) * 2 + 1) * positions.size() / (2 * n)));
    return out;
}

bool Full()
{
    return qgetenv("ZQ_DAMAGE_SWEEP") == "full";
}

// Every data byte, or every ZQ_DAMAGE_SWEEP_STRIDE-th.
int FullDataStride()
{
    const int stride = qEnvironmentVariableIntValue("ZQ_DAMAGE_SWEEP_STRIDE");
    return stride > 0 ? stride : 1;
}

// The bits of every structure byte, or of every ZQ_DAMAGE_SWEEP_BIT_STRIDE-th
// (a name's bytes all).
int FullBitStride()
{
    const int stride = qEnvironmentVariableIntValue("ZQ_DAMAGE_SWEEP_BIT_STRIDE");
    return stride > 0 ? stride : 1;
}

// Reasons that only reading an entry's data can give: its data, or the
// password it is read with, fails its check. Opening need not know them.
bool DataReason(const QString& reason)
{
    static const QStringList kData{"data error", "CRC error", "unexpected end of data", "data after the end of its data",
                                   "its data is not what the archive says", "wrong password",
                                   "password verifier mismatch", "no password was given",
                                   "unsupported compression method",
                                   "the data of this entry is damaged (CRC or size mismatch)",
                                   "its data does not decode or fails its check"};
    return kData.contains(reason) || reason.endsWith(", or a wrong password");
}

// A failure that says the entry is damaged or unreadable, not that its
// target was refused or could not be made.
bool DamageFailure(int failure)
{
    return failure == Rc::kDamaged || failure == Rc::kWrongPassword || failure == Rc::kFailed
           || failure == Rc::kMissingParts;
}

// The in-archive path of a listed node.
QString ListedPath(const CTreeItemPtr& node)
{
    QStringList parts;
    for (CTreeItemPtr n = node; n && n->HasParent(); n = n->GetParent())
        parts.prepend(n->m_Item->m_Path.m_Name);
    return parts.join('/');
}

} // namespace

bool IsExcepted(const Fixture& f, const QString& kind, const QString& invariant)
{
    return FindException(f, kind, invariant) != nullptr;
}

QList<int> UnnamedExcused(const Fixture& table, const Fixture& f, const Position& p, const QString& kind)
{
    QList<int> reached;
    if (!p.places.isEmpty() || !FindException(table, kind, "I3"))
        return reached;
    reached = p.touched;
    for (const Span& s : f.spans)
        if (p.shift != 0 && s.part == p.part && s.entry >= 0 && s.begin >= p.offset)
            reached << s.entry;
    return reached;
}

// What the program made of one copy.
struct CaseRun
{
    int openRc = 0;
    bool listDamage = false;
    QStringList listed;
    // The damaged entries by path (Normal) with their reasons: as opening
    // names them (the listing's notice), as the test and as the extraction
    // name them.
    QMap<QString, QString> opened;
    QMap<QString, QString> tested;
    QMap<QString, QString> extracted;
    // Of those, the ones the extraction names for another failure than
    // damage (a missing part, a wrong password, a method not supported).
    QSet<QString> extractedNotDamaged;
    // The entries the test and the extraction name for another failure than
    // one of the entry (a name refused or taken, a folder that cannot be
    // made): named, but not what the other must name.
    QSet<QString> testedRefused;
    QSet<QString> extractedRefused;
    int testRc = 0;
    qint64 extractRc = 0;
    QList<CAskFileInfo> named;
    QMap<QString, QByteArray> tree;
    QStringList outside; // what appeared beside the destination

    bool Failed() const { return openRc != 0 || extractRc != 0 || !named.isEmpty(); }
    bool TestFailed() const { return openRc != 0 || listDamage || testRc != 0; }
};

CaseRun RunCase(const Fixture& f, const QList<QByteArray>& parts, const QString& dir)
{
    CaseRun r;
    RemoveTree(dir);
    QDir().mkpath(dir + "/out");
    for (int i = 0; i < parts.size(); ++i)
        if (!parts.at(i).isNull()) // a part left out
            TestFiles::Write(dir + "/" + f.parts.at(i), parts.at(i));
    const QString path = dir + "/" + f.parts.first();
    ScriptedQuestions::Reset();

    IUnarcPtr reader;
    r.openRc = CUnarcMan::instance().TryOpen(reader, path, nullptr, f.password, true);
    if (r.openRc == 0 && reader) {
        r.listDamage = reader->FoundDamage();
        for (const CTreeItemPtr& node : reader->m_ItemList)
            if (node && !node->m_Item->IsDir())
                r.listed << Normal(ListedPath(node));
        if (r.listDamage)
            for (const CAskFileInfo& entry : reader->DamagedEntries())
                r.opened.insert(Normal(entry.LeftOutName()), entry.reason);
        // The window's test: every entry read and checked; a listing that
        // found damage is no sound archive even when every entry reads well.
        QList<IUnarc::CTestFailure> failures;
        r.testRc = RunOnWorker(reader->m_Emiter, [&reader, &failures]() { return reader->TestAll(&failures); });
        for (const IUnarc::CTestFailure& failure : failures)
            if (!failure.entry.isEmpty()) {
                r.tested.insert(Normal(failure.entry), failure.reason);
                if (!DamageFailure(failure.code))
                    r.testedRefused.insert(Normal(failure.entry));
            }
        if (r.testRc == 0 && r.listDamage)
            r.testRc = Rc::kDamaged;
        reader->CloseArc();
        reader.reset();

        IUnarcPtr extractor;
        const int again = CUnarcMan::instance().TryOpen(extractor, path, nullptr, f.password, true);
        if (again != 0 || !extractor) {
            r.extractRc = again ? again : -1;
        } else {
            CExtractWorker worker(extractor, dir + "/out", nullptr);
            QObject context;
            QObject::connect(extractor->m_Emiter.data(), &IBaseProgressEmiter::SkipSig, &context,
                             [&r](CAskFileInfo item, int) { r.named << item; });
            r.extractRc = RunWorkerThread(worker, CFMD_SKIP, 120000);
            extractor->CloseArc();
            const QString out = Normal(dir + "/out") + "/";
            for (const CAskFileInfo& item : r.named) {
                QString path = Normal(item.LeftOutName());
                if (path.startsWith(out))
                    path = path.mid(out.size());
                r.extracted.insert(path, item.reason);
                if (!DamageFailure(item.failure))
                    r.extractedRefused.insert(path);
                if (item.failure != Rc::kDamaged)
                    r.extractedNotDamaged.insert(path);
            }
        }
    } else if (r.openRc == 0) {
        r.openRc = -1;
    }
    const QMap<QString, QByteArray> tree = ZipTestKit::Tree(dir + "/out");
    for (auto it = tree.begin(); it != tree.end(); ++it) {
        const QFileInfo info(dir + "/out/" + it.key());
        // A link that leads nowhere has no canonical path: where it points
        // is its target as written, relative to its folder.
        const QString leadsTo = info.canonicalFilePath().isEmpty() ? QDir::cleanPath(info.symLinkTarget())
                                                                   : info.canonicalFilePath();
        if (info.isSymLink() && !leadsTo.startsWith(QFileInfo(dir + "/out").canonicalFilePath() + "/"))
            r.outside << it.key() + " -> " + info.symLinkTarget();
        else if (it.value() != "<dir>")
            r.tree.insert(it.key(), it.value());
    }
    for (const QString& name : QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        if (name != "out" && !f.parts.contains(name))
            r.outside << name;
    return r;
}

struct Violation
{
    QString invariant;
    QString detail;
};

QString Names(const Fixture& f, const QList<int>& entries)
{
    QStringList names;
    for (int i : entries)
        names << f.sources.at(i).path;
    return names.join(", ");
}

void DamageSweepFamily::SetUpTestSuite()
{
    ASSERT_TRUE(ProgramReaders::Install());
}

void DamageSweepFamily::TearDownTestSuite()
{
    ProgramReaders::Clear();
}

void DamageSweepFamily::SetUp()
{
    ASSERT_TRUE(m_tmp.isValid());
    CZqArcSettings::instance().SetUserValue(Const::SkipRootFolder, false);
}

QList<Violation> DamageSweepFamily::Check(const Fixture& f, const Position* p, const QList<QByteArray>& parts, const CaseRun& r)
{
    QList<Violation> v;
    QList<int> readable;
    bool unreadable = false;
    for (int i = 0; i < f.sources.size(); ++i) {
        if (f.sources.at(i).unreadable)
            unreadable = true;
        else
            readable << i;
    }
    const QList<int> intact = Intact(f, r.tree);
    QList<int> lost;
    for (int i : readable)
        if (!intact.contains(i))
            lost << i;
    const QString peerDir = m_tmp.path() + "/peer";
    PeerResult peer;
    bool peerRan = false;
    auto askPeer = [&]() -> const PeerResult& {
        if (!peerRan) {
            peer = m_peers.Run(f, parts, peerDir);
            peerRan = true;
        }
        return peer;
    };

    if (!r.outside.isEmpty())
        v << Violation{"I4", "written beside the destination: " + r.outside.join(", ")};
    if (r.extractRc == -100)
        v << Violation{"I4", "the extraction did not end"};
    if (!p) {
        if (!lost.isEmpty() || r.Failed() != unreadable || r.TestFailed() != unreadable)
            v << Violation{"undamaged", QString("lost %1; run %2 (%3 named), test %4")
                                            .arg(Names(f, lost))
                                            .arg(r.Failed() ? "failed" : "complete")
                                            .arg(r.named.size())
                                            .arg(r.TestFailed() ? "failed" : "passed")};
        return v;
    }
    bool unseen = false; // damage no check of the format could see
    // Several places: what the unseen places cost is no failure of the run.
    const QList<int> unseenEntries = UnseenEntries(f, *p);
    bool lostUnseen = !p->places.isEmpty() && !lost.isEmpty();
    for (int i : lost)
        lostUnseen = lostUnseen && unseenEntries.contains(i);
    // One place: named by the field it lies in, where the table names one.
    const QString ownKind = p->places.isEmpty() && !p->cut && p->shift == 0
                                ? FieldKind(f, p->part, p->offset, p->offset + std::max(1, p->zero), p->kind)
                                : p->kind;
    if (!r.Failed() && (!lost.isEmpty() || unreadable)) {
        const QString kind = ownKind;
        // Several places: excepted where the unseen places reach every
        // entry lost, or where each place is of an excepted kind.
        const ExceptionRow* exception = nullptr;
        if (p->places.isEmpty()) {
            exception = FindException(f, kind, "I1");
        } else if (lostUnseen) {
            exception = &kExceptions[0];
        } else {
            bool everyPlace = true;
            for (const DamagePlace& place : p->places)
                everyPlace = everyPlace && FindException(f, place.kind, "I1");
            if (everyPlace)
                exception = FindException(f, p->places.first().kind, "I1");
        }
        // Of several places, the others may be ones the peer sees and that
        // cost nothing; each unseen place alone leaves the peer silent.
        const bool peerSilent = f.peers.isEmpty() || lostUnseen || askPeer().exitCode == 0;
        if (!exception || !peerSilent)
            v << Violation{"I1", "complete, but lost " + Names(f, lost)
                                     + (f.peers.isEmpty() ? QString()
                                                          : QString("; the peer exits %1").arg(askPeer().exitCode))};
        else
            ++m_exceptions[QString("%1 %2 %3").arg(f.family, kind, "I1")];
        unseen = exception && peerSilent;
    }
    if (r.TestFailed() != r.Failed())
        v << Violation{"Test", QString("the test %1 (open %2, listing %3, test %4), the extraction %5 (result %6, %7 named)")
                                   .arg(r.TestFailed() ? "fails" : "passes")
                                   .arg(r.openRc)
                                   .arg(r.listDamage ? "damaged" : "sound")
                                   .arg(r.testRc)
                                   .arg(r.Failed() ? "fails" : "passes")
                                   .arg(r.extractRc)
                                   .arg(r.named.size())};
    // I3: what the listing shows and the run did not write whole is named.
    // Where the format keeps no check of what the damage changed, the
    // entries it reached need not be named (an I3 exception): those whose
    // bytes it changed, and of bytes put in or taken out, those it moved.
    const QList<int> reached = UnnamedExcused(f, f, *p, ownKind);
    if (r.openRc == 0 && !unseen) {
        QList<int> unnamed;
        bool excused = false;
        for (int i = 0; i < f.sources.size(); ++i) {
            if (intact.contains(i) || !r.listed.contains(Normal(f.sources.at(i).path)) || unseenEntries.contains(i))
                continue;
            bool named = false;
            const QString path = Normal(f.sources.at(i).path);
            for (const CAskFileInfo& item : r.named) {
                const QString n = Normal(item.GetFullPath());
                named = named || n == path || n.endsWith("/" + path);
            }
            if (!named && reached.contains(i))
                excused = true;
            else if (!named)
                unnamed << i;
        }
        if (!unnamed.isEmpty())
            v << Violation{"I3", "listed, not written whole, not named: " + Names(f, unnamed)};
        else if (excused)
            ++m_exceptions[QString("%1 %2 %3").arg(f.family, ownKind, "I3")];
    }
    // Entry by entry: what opening names damaged the extraction names too,
    // and opening names every entry the extraction names for a damaged
    // header or structure (damage seen only by decoding an entry's data it
    // cannot know); the test names what the extraction names.
    if (r.openRc == 0) {
        QStringList openOnly;
        QStringList extractOnly;
        for (auto it = r.opened.constBegin(); it != r.opened.constEnd(); ++it)
            if (!r.extracted.contains(it.key()))
                openOnly << QString("%1 (%2)").arg(it.key(), it.value());
        for (auto it = r.extracted.constBegin(); it != r.extracted.constEnd(); ++it)
            if (!DataReason(it.value()) && !r.extractedNotDamaged.contains(it.key()) && !r.opened.contains(it.key()))
                extractOnly << QString("%1 (%2)").arg(it.key(), it.value());
        if (!openOnly.isEmpty() || !extractOnly.isEmpty())
            v << Violation{"Open entries", QString("opening alone names [%1]; the extraction alone [%2]")
                                               .arg(openOnly.join(", "), extractOnly.join(", "))};
        bool testAgrees = true;
        for (auto it = r.tested.constBegin(); it != r.tested.constEnd(); ++it)
            testAgrees = testAgrees && (r.testedRefused.contains(it.key()) || r.extracted.contains(it.key()));
        for (auto it = r.extracted.constBegin(); it != r.extracted.constEnd(); ++it)
            testAgrees = testAgrees && (r.extractedRefused.contains(it.key()) || r.tested.contains(it.key()));
        if (!testAgrees)
            v << Violation{"Test entries", QString("the test names [%1]; the extraction [%2]")
                                               .arg(QStringList(r.tested.keys()).join(", "),
                                                    QStringList(r.extracted.keys()).join(", "))};
    }
    // I2: what the damage did not reach is kept, or no peer keeps more;
    // and nothing is lost that the peer keeps whole.
    QList<int> untouched;
    for (int i : readable)
        if (!p->touched.contains(i))
            untouched << i;
    // A flipped data byte changes what its own entry holds: no reader
    // can give that entry back whole, so the peer has nothing to show.
    bool ownDataOnly = p->places.isEmpty() && !p->cut && p->kind == "data";
    for (int i : lost)
        ownDataOnly = ownDataOnly && p->touched.contains(i);
    // Several places: the entries whose own data a flip changed are left
    // out of the count, whatever else the copy lost.
    const QList<int> ownData = OwnDataEntries(*p);
    if (!p->places.isEmpty()) {
        ownDataOnly = true;
        for (int i : lost)
            ownDataOnly = ownDataOnly && ownData.contains(i);
    }
    if (ownDataOnly) {
    } else if (!lost.isEmpty() && f.peers.isEmpty()) {
        ++m_exceptions[QString("%1 %2 %3").arg(f.family, p->kind, "I2 (no other reader)")];
    } else if (!lost.isEmpty()) {
        // Several places: what the peer keeps of an entry that a place of an
        // excepted kind reaches (its header's damage that only the peer
        // passes over) does not count against the rest.
        QList<int> excusedEntries;
        for (const DamagePlace& place : p->places)
            if (FindException(f, place.kind, "I2"))
                excusedEntries += place.touched;
        QList<int> peerKept;
        for (int i : askPeer().intact)
            if (readable.contains(i) && !excusedEntries.contains(i))
                peerKept << i;
        QList<int> keptByPeerOnly;
        for (int i : lost)
            if (peerKept.contains(i) && !ownData.contains(i))
                keptByPeerOnly << i;
        // Several places: excused where one of them is of an excepted
        // kind, as that place alone would be, or the places together are
        // (a place and the cut after it, named as the kinds of several
        // places at once name them: "<kind> + <cut's kind>").
        bool placesExcused = false;
        for (const DamagePlace& place : p->places) {
            placesExcused = placesExcused || FindException(f, place.kind, "I2");
            for (const DamagePlace& cut : p->places)
                if (cut.cut && !place.cut)
                    placesExcused = placesExcused || FindException(f, place.kind + " + " + cut.kind, "I2");
        }
        if (intact.size() < std::min<int>(untouched.size(), peerKept.size()))
            v << Violation{"I2", QString("kept %1 of %2 untouched (lost %3); the peer keeps %4")
                                     .arg(intact.size())
                                     .arg(untouched.size())
                                     .arg(Names(f, lost))
                                     .arg(peerKept.size())};
        else if (!keptByPeerOnly.isEmpty() && (FindException(f, p->kind, "I2") || placesExcused))
            ++m_exceptions[QString("%1 %2 %3").arg(f.name, p->kind, "I2")];
        else if (!keptByPeerOnly.isEmpty())
            v << Violation{"I2", "lost what the peer keeps whole: " + Names(f, keptByPeerOnly)};
    }
    return v;
}

void DamageSweepFamily::Sweep(const QString& family)
{
    const QString dir = m_tmp.path();
    const QList<Fixture> fixtures = MakeFixtures(family, dir + "/make");
    ASSERT_FALSE(fixtures.isEmpty());
    const bool full = Full();
    QStringList failures;
    QMap<QString, int> openHits;
    QStringList results;
    QStringList examples; // the first case of each open class
    for (const Fixture& f : fixtures) {
        // ZQ_DAMAGE_SWEEP_ONLY=<fixture>[@<offset>|@cut<offset>] runs that
        // one damaged copy and tells what each reading made of it.
        const QString only = QString::fromLocal8Bit(qgetenv("ZQ_DAMAGE_SWEEP_ONLY"));
        if (!only.isEmpty() && only.section('@', 0, 0) != f.name)
            continue;
        SCOPED_TRACE(qPrintable(f.name));
        ASSERT_FALSE(f.spans.isEmpty()) << "no map of " << qPrintable(f.name);
        QMap<QString, int> counts;
        int cases = 0;
        auto record = [&](const Position* p, const QList<Violation>& found, const QList<QByteArray>& parts) {
            for (const Violation& v : found) {
                const QString kind = p ? p->kind : QString("undamaged");
                const QString invariant = p ? v.invariant : QString("undamaged");
                const QString cls = QString("%1 | %2 | %3").arg(f.name, kind, invariant);
                const int seen = counts[cls]++;
                const OpenRow* open = FindOpen(f, kind, invariant);
                const QString where = !p                 ? QString("undamaged")
                                      : !p->place.isEmpty() ? QString("damage at %1").arg(p->place)
                                                            : QString("%1 of part %2 at %3")
                                                                  .arg(p->cut     ? QString("cut")
                                                                       : p->shift ? QString("%1%2").arg(p->shift > 0 ? "ins" : "del").arg(std::abs(p->shift))
                                                                                  : QString("flip"))
                                                                  .arg(p->part)
                                                                  .arg(p->offset);
                if (open && seen == 0)
                    examples << QString("  e.g. %1, %2 (%3): %4: %5").arg(f.name, where, kind, invariant, v.detail);
                if (open)
                    ++openHits[open->reason];
                else if (seen < 3)
                    failures << QString("%1, %2 (%3): %4: %5").arg(f.name, where, kind, invariant, v.detail);
                // Keeps the first copy of each class for a look by hand.
                const QByteArray keep = qgetenv("ZQ_DAMAGE_SWEEP_FINDS");
                if (!keep.isEmpty() && seen == 0) {
                    QString name = QString("%1-%2-%3").arg(f.name, invariant, kind).replace(' ', '-');
                    const QString folder = QString::fromLocal8Bit(keep) + "/" + name;
                    QDir().mkpath(folder);
                    for (int i = 0; i < parts.size(); ++i)
                        TestFiles::Write(folder + "/" + f.parts.at(i), parts.at(i));
                    TestFiles::Write(folder + "/WHAT", (where + " (" + kind + "): " + invariant + ": " + v.detail + "\n").toUtf8());
                }
            }
        };
        // ZQ_DAMAGE_SWEEP_COPIES=<folder> writes the fixture and each damaged
        // copy the sweep would read into <folder>/<fixture>/<number>/ (its
        // parts; number 0 the fixture itself; the part opened named in
        // <folder>/<fixture>/OPEN), and reads none of them: two
        // builds' readings of the same copies are compared side by side
        // (scripts/identity-check).
        const QString copies = QString::fromLocal8Bit(qgetenv("ZQ_DAMAGE_SWEEP_COPIES"));
        if (!copies.isEmpty()) {
            int number = 0;
            const auto write = [&](const QList<QByteArray>& parts) {
                for (int i = 0; i < parts.size(); ++i)
                    TestFiles::Write(QString("%1/%2/%3/%4").arg(copies, f.name).arg(number).arg(f.parts.at(i)),
                                     parts.at(i));
                ++number;
            };
            TestFiles::Write(QString("%1/%2/OPEN").arg(copies, f.name), f.parts.first().toUtf8());
            write(f.bytes);
            for (const Position& p : Positions(f, full ? FullDataStride() : kSuiteDataStride, full ? 0 : kSuiteCapPerKind,
                                               full ? 0 : kSuiteShiftFamilies.contains(f.family) ? kSuiteShiftCapPerKind : -1))
                write(Damaged(f, p));
            for (const CraftedCase& c : Crafted(f))
                write(c.parts);
            continue;
        }
        const CaseRun whole = RunCase(f, f.bytes, dir + "/case");
        record(nullptr, Check(f, nullptr, f.bytes, whole), f.bytes);
        QList<Position> positions =
            Positions(f, full ? FullDataStride() : kSuiteDataStride, full ? 0 : kSuiteCapPerKind,
                      full ? 0 : kSuiteShiftFamilies.contains(f.family) ? kSuiteShiftCapPerKind : -1);
        if (!full && kSuiteShiftFamilies.contains(f.family) && f.family != kSuiteShiftFamilies.first()) {
            QList<Position> others;
            QList<Position> shifts;
            for (const Position& p : positions)
                (p.shift != 0 ? shifts : others) << p;
            positions = others + Spread(shifts, kSuiteShiftsPerFixture);
        }
        positions += full ? BitFlips(f, FullBitStride(), 0) : Spread(BitFlips(f, 1, 1), kSuiteBitsPerFixture);
        positions += full ? ZeroedBlocks(f, 0) : Spread(ZeroedBlocks(f, 1), kSuiteZeroedPerFixture);
        if (!only.isEmpty())
            std::fprintf(stderr, "%s: %d bytes\n", qPrintable(f.parts.first()), int(f.bytes.first().size()));
        if (only.contains('@')) {
            // A part other than the first as <part>:<offset>.
            const QString place = only.section('@', 1);
            const int part = place.contains(':') ? place.section(':', 0, 0).toInt() : 0;
            const QString at = place.section(':', -1);
            const bool cut = at.startsWith("cut");
            // ins<n>/<offset> and del<n>/<offset>: a run put in or taken
            // out; bit<k>/<offset>: bit k flipped; zero<n>/<offset>: n bytes
            // overwritten with zeros.
            const bool shifted = at.startsWith("ins") || at.startsWith("del");
            const bool bit = at.startsWith("bit");
            const bool zero = at.startsWith("zero");
            Position p{part, (shifted || bit || zero ? at.section('/', 1) : at.mid(cut ? 3 : 0)).toLongLong(), cut,
                       QString("chosen"), {}};
            if (shifted)
                p.shift = at.section('/', 0, 0).mid(3).toInt() * (at.startsWith("del") ? -1 : 1);
            if (bit)
                p.flip = 1 << at.section('/', 0, 0).mid(3).toInt();
            if (zero)
                p.zero = at.section('/', 0, 0).mid(4).toInt();
            for (const Position& known : Positions(f, 1, 0, 0) + BitFlips(f, 1, 0) + ZeroedBlocks(f, 0))
                if (known.part == p.part && known.offset == p.offset && known.cut == cut && known.shift == p.shift
                    && known.flip == p.flip && known.zero == p.zero)
                    p = known;
            const QList<QByteArray> parts = Damaged(f, p);
            const CaseRun r = RunCase(f, parts, dir + "/case");
            QStringList named;
            for (const CAskFileInfo& item : r.named)
                named << QString("%1 (%2 %3)").arg(item.GetFullPath()).arg(item.failure).arg(item.reason);
            const auto entries = [](const QMap<QString, QString>& m) {
                QStringList out;
                for (auto it = m.constBegin(); it != m.constEnd(); ++it)
                    out << QString("%1 (%2)").arg(it.key(), it.value());
                return out.join("; ");
            };
            std::fprintf(stderr,
                         "%s: open %d, listing %s [%s] naming [%s], test %d naming [%s], extraction %lld, named [%s], "
                         "whole [%s]\n",
                         qPrintable(p.kind), r.openRc, r.listDamage ? "damaged" : "sound", qPrintable(r.listed.join(", ")),
                         qPrintable(entries(r.opened)), r.testRc, qPrintable(entries(r.tested)),
                         static_cast<long long>(r.extractRc), qPrintable(named.join("; ")),
                         qPrintable(Names(f, Intact(f, r.tree))));
            positions = {p};
        }
        // ZQ_DAMAGE_SWEEP_KINDS=<pattern> runs only the positions whose kind
        // the wildcard pattern matches, and no crafted case.
        // Several patterns stand apart by commas.
        const QByteArray kinds = qgetenv("ZQ_DAMAGE_SWEEP_KINDS");
        if (!kinds.isEmpty()) {
            QList<Position> chosen;
            for (const Position& p : positions)
                if (KindChosen(p.kind))
                    chosen << p;
            positions = chosen;
        }
        QMap<QString, int> tried; // copies made, by kind
        // The random walks of several places (ZQ_DAMAGE_SWEEP_WALK=<seed>:<count>
        // in place of the fixed seed and count).
        const QString walk = QString::fromLocal8Bit(qgetenv("ZQ_DAMAGE_SWEEP_WALK"));
        const quint32 walkSeed = walk.isEmpty() ? kWalkSeed : walk.section(':', 0, 0).toUInt();
        const int walkCount = !walk.isEmpty() ? walk.section(':', 1, 1).toInt() : full ? kFullWalks : kSuiteWalks;
        // ZQ_DAMAGE_SWEEP_MULTI=<seed>:<count> runs, in place of the
        // single-place positions, <count> copies per fixture damaged at
        // several places at once (Multiple).
        const QString multi = QString::fromLocal8Bit(qgetenv("ZQ_DAMAGE_SWEEP_MULTI"));
        if (!multi.isEmpty()) {
            positions.clear();
            for (const CraftedCase& c : Multiple(f, multi.section(':', 0, 0).toUInt(), multi.section(':', 1, 1).toInt())) {
                const CaseRun r = RunCase(f, c.parts, dir + "/case");
                record(&c.position, Check(f, &c.position, c.parts, r), c.parts);
                ++cases;
            }
        }
        for (const Position& p : positions) {
            const QList<QByteArray> parts = Damaged(f, p);
            const CaseRun r = RunCase(f, parts, dir + "/case");
            record(&p, Check(f, &p, parts, r), parts);
            ++cases;
            ++tried[p.kind];
        }
        if (!only.contains('@') && multi.isEmpty()) {
            for (const CraftedCase& c : Walk(f, walkSeed, walkCount)) {
                if (!KindChosen(c.position.kind))
                    continue;
                const CaseRun r = RunCase(f, c.parts, dir + "/case");
                record(&c.position, Check(f, &c.position, c.parts, r), c.parts);
                ++cases;
                ++tried[c.position.kind];
            }
        }
        for (const CraftedCase& c : only.contains('@') || !multi.isEmpty() || !kinds.isEmpty() ? QList<CraftedCase>() : Crafted(f) + SetCases(f)) {
            const CaseRun r = RunCase(f, c.parts, dir + "/case");
            record(&c.position, Check(f, &c.position, c.parts, r), c.parts);
            ++cases;
        }
        QString line = QString("%1: %2 positions, %3 peer runs so far").arg(f.name).arg(cases).arg(m_peers.runs());
        if (full) {
            QStringList perKind;
            for (auto it = tried.begin(); it != tried.end(); ++it)
                perKind << QString("%1 %2").arg(it.key()).arg(it.value());
            line += "\n  tried: " + perKind.join(", ");
        }
        for (auto it = counts.begin(); it != counts.end(); ++it)
            line += QString("\n  %1: %2%3").arg(it.key()).arg(it.value()).arg(
                FindOpen(f, it.key().section(" | ", 1, 1), it.key().section(" | ", 2, 2)) ? " (open)" : "");
        results << line;
    }
    results << examples;
    for (auto it = m_exceptions.begin(); it != m_exceptions.end(); ++it)
        results << QString("  exception %1: %2").arg(it.key()).arg(it.value());
    const QString report = results.join('\n') + '\n';
    std::fprintf(stderr, "%s", qPrintable(report));
    const QByteArray file = qgetenv("ZQ_DAMAGE_SWEEP_RESULTS");
    if (!file.isEmpty()) {
        QFile out(QString::fromLocal8Bit(file));
        if (out.open(QIODevice::Append))
            out.write(report.toUtf8());
    }
    EXPECT_TRUE(failures.isEmpty()) << qPrintable(failures.join('\n'));
    if (failures.isEmpty() && !openHits.isEmpty()) {
        QStringList open;
        for (auto it = openHits.begin(); it != openHits.end(); ++it)
            open << QString("%1 (%2 cases)").arg(it.key()).arg(it.value());
        GTEST_SKIP() << "open: " << qPrintable(open.join("; "));
    }
}
} // namespace DamageSweep
