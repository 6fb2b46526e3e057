/*
 * Runs the program's extract command on a damaged copy with its windows up, and judges the result.
 * WindowRouteFixtures picks the fixtures; RunWindowRoute writes one copy, lists it, runs the
 * command while CRouteUser answers the dialogs, and gathers in a WindowRun what was listed, told
 * and written. CheckWindowRun then holds that record against the sources, the known exceptions
 * and, where needed, a peer's result on the same parts. The run works through process-wide state
 * (the error hook, the scripted questions, the application's event loop), so runs must follow one
 * another.
 */
#include "engine/WindowRouteSweep.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <vector>

#include "app/CmdProcessor.h"
#include "dialogs/ZqMessageBox.h"
#include "engine/DamageSweepFamily.h"
#include "engine/UnarcMan.h"
#include "foundation/ErrorHandler.h"
#include "operations/BaseProgressDlg.h"
#include "support/ModalDriver.h"
#include "support/ScriptedQuestions.h"
#include "support/TestFiles.h"
#include "support/ZipTestKit.h"

namespace DamageSweep
{
namespace
{
// Climbs from the node to the root and prepends each name. The root has no parent and ends the
// loop, so its own name stays out of the path.
QString RouteListedPath(const CTreeItemPtr& node)
{
    QStringList parts;
    for (CTreeItemPtr n = node; n && n->HasParent(); n = n->GetParent())
        parts.prepend(n->m_Item->m_Path.m_Name);
    return parts.join('/');
}

QString RouteNames(const Fixture& f, const QList<int>& entries)
{
    QStringList names;
    for (int i : entries)
        names << f.sources.at(i).path;
    return names.join(", ");
}

// What the user meets while the command runs: each extraction-error
// question answered "Ignore all" (the run goes on past every damaged
// entry), any other dialog rejected, and the finished window read and
// closed. Polls from the event loop, also the questions' own loops.
class CRouteUser
{
public:
    // Takes the run by reference and writes into it from the timer, so the WindowRun must outlive
    // this object. The timer is a member and stops with it.
    explicit CRouteUser(WindowRun& run) : m_run(run)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
        m_timer.start();
    }

private:
    void Tick()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // A dialog is handled once: it may still be visible at the next tick, 5 ms later, and
        // would otherwise be recorded again. Progress windows are left to the loop below.
        if (modal && modal->isVisible() && !ModalDriver::IsProgressWindow(modal) && modal != m_current) {
            m_current = modal;
            if (auto* box = qobject_cast<CZqMessageBox*>(modal)) {
                // Title and text are read before the click, which may close the box.
                m_run.asked << box->windowTitle() + "\n" + box->ui.MiddleLabel->text();
                // A box that offers no "Ignore all" is acknowledged with "Ok". One with neither
                // button falls through and is recorded and rejected like a foreign dialog.
                QAbstractButton* button = ModalDriver::FindButton(box, QStringLiteral("Ignore all"));
                if (!button)
                    button = ModalDriver::FindButton(box, QStringLiteral("Ok"));
                if (button) {
                    button->click();
                    return;
                }
            }
            m_run.otherDialogs << QString::fromLatin1(modal->metaObject()->className());
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            return;
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // The button's text tells a finished window from a running one: while it does not read
            // "Close", a click here would not be a mere closing, so the window is passed over.
            auto* dlg = qobject_cast<USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg*>(w);
            if (!dlg || !dlg->isVisible() || dlg->ui.btnAbort->text() != QStringLiteral("Close"))
                continue;
            QString account = dlg->windowTitle() + "\n" + dlg->ui.lblAction->text();
            if (dlg->LeftOutList())
                account += "\n" + dlg->LeftOutList()->toPlainText();
            m_run.accounts << account;
            dlg->ui.btnAbort->click();
        }
    }

    WindowRun& m_run;
    QTimer m_timer;
    // A QPointer turns null when the dialog is destroyed, so a later dialog created at the same
    // address is not mistaken for the one already handled.
    QPointer<QWidget> m_current;
};

// A missing name fails the test and gives an empty fixture, which the last check of
// WindowRouteFixtures turns into an empty list.
Fixture Named(const QList<Fixture>& fixtures, const QString& name)
{
    for (const Fixture& f : fixtures)
        if (f.name == name)
            return f;
    ADD_FAILURE() << "no fixture " << qPrintable(name);
    return Fixture();
}

// The fixture cut into `count` numbered parts: of the peers, 7z alone reads
// them.
RouteFixture Numbered(const Fixture& whole, const QString& name, int count)
{
    // Rounded up, so that no bytes are left for a part beyond `count`: 10 bytes in 4 parts give
    // (10 + 3) / 4 = 3, that is parts of 3, 3, 3 and 1.
    const qint64 size = whole.bytes.value(0).size();
    // The whole fixture goes along as the origin, because CheckWindowRun looks up exceptions by
    // the format that was split, not by the split set.
    RouteFixture rf{SplitInto(whole, name, (size + count - 1) / count), whole};
    rf.fixture.peers = {Peer::SevenZ};
    return rf;
}
} // namespace

QList<RouteFixture> WindowRouteFixtures(const QString& family, const QString& dir)
{
    QList<RouteFixture> out;
    if (family == "numbered") {
        const QList<Fixture> tars = MakeFixtures("tar", dir + "/tar");
        const QList<Fixture> compressed = MakeFixtures("compressed", dir + "/compressed");
        const QList<Fixture> sets = MakeFixtures("split", dir + "/split");
        if (tars.isEmpty() || compressed.isEmpty() || sets.isEmpty())
            return {};
        out << Numbered(Named(tars, "tar-ustar"), "split-tar", 4) << Numbered(Named(tars, "tar-gz"), "split-tgz", 3)
            << Numbered(Named(compressed, "gz-one"), "split-gz", 2)
            << Numbered(Named(compressed, "bz2-streams"), "split-bz2", 3);
        for (const char* name : {"split-zip", "split-7z"})
            out << RouteFixture{Named(sets, name), Named(sets, name)};
    } else if (family == "z01") {
        const QList<Fixture> sets = MakeFixtures("split", dir + "/split");
        for (const Fixture& f : sets)
            if (f.name == "split-z01")
                out << RouteFixture{f, f};
    } else {
        for (const Fixture& f : MakeFixtures(family, dir + "/" + family))
            out << RouteFixture{f, f};
    }
    // One fixture without bytes or spans empties the whole list, so a caller cannot sweep a part
    // of the family and take it for all of it.
    for (const RouteFixture& rf : out)
        if (rf.fixture.bytes.isEmpty() || rf.fixture.spans.isEmpty())
            return {};
    return out;
}

WindowRun RunWindowRoute(const Fixture& f, const QList<QByteArray>& parts, const QString& dir)
{
    WindowRun r;
    // Leftovers of an earlier run would count as files this run wrote, both in the tree and beside
    // it.
    RemoveTree(dir);
    QDir().mkpath(dir);
    for (int i = 0; i < parts.size(); ++i)
        if (!parts.at(i).isNull())
            TestFiles::Write(dir + "/" + f.parts.at(i), parts.at(i));
    const QString path = dir + "/" + f.parts.first();
    const QString out = dir + "/out";
    ScriptedQuestions::Reset();

    // What a listing of the copy shows, as the window's listing opens it.
    {
        // The listing is taken and closed before the command starts. If the copy does not open,
        // `listed` stays empty and CheckWindowRun asks for no entry by name.
        IUnarcPtr reader;
        if (CUnarcMan::instance().TryOpen(reader, path, nullptr, f.password, true) == 0 && reader) {
            for (const CTreeItemPtr& node : reader->m_ItemList)
                if (node && !node->m_Item->IsDir())
                    r.listed << Normal(RouteListedPath(node));
            reader->CloseArc();
        }
    }

    // The hook records the error instead of showing it. It holds a reference to the local `r`, so
    // the previous hook must be back in place before this function returns.
    const CErrorHandler::ShowErrorImplFn previous = CErrorHandler::GetInstance().SetShowErrorImplHook(
        [&r](const QString& title, const QString& text, bool, bool, const QString& details) {
            r.shown << title + "\n" + text + (details.isEmpty() ? QString() : "\n" + details);
            return 0;
        });
    {
        CRouteUser user(r);
        // Named variables, because argv keeps bare pointers into them that must stay valid through
        // ProcessArguments.
        const QByteArray a = path.toUtf8();
        const QByteArray o = out.toUtf8();
        std::vector<const char*> argv{"ZqManager", "x", "-f", a.constData(), o.constData()};
        // CRouteUser closes windows while the command may still be working; closing the last one
        // must not end the event loop by itself.
        QApplication::setQuitOnLastWindowClosed(false);
        CCmdProcessor processor;
        r.started = processor.ProcessArguments(int(argv.size()), argv.data());
        // Zero means the command is under way and needs the event loop; with any other code there
        // is nothing to wait for.
        if (r.started == 0) {
            // A run that hangs is ended after 120 seconds and marked, which CheckWindowRun reports
            // as I4. The timer dies with this block, so it cannot quit the loop of a later run.
            QTimer guard;
            guard.setSingleShot(true);
            QObject::connect(&guard, &QTimer::timeout, qApp, [&r] {
                r.ended = false;
                QCoreApplication::quit();
            });
            guard.start(120000);
            qApp->exec();
        }
        r.exitCode = processor.GetThrExitCode();
        // A command that did not start may leave the thread's code at 0; its start code then
        // stands for the status. A cancelled start keeps 0.
        if (r.exitCode == 0 && r.started != 0 && r.started != Rc::kCancelled)
            r.exitCode = r.started;
    }
    CErrorHandler::GetInstance().SetShowErrorImplHook(previous);

    const QMap<QString, QByteArray> tree = ZipTestKit::Tree(out);
    for (auto it = tree.begin(); it != tree.end(); ++it) {
        const QFileInfo info(out + "/" + it.key());
        // The canonical path is empty when a link leads to nothing that exists; the link's own
        // target is judged instead.
        const QString leadsTo = info.canonicalFilePath().isEmpty() ? QDir::cleanPath(info.symLinkTarget())
                                                                   : info.canonicalFilePath();
        // The slash after the folder matters: without it a link to "out2" would pass as one inside
        // "out".
        if (info.isSymLink() && !leadsTo.startsWith(QFileInfo(out).canonicalFilePath() + "/"))
            r.outside << it.key() + " -> " + info.symLinkTarget();
        else if (it.value() != "<dir>")
            r.tree.insert(it.key(), it.value());
    }
    // Beside the destination only the parts written above may lie here; hidden and system entries
    // are looked at too.
    for (const QString& name : QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        if (name != "out" && !f.parts.contains(name))
            r.outside << name;
    return r;
}

// A null `p` means the undamaged copy, which has stricter rules and returns early. Otherwise each
// rule adds its own violation, and a departure the exception table allows is counted in
// `exceptions` under "<fixture> <kind> <rule>" instead.
QList<RouteViolation> CheckWindowRun(const RouteFixture& rf, const Position* p, const QList<QByteArray>& parts,
                                     const WindowRun& r, PeerOracle& peers, const QString& peerDir,
                                     QMap<QString, int>& exceptions)
{
    const Fixture& f = rf.fixture;
    QList<RouteViolation> v;
    // Entries stored unreadable are left out of `readable`, so they never count as lost; they are
    // expected to make the run fail and be told of.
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
    const QString told = r.Told();
    const bool failed = r.exitCode != 0;

    if (!r.ended)
        v << RouteViolation{"I4", "the run did not end"};
    if (!r.outside.isEmpty())
        v << RouteViolation{"I4", "written beside the destination: " + r.outside.join(", ")};
    if (!r.otherDialogs.isEmpty())
        v << RouteViolation{"Dialogs", "asked what -f should not ask: " + r.otherDialogs.join(", ")};
    if (!p) {
        // Nothing may be lost, and both a failing status and a told message must appear exactly
        // when the fixture holds an unreadable entry.
        if (!lost.isEmpty() || failed != unreadable || (!told.isEmpty()) != unreadable)
            v << RouteViolation{"undamaged", QString("lost %1; status %2; told [%3]")
                                                 .arg(RouteNames(f, lost))
                                                 .arg(r.exitCode)
                                                 .arg(told)};
        return v;
    }

    PeerResult peer;
    bool peerRan = false;
    // The peer is started when a rule first needs it and at most once per check; later rules reuse
    // its result.
    auto askPeer = [&]() -> const PeerResult& {
        if (!peerRan) {
            peer = peers.Run(f, parts, peerDir);
            peerRan = true;
        }
        return peer;
    };
    const Fixture& origin = rf.origin;
    // Several places: the entries a place of a kind no check sees reaches,
    // and those whose own data a flip changed.
    QList<int> unseenEntries;
    QList<int> ownData;
    for (const DamagePlace& place : p->places) {
        if (IsExcepted(origin, place.kind, "I1"))
            unseenEntries += place.touched;
        if (!place.cut && place.kind == "data")
            ownData += place.touched;
    }
    bool unseen = false;
    // I1: status 0 and nothing told, with entries lost.
    if (!failed && told.isEmpty() && (!lost.isEmpty() || unreadable)) {
        // With several places, each must be excepted, or every lost entry must lie in reach of an
        // unseen place. If an excepted place touches entry 1 and another place entry 2, losing 1
        // alone is excused, losing both is not.
        bool excepted = p->places.isEmpty() ? IsExcepted(origin, p->kind, "I1") : true;
        for (const DamagePlace& place : p->places)
            excepted = excepted && IsExcepted(origin, place.kind, "I1");
        bool lostUnseen = !p->places.isEmpty();
        for (int i : lost)
            lostUnseen = lostUnseen && unseenEntries.contains(i);
        excepted = excepted || lostUnseen;
        // An exception holds only while the peer is silent too: one that exits with an error shows
        // that the damage can be noticed. Without a peer, or with the loss already explained, none
        // is asked.
        const bool peerSilent = f.peers.isEmpty() || lostUnseen || askPeer().exitCode == 0;
        if (excepted && peerSilent) {
            ++exceptions[QString("%1 %2 I1").arg(f.name, p->kind)];
            unseen = true;
        } else {
            v << RouteViolation{"I1", "status 0 and nothing told, but lost " + RouteNames(f, lost)
                                          + QString("; the peer exits %1").arg(askPeer().exitCode)};
        }
    }
    if (!failed && !told.isEmpty())
        v << RouteViolation{"I1", "status 0 after telling of a failure: " + told};
    // I3: a failure names its file, and every listed entry not written whole.
    if (failed && told.isEmpty())
        v << RouteViolation{"I3", QString("status %1 and nothing told").arg(r.exitCode)};
    // Where the format keeps no check of what the damage changed, the
    // entries it reached need not be named, as in the engine's sweep.
    if (!unseen && !r.listed.isEmpty()) {
        const QList<int> reached = UnnamedExcused(origin, f, *p, p->kind);
        QList<int> unnamed;
        bool excused = false;
        for (int i : lost) {
            const QString path = Normal(f.sources.at(i).path);
            if (!r.listed.contains(path) || unseenEntries.contains(i) || told.toLower().contains(path))
                continue;
            if (reached.contains(i))
                excused = true;
            else
                unnamed << i;
        }
        if (!unnamed.isEmpty())
            v << RouteViolation{"I3", "listed, not written whole, not named: " + RouteNames(f, unnamed)};
        else if (excused)
            ++exceptions[QString("%1 %2 I3").arg(f.name, p->kind)];
    }
    // An archive that does not open is named in the box that says why.
    if (r.started != 0 && !told.contains(f.parts.first()))
        v << RouteViolation{"I3", "the archive that did not open is not named: " + told};
    // I2: as the engine sweep holds it.
    QList<int> untouched;
    for (int i : readable)
        if (!p->touched.contains(i))
            untouched << i;
    // A flip in an entry's own data spoils that entry for every reader, so if nothing else is lost
    // there is nothing to compare with the peer.
    bool ownDataOnly = p->places.isEmpty() && !p->cut && p->shift == 0 && p->kind == "data";
    for (int i : lost)
        ownDataOnly = ownDataOnly && p->touched.contains(i);
    // For several places the single-flip answer is replaced: each lost entry must have had its own
    // data flipped. Entries reached by a cut do not qualify.
    if (!p->places.isEmpty()) {
        ownDataOnly = true;
        for (int i : lost)
            ownDataOnly = ownDataOnly && ownData.contains(i);
    }
    if (!ownDataOnly && !lost.isEmpty() && !f.peers.isEmpty()) {
        QList<int> excused;
        bool placesExcused = false;
        for (const DamagePlace& place : p->places)
            if (IsExcepted(origin, place.kind, "I2")) {
                excused += place.touched;
                placesExcused = true;
            }
        // What the peer saved counts against the run only for readable entries outside the reach
        // of an excepted place.
        QList<int> peerKept;
        for (int i : askPeer().intact)
            if (readable.contains(i) && !excused.contains(i))
                peerKept << i;
        QList<int> keptByPeerOnly;
        for (int i : lost)
            if (peerKept.contains(i) && !ownData.contains(i))
                keptByPeerOnly << i;
        // The run must keep as many as the smaller of the two counts. With 5 readable entries, 2
        // of them touched, and a peer that keeps 4, the bar is min(3, 4) = 3: keeping 2 is a
        // violation, whatever the exceptions say of the position's kind. Keeping 3 passes on to
        // the comparison entry by entry, where an exception can still excuse the loss.
        if (intact.size() < std::min<int>(untouched.size(), peerKept.size()))
            v << RouteViolation{"I2", QString("kept %1 of %2 untouched (lost %3); the peer keeps %4")
                                          .arg(intact.size())
                                          .arg(untouched.size())
                                          .arg(RouteNames(f, lost))
                                          .arg(peerKept.size())};
        else if (!keptByPeerOnly.isEmpty() && (IsExcepted(origin, p->kind, "I2") || placesExcused))
            ++exceptions[QString("%1 %2 I2").arg(f.name, p->kind)];
        else if (!keptByPeerOnly.isEmpty())
            v << RouteViolation{"I2", "lost what the peer keeps whole: " + RouteNames(f, keptByPeerOnly)};
    }
    return v;
}
} // namespace DamageSweep
