// The damage sweep through the window's own extraction, `ZqManager x -f`
// (WindowRouteSweep.h): numbered sets of every format, a ZIP set of .z01
// parts, a Debian package, ARJ and LZH archives, each damaged as the
// engine's sweep damages them (its positions and crafted cases) and, for
// the sets, each part missing and a part missing with damage in another
// (DamageSweepSets.h); the undamaged fixture first, which must come out
// whole with status 0 and nothing told.
//
// Budget: in the suite one damaged copy of each kind of position (flips,
// cuts), every crafted case and kRouteSetCasesPerKind sets' cases of each
// kind: about 250 copies, each a whole command run in the sanitized build. ZQ_DAMAGE_SWEEP=full (scripts/damage-sweep,
// families WindowNumbered, WindowZ01, WindowDeb, WindowArj, WindowLzh) runs
// every position, with the runs of bytes put in and taken out.
// ZQ_DAMAGE_SWEEP_ONLY=<fixture> runs that fixture alone; ZQ_DAMAGE_SWEEP_WALK
// and ZQ_DAMAGE_SWEEP_KINDS as in the engine's sweep (below).
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

#include "app/ZqResources.h"
#include "engine/DamageSweepSets.h"
#include "engine/WindowRouteSweep.h"
#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ProgramReaders.h"
#include "support/TestFiles.h"
#include "support/ZipTestKit.h"

namespace
{
using namespace DamageSweep;

constexpr int kRouteCapPerKind = 1;
constexpr int kRouteSetCasesPerKind = 2;
constexpr int kRouteDataStride = 997;

// Failing classes of the window's route whose mends are under way: counted,
// and the family's test is skipped naming them while nothing else fails.
struct RouteOpenRow
{
    const char* fixture; // wildcard
    const char* kind;    // wildcard
    const char* invariant;
    bool open;
    const char* reason;
};
const char kLzhStartLost[] = "lzh: the first header damaged so that it no longer reads, or bytes put in or taken "
                             "out before it: lha looks for the archive's start further on and writes every entry "
                             "after that header, exit 0; zq and 7z refuse the file";
const RouteOpenRow kRouteOpen[] = {
    {"-", "-", "-", false, "(none)"},
    {"lzh-stored", "*header", "I2", false, kLzhStartLost},
    {"lzh-stored", "* bytes * at start", "I2", false, kLzhStartLost},
};

bool RouteMatches(const char* pattern, const QString& value)
{
    return QRegularExpression(QRegularExpression::wildcardToRegularExpression(QString::fromUtf8(pattern)))
        .match(value)
        .hasMatch();
}

const RouteOpenRow* FindRouteOpen(const QString& fixture, const QString& kind, const QString& invariant)
{
    for (const RouteOpenRow& row : kRouteOpen)
        if (row.open && RouteMatches(row.fixture, fixture) && RouteMatches(row.kind, kind)
            && RouteMatches(row.invariant, invariant))
            return &row;
    return nullptr;
}

// At most `cap` positions of each kind, spread over them.
QList<Position> Thinned(const QList<Position>& positions, int cap)
{
    QMap<QString, QList<Position>> kinds;
    for (const Position& p : positions)
        kinds[p.kind] << p;
    QList<Position> out;
    for (const QList<Position>& group : kinds) {
        const int take = std::min<int>(group.size(), cap);
        for (int i = 0; i < take; ++i)
            out << group.at(int((qint64(i) * 2 + 1) * group.size() / (2 * take)));
    }
    return out;
}

class WindowRouteSweep : public ::testing::TestWithParam<const char*>
{
protected:
    static void SetUpTestSuite()
    {
        InitZqResources();
        ASSERT_TRUE(ProgramReaders::Install());
    }
    static void TearDownTestSuite() { ProgramReaders::Clear(); }

    void SetUp() override
    {
        ASSERT_TRUE(kSettingsIsolated);
        ASSERT_TRUE(m_tmp.isValid());
        CZqArcSettings::instance().SetUserValue(Const::SkipRootFolder, false);
        CZqArcSettings::instance().SetUserValue(Const::ExtractDlgCloseState, true);
    }

    QTemporaryDir m_tmp;
    PeerOracle m_peers;
};

TEST_P(WindowRouteSweep, EveryDamagedCopyKeepsTheInvariants)
{
    const QString dir = m_tmp.path();
    const QList<RouteFixture> fixtures = WindowRouteFixtures(QString::fromUtf8(GetParam()), dir + "/make");
    ASSERT_FALSE(fixtures.isEmpty());
    const bool full = qgetenv("ZQ_DAMAGE_SWEEP") == "full";
    const QString only = QString::fromLocal8Bit(qgetenv("ZQ_DAMAGE_SWEEP_ONLY"));
    // ZQ_DAMAGE_SWEEP_WALK=<seed>:<count> adds the engine sweep's random walks
    // of several places; ZQ_DAMAGE_SWEEP_KINDS=<patterns> (commas between
    // them) runs only the positions and walks whose kind one matches, and no
    // crafted or set case.
    const QString walk = QString::fromLocal8Bit(qgetenv("ZQ_DAMAGE_SWEEP_WALK"));
    const QByteArray kinds = qgetenv("ZQ_DAMAGE_SWEEP_KINDS");
    QStringList failures;
    QStringList results;
    QMap<QString, int> openHits;
    QMap<QString, int> exceptions;
    for (const RouteFixture& rf : fixtures) {
        const Fixture& f = rf.fixture;
        if (!only.isEmpty() && only != f.name)
            continue;
        SCOPED_TRACE(qPrintable(f.name));
        QMap<QString, int> counts;
        int copies = 0;
        auto record = [&](const Position* p, const QList<RouteViolation>& found) {
            for (const RouteViolation& v : found) {
                const QString kind = p ? p->kind : QString("undamaged");
                const QString cls = QString("%1 | %2 | %3").arg(f.name, kind, v.invariant);
                const int seen = counts[cls]++;
                const RouteOpenRow* open = FindRouteOpen(f.name, kind, v.invariant);
                const QString where = !p                   ? QString("undamaged")
                                      : !p->place.isEmpty() ? QString("damage at %1").arg(p->place)
                                                            : QString("%1 of part %2 at %3")
                                                                  .arg(p->cut ? "cut" : p->shift ? "shift" : "flip")
                                                                  .arg(p->part)
                                                                  .arg(p->offset);
                if (open)
                    ++openHits[open->reason];
                else if (seen < 3)
                    failures << QString("%1, %2 (%3): %4: %5").arg(f.name, where, kind, v.invariant, v.detail);
            }
        };
        const WindowRun whole = RunWindowRoute(f, f.bytes, dir + "/case");
        record(nullptr, CheckWindowRun(rf, nullptr, f.bytes, whole, m_peers, dir + "/peer", exceptions));
        const int stride = qEnvironmentVariableIntValue("ZQ_DAMAGE_SWEEP_STRIDE");
        const QList<Position> positions = full ? Positions(f, stride > 0 ? stride : 1, 0, 0)
                                               : Thinned(Positions(f, kRouteDataStride, 0), kRouteCapPerKind);
        for (const Position& p : positions) {
            if (!KindChosen(p.kind))
                continue;
            const QList<QByteArray> parts = Damaged(f, p);
            const WindowRun r = RunWindowRoute(f, parts, dir + "/case");
            record(&p, CheckWindowRun(rf, &p, parts, r, m_peers, dir + "/peer", exceptions));
            ++copies;
        }
        QList<CraftedCase> cases;
        if (!walk.isEmpty())
            for (const CraftedCase& c : Walk(f, walk.section(':', 0, 0).toUInt(), walk.section(':', 1, 1).toInt()))
                if (KindChosen(c.position.kind))
                    cases << c;
        // In the suite, the sets' cases of each kind thinned as the positions are.
        QMap<QString, int> perKind;
        if (kinds.isEmpty()) {
            cases << Crafted(f);
            for (const CraftedCase& c : SetCases(f))
                if (full || perKind[c.position.kind]++ < kRouteSetCasesPerKind)
                    cases << c;
        }
        for (const CraftedCase& c : cases) {
            const WindowRun r = RunWindowRoute(f, c.parts, dir + "/case");
            record(&c.position, CheckWindowRun(rf, &c.position, c.parts, r, m_peers, dir + "/peer", exceptions));
            ++copies;
        }
        QString line = QString("%1 (window): %2 copies, %3 peer runs so far").arg(f.name).arg(copies).arg(m_peers.runs());
        for (auto it = counts.begin(); it != counts.end(); ++it)
            line += QString("\n  %1: %2%3").arg(it.key()).arg(it.value()).arg(
                FindRouteOpen(f.name, it.key().section(" | ", 1, 1), it.key().section(" | ", 2, 2)) ? " (open)" : "");
        results << line;
    }
    for (auto it = exceptions.begin(); it != exceptions.end(); ++it)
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

// Numbered sets that lost a part, or bytes of one, or gained bytes in one,
// as the sweep found them (cases its positions do not make alike for every
// set): the run fails, and the part is named with why. A missing part ends
// the set; a part of another length than the set's parts have is read as
// it is, its bytes in the joined stream, and the tar read on past it where
// its headers still lie on their blocks (as tar, which joins the parts,
// reads them), so that what peers write whole is written whole. An entry
// with bytes on that part may have changed (tar keeps no check of an
// entry's data): one that is not written whole is named.
TEST(WindowRouteSets, ANumberedSetThatLostAPartOrBytesWritesWhatPrecedesAndNamesThePart)
{
    InitZqResources();
    ASSERT_TRUE(ProgramReaders::Install());
    CZqArcSettings::instance().SetUserValue(Const::ExtractDlgCloseState, true);
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString dir = tmp.path();
    // Three files of 20,000 bytes in a tar cut into parts of 25,000 bytes:
    // f1.bin lies on the first part, f2.bin on the first two, f3.bin on the
    // last two. Three bzip2 streams (f1.bin, f2.bin, f3.bin) in parts a
    // fifth longer than the first stream.
    Fixture tar;
    tar.name = "rows";
    for (int i = 1; i <= 3; ++i) {
        const Source s{QString("f%1.bin").arg(i), TestFiles::RandomBytes(20000, quint32(70 + i))};
        tar.sources << s;
        TestFiles::Write(dir + "/" + s.path, s.data);
    }
    const ZipTestKit::CToolResult made = ZipTestKit::RunTool("tar", {"--format=ustar", "-cf", "t.tar", "f1.bin", "f2.bin", "f3.bin"}, dir);
    ASSERT_EQ(made.exitCode, 0);
    const QByteArray whole = TestFiles::Read(dir + "/t.tar");
    for (int at = 0, n = 1; at < whole.size(); at += 25000, ++n) {
        tar.parts << QString("t.tar.%1").arg(n, 3, 10, QChar('0'));
        tar.bytes << whole.mid(at, 25000);
    }
    ASSERT_EQ(tar.parts.size(), 3);
    // The same tar in four parts of 18,000 bytes: f1.bin on the first two,
    // f2.bin on the second and third (its data ends at 41,504), f3.bin's
    // header at 41,984 on the third, its data on the last two.
    Fixture tar4 = tar;
    tar4.name = "rows-4";
    tar4.parts.clear();
    tar4.bytes.clear();
    for (int at = 0, n = 1; at < whole.size(); at += 18000, ++n) {
        tar4.parts << QString("t.tar.%1").arg(n, 3, 10, QChar('0'));
        tar4.bytes << whole.mid(at, 18000);
    }
    ASSERT_EQ(tar4.parts.size(), 4);
    const QByteArray first = ZipTestKit::RunTool("bzip2", {"-c", "f1.bin"}, dir).output;
    const QByteArray second = ZipTestKit::RunTool("bzip2", {"-c", "f2.bin"}, dir).output;
    const QByteArray third = ZipTestKit::RunTool("bzip2", {"-c", "f3.bin"}, dir).output;
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    ASSERT_FALSE(third.isEmpty());
    Fixture bz2;
    bz2.name = "rows-bz2";
    bz2.sources << Source{"s.bin", tar.sources.at(0).data + tar.sources.at(1).data + tar.sources.at(2).data};
    const QByteArray streams = first + second + third;
    const int piece = first.size() * 6 / 5;
    for (int at = 0, n = 1; at < streams.size(); at += piece, ++n) {
        bz2.parts << QString("s.bin.bz2.%1").arg(n, 3, 10, QChar('0'));
        bz2.bytes << streams.mid(at, piece);
    }
    ASSERT_EQ(bz2.parts.size(), 3);

    // Bytes taken out up to a part's end.
    constexpr int kToEnd = 1 << 30;
    const struct
    {
        const char* what;
        const Fixture* set;
        int part;          // the part that lost or gained bytes, or is missing
        int at;            // where in it
        int removed;       // bytes taken out there; -1: the part is missing
        int inserted;      // bytes put in there
        QStringList whole; // what is written whole
        const char* told;  // what the run says of the part
    } rows[] = {
        {"a middle part missing", &tar, 1, 0, -1, 0, {"f1.bin"}, "cannot open an archive part \"t.tar.002\""},
        {"a middle part short", &tar, 1, 10000, kToEnd, 0, {"f1.bin"}, "cannot read an archive part \"t.tar.002\""},
        {"a middle part empty", &tar, 1, 0, kToEnd, 0, {"f1.bin"}, "cannot read an archive part \"t.tar.002\""},
        {"the first part cut inside the second file", &tar, 0, 23000, kToEnd, 0, {"f1.bin"},
         "cannot read an archive part \"t.tar.001\""},
        {"the first part cut between two bzip2 streams", &bz2, 0, int(first.size()), kToEnd, 0, {},
         "cannot read an archive part \"s.bin.bz2.001\""},
        // f3.bin's header moved off its block: f2.bin, whose data ends on
        // the longer part before the byte, is whole.
        {"a middle part longer by a byte put into a header", &tar4, 2, 41984 - 36000, 0, 1, {"f1.bin", "f2.bin"},
         "cannot read an archive part \"t.tar.003\""},
        // A block out of f1.bin's data: f1.bin changed, f2.bin's header
        // lost with it, f3.bin's header still on a block and read.
        {"a middle part shorter by a block taken out of data", &tar4, 1, 1000, 512, 0, {"f3.bin"},
         "cannot read an archive part \"t.tar.002\""},
        // f2.bin, which runs on into the part, changed.
        {"a middle part shorter by a byte taken out at its start", &tar4, 2, 0, 1, 0, {"f1.bin"},
         "cannot read an archive part \"t.tar.003\""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QList<QByteArray> parts = row.set->bytes;
        if (row.removed < 0) {
            parts[row.part] = QByteArray();
        } else {
            QByteArray changed = parts.at(row.part);
            changed.remove(row.at, row.removed);
            parts[row.part] = changed.insert(row.at, QByteArray(row.inserted, 'Z'));
        }
        const WindowRun r = RunWindowRoute(*row.set, parts, dir + "/case");
        EXPECT_TRUE(r.ended);
        EXPECT_NE(r.exitCode, 0);
        EXPECT_TRUE(r.Told().contains(row.told)) << qPrintable(r.Told());
        QStringList written;
        for (int i : Intact(*row.set, r.tree))
            written << row.set->sources.at(i).path;
        EXPECT_EQ(written, row.whole);
        // What the run left out or wrote short is named.
        for (const Source& s : row.set->sources) {
            if (!row.whole.contains(s.path) && r.tree.contains(s.path)) {
                EXPECT_TRUE(r.Told().contains(s.path)) << qPrintable(s.path) << "\n" << qPrintable(r.Told());
            }
        }
    }
    ProgramReaders::Clear();
}

INSTANTIATE_TEST_SUITE_P(WindowNumbered, WindowRouteSweep, ::testing::Values("numbered"));
INSTANTIATE_TEST_SUITE_P(WindowZ01, WindowRouteSweep, ::testing::Values("z01"));
INSTANTIATE_TEST_SUITE_P(WindowDeb, WindowRouteSweep, ::testing::Values("deb"));
INSTANTIATE_TEST_SUITE_P(WindowArj, WindowRouteSweep, ::testing::Values("arj"));
INSTANTIATE_TEST_SUITE_P(WindowLzh, WindowRouteSweep, ::testing::Values("lzh"));
} // namespace
