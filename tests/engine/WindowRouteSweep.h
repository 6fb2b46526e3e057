#pragma once
// The damage sweep through the window's own extraction: the command line
// `ZqManager x -f ARCHIVE DEST` run in this process (CCmdProcessor, its
// progress window and questions as the user meets them), over the archives
// the window reads and the console does not: numbered sets of a ZIP, 7z,
// tar, tar.gz, gzip and bzip2 file (.001, .002, ...), a ZIP set of .z01
// parts, a Debian package, ARJ and LZH archives. Each damaged copy (the
// sweep's positions and crafted cases, and the sets' cases of
// DamageSweepSets.h) is extracted, every extraction-error question is
// answered "Ignore all", the finished window is read and closed, and the
// run is held against the sweep's invariants as the user sees them:
//   I1 a run that ends with status 0 and tells nothing wrote every entry
//      whole, and a run that tells of a failure does not end with status 0;
//   I2 every entry whose own bytes are untouched, or that the best peer
//      writes whole from the same copy, is written whole (as the engine
//      sweep holds it, with its exceptions);
//   I3 a failed run names what failed: each entry the listing shows and
//      the run did not write whole is named (in its question, in the
//      window's account of what was not written, or in the error box),
//      and a run that fails as a whole says so in a box naming the file;
//   I4 the run ends, and nothing is written beside the destination.
//
// Contract: test code on the main thread of the graphical test program,
// with the readers installed (ProgramReaders) and the settings isolated.
#include <QMap>
#include <QString>
#include <QStringList>

#include "engine/DamageSweepKit.h"

namespace DamageSweep
{
// A fixture of the window's route and the one whose exceptions it shares
// (a numbered set of a tar takes those of the tar).
struct RouteFixture
{
    Fixture fixture;
    Fixture origin;
};

// "numbered": numbered sets of a ZIP, 7z, tar, tar.gz, gzip and bzip2 file;
// "z01": the ZIP set of .z01 parts; "deb", "arj", "lzh". Made in `dir`;
// empty (with a failure reported) when a tool fails.
QList<RouteFixture> WindowRouteFixtures(const QString& family, const QString& dir);

// What the window's route made of one copy.
struct WindowRun
{
    bool ended = true;          // the event loop ended by itself
    int started = 0;            // ProcessArguments' result
    qint64 exitCode = 0;        // the program's exit status
    QStringList listed;         // the entries a listing of the copy shows (Normal)
    QStringList asked;          // the questions' texts
    QStringList shown;          // the error boxes' titles and texts
    QStringList accounts;       // the finished window's account of what failed
    QStringList otherDialogs;   // any other dialog met (rejected)
    QMap<QString, QByteArray> tree;
    QStringList outside;        // what appeared beside the destination

    QString Told() const { return (asked + shown + accounts).join('\n'); }
};

// Writes `parts` (a null part is left out) into `dir` and runs
// `ZqManager x -f <first part> <dir>/out` there.
WindowRun RunWindowRoute(const Fixture& f, const QList<QByteArray>& parts, const QString& dir);

struct RouteViolation
{
    QString invariant;
    QString detail;
};

// The invariants over one run; `p` null for the undamaged fixture.
// Exceptions taken are counted in `exceptions` by class.
QList<RouteViolation> CheckWindowRun(const RouteFixture& rf, const Position* p, const QList<QByteArray>& parts,
                                     const WindowRun& r, PeerOracle& peers, const QString& peerDir,
                                     QMap<QString, int>& exceptions);
} // namespace DamageSweep
