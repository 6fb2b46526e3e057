#pragma once
// The damage sweep's fixtures and positions: small archives of known files
// made in every format and form the program reads (by the installed peers
// where they write the format, by our own writers otherwise), a map of
// which bytes of each belong to which entry's header, name or data and which
// to a structure that frames several entries, the damaged copies made from
// that map (a flipped byte, a cut), and the peers that read the same damaged
// copy as the oracle of how much a reader can keep.
//
// Contract: test code on the main thread; needs tar, gzip, bzip2, zip, unzip,
// 7z and genisoimage, and for the window's families dpkg-deb, ar, arj and
// jlha (a fixture whose peer is missing is not made). Building a fixture
// reports a failure through GoogleTest and returns an empty one.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <utility>

namespace DamageSweep
{
// A file the fixture holds: its path below the extraction folder, its
// content. `unreadable`: stored encrypted by a writer that does not encrypt
// (the RAR writer), so no reader can give it back; it must be named.
struct Source
{
    QString path;
    QByteArray data;
    bool unreadable = false;
};

// A run of bytes of one part of the archive. `entry` is the index of the
// source whose own bytes these are (its headers, name, data); -1 for a
// structure that frames several entries, or bytes no entry owns.
struct Span
{
    int part = 0;
    qint64 begin = 0;
    qint64 end = 0;
    QString kind;
    int entry = -1;
};

// A reader of the damaged copy other than zq, as the oracle.
enum class Peer
{
    Tar,     // GNU tar
    Unzip,   // unzip
    SevenZ,  // 7z
    Gzip,    // gzip -dN (GNU tar reads a .tar.gz through it)
    Bzip2,   // bzip2 -d, likewise
    Ar,      // ar x: a package's members
    Xorriso, // xorriso: an image's ISO 9660 tree
    Lha,     // lha
    Arj,     // arj
};

struct Fixture
{
    QString family; // tar, zip, 7z, iso, zq, rar, compressed, deb, arj, lzh, split
    QString name;   // the form, e.g. "tar-pax-global"
    QStringList parts; // file names; the first is the one opened
    QList<QByteArray> bytes;
    QList<Source> sources;
    QString password;
    QList<Peer> peers; // none: no other reader of the format; on a tie the first one's result counts
    QList<Span> spans;
    // Fields inside spans that the exception table names apart (FieldKind);
    // they make no positions of their own.
    QList<Span> fields;
    bool solid = false; // entries share one block: data damage may cost all of them
};

// One of the places of a copy damaged at several (Multiple).
struct DamagePlace
{
    QString kind;
    bool cut = false;
    QList<int> touched;
};

// A damaged copy: one byte flipped, the part cut at `offset`, a run of
// bytes put in at `offset` or taken out from it (`shift`), or overwritten
// with zeros (`zero`).
struct Position
{
    Position() = default;
    Position(int part, qint64 offset, bool cut, QString kind, QList<int> touched = {})
        : part(part), offset(offset), cut(cut), kind(std::move(kind)), touched(std::move(touched))
    {
    }

    int part = 0;
    qint64 offset = 0;
    bool cut = false;
    QString kind;           // the span's kind, "cut at <kind>", "cut inside data",
                            // "<n> bytes inserted at <kind>", "<n> bytes deleted inside data"
    QList<int> touched;     // entries whose own bytes the damage reaches
    QString place;          // where a Multiple's damage is: "part:offset^value ..."
    QList<DamagePlace> places; // a Multiple's places; empty for one
    int shift = 0;          // bytes put in at `offset` (> 0) or taken out from it (< 0)
    int flip = 0xFF;        // what a flip xors into its byte
    int zero = 0;           // bytes overwritten with zeros from `offset`
};

// The known files, with or without one entry below a 120-character folder.
QList<Source> Sources(bool longName);

// Every fixture of a family ("tar", "zip", "7z", "iso", "zq", "rar",
// "compressed": gzip and bzip2 files alone and a tar.bz2; "deb", "arj",
// "lzh", "split": numbered parts of a 7z and a ZIP archive, and a ZIP set
// of .z01 parts opened by its last part) made in `dir`.
// Zq fixtures are written by the program's own writer.
QList<Fixture> MakeFixtures(const QString& family, const QString& dir);

// The fixture `whole` cut into parts of `partSize` bytes named
// <file>.001, .002, ..., as a file splitter makes them: each span falls
// into the parts it reaches. The family becomes "split", the name `name`.
Fixture SplitInto(const Fixture& whole, const QString& name, qint64 partSize);

// Flips of every structure byte (every 17th of bytes no field uses), a
// stride through the data (`dataStride`),
// cuts at every header and inside each entry's data. With `perKindCap` > 0
// at most that many flips of each kind, spread evenly over its bytes.
// With `shiftCap` >= 0, also runs of kShiftRuns bytes put in and taken out
// where a cut is made (at every header, inside each entry's data) and at
// the file's start: every one (0), or at most `shiftCap` of each kind,
// spread evenly. The bytes taken out start at the offset; those put in are
// the same pseudo-random ones for every copy of a length. They touch the
// entries whose own bytes they split or take.
const int kShiftRuns[] = {1, 5, 512};
QList<Position> Positions(const Fixture& f, int dataStride, int perKindCap, int shiftCap = -1);

struct CraftedCase;

// Each bit of the header, name and structure bytes flipped on its own (so
// that a name byte becomes each neighbouring legal value): every byte of a
// name, every `byteStride`-th byte of the other kinds. Kind "bit of <kind>";
// with `perKindCap` > 0 at most that many of each kind, spread evenly.
QList<Position> BitFlips(const Fixture& f, int byteStride, int perKindCap);

// Each header block or sector overwritten with zeros: the 512-byte block of
// each tar header, the 2048-byte sector of each image descriptor and
// directory, each span of every other format's structure (a ZIP record, a
// 7z header). Kind "zeroed <kind>"; blocks of zeros already are left out;
// `perKindCap` as above.
QList<Position> ZeroedBlocks(const Fixture& f, int perKindCap);

// A random walk of 2-4 places at once, drawn by a generator seeded with
// `seed` and the fixture's name (a case found once is made again): flips of
// a random value or of one bit, short runs of zeros, at most one cut, the
// last. Kind "walk of <n> places"; the places' kinds stand in `places`.
QList<CraftedCase> Walk(const Fixture& f, quint32 seed, int count);

// Whether ZQ_DAMAGE_SWEEP_KINDS (wildcard patterns, commas between them)
// chooses positions of `kind`: every kind where it is not set.
bool KindChosen(const QString& kind);

// Damage that a flipped byte or a cut does not make, shaped after cases
// met by hand: a folder record of an image pointing at the root, two central
// records of a ZIP sharing one local header, a ZIP central record damaged
// together with another entry's data, a ZIP record whose mode calls its file
// a folder, a tar name with a doubled
// slash, a GNU long name longer than a reader keeps, a RAR 4 file header whose type byte is damaged, a set of parts
// without one of its later parts (a null part is not written) or with an
// empty middle one. The position's kind names the case ("crafted: ...").
struct CraftedCase
{
    Position position;
    QList<QByteArray> parts;
};
QList<CraftedCase> Crafted(const Fixture& f);

// Damage at more than one place: two or three flipped bytes, or one flipped
// byte before a cut, drawn from the places Positions knows (every byte) by
// a generator seeded with `seed` and the fixture's name, so that a case
// found once is made again. The position's kind joins the places' kinds with
// " + " (the cut last); `touched` is every entry any of them reaches; a flip
// takes a random value (never 0) where a single flip takes 0xFF.
QList<CraftedCase> Multiple(const Fixture& f, quint32 seed, int count);

// The parts with the damage applied.
QList<QByteArray> Damaged(const Fixture& f, const Position& p);

// A path compared across readers: ISO 9660 names come in capitals with a
// version, from some readers.
QString Normal(const QString& path);
// Removes the folder `dir` and all below it. A damaged name may be no
// UTF-8: QDir, going through the name's decoding, cannot remove it, and it
// goes by its bytes.
void RemoveTree(const QString& dir);

// The sources found whole in `tree` (files by path, below the extraction
// folder), by index.
QList<int> Intact(const Fixture& f, const QMap<QString, QByteArray>& tree);

// The kind of damage to the bytes [from, to) of `part` that a span of kind
// `kind` holds: the kind of the field of `f.fields` that holds them all
// ("bit of " kept where `kind` has it), else `kind`.
QString FieldKind(const Fixture& f, int part, qint64 from, qint64 to, const QString& kind);

// What a peer made of a damaged copy.
struct PeerResult
{
    bool ran = false;
    int exitCode = 0;
    QList<int> intact;
};

// Runs the fixture's peers that are installed on the damaged parts (written
// into `dir`), the best of them by entries written whole, with its exit code;
// results are cached by content.
class PeerOracle
{
public:
    PeerResult Run(const Fixture& f, const QList<QByteArray>& parts, const QString& dir);
    int runs() const { return m_runs; }

private:
    QHash<QByteArray, PeerResult> m_cache;
    int m_runs = 0;
};
} // namespace DamageSweep
