// The back and forward history, driven by scripts of pushes, moves and
// deletions on real folders.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "browsing/LocationStack.h"
#include "support/TestFiles.h"

namespace
{
// One row of the table. The expected paths are relative to the temporary folder, so they read like
// the steps that produced them.
struct Script
{
    const char* what;
    // Steps: "A" push A, "A!" push A forced, "<" back, ">" forward,
    // "-A" delete A from disk, "x" cancelMove.
    std::vector<const char*> steps;
    const char* emitted;  // targets announced, joined by ","
    const char* entries;  // the history afterwards
    // This is already the target when a move is announced, not only once a push confirms it.
    const char* current;  // its current entry
    const char* pending;  // the move still awaited ("" none)
};

TEST(LocationStack, ScriptedEdgeCases)
{
    // After a move, other locations are ignored until its target is pushed, hence pairs such as
    // "<", "B". In the first script the history steps from C to B and then to A, each confirmed by
    // a push; D then cuts B and C, which leaves A,D.
    const Script scripts[] = {
        {"back twice then a new location cuts the forward entries", {"A", "B", "C", "<", "B", "<", "A", "D"}, "B,A",
         "A,D", "D", ""},
        {"the current location again changes nothing", {"A", "B", "B"}, "", "A,B", "B", ""},
        {"a deleted entry is dropped when a move passes it", {"A", "B", "C", "-B", "<"}, "A", "A,C", "A", "A"},
        {"no move at the first entry", {"A", "<"}, "", "A", "A", ""},
        {"no move on an empty history", {"<", ">"}, "", "", "", ""},
        {"a pending move records nothing else", {"A", "B", "<", "C"}, "A", "A,B", "A", "A"},
        {"arriving ends the pending move", {"A", "B", "<", "C", "A", "C"}, "A", "A,C", "C", ""},
        {"forward after back", {"A", "B", "C", "<", "B", "<", "A", ">"}, "B,A,B", "A,B,C", "B", "B"},
        {"forward passes deleted entries", {"A", "B", "C", "<", "B", "<", "A", "-B", ">"}, "B,A,C", "A,C", "C", "C"},
        {"no move when every entry ahead is gone", {"A", "B", "<", "A", "-B", ">"}, "A", "A", "A", ""},
        {"a forced push records at once", {"A", "B", "<", "C!"}, "A", "A,C", "C", ""},
        {"cancelMove lets the next location in", {"A", "B", "<", "x", "C"}, "A", "A,C", "C", ""},
        {"a location inside an archive stays while its archive exists",
         {"Z.zip", "Z.zip/in", "B", "<", "Z.zip/in", "<"}, "Z.zip/in,Z.zip", "Z.zip,Z.zip/in,B", "Z.zip", "Z.zip"},
        {"a nested archive's folder stays too", {"A", "Z.zip/inner.zip/docs", "B", "<"}, "Z.zip/inner.zip/docs",
         "A,Z.zip/inner.zip/docs,B", "Z.zip/inner.zip/docs", "Z.zip/inner.zip/docs"},
        {"a location inside a deleted archive is dropped", {"A", "Z.zip/in", "B", "-Z.zip", "<"}, "A", "A,B", "A", "A"},
        {"a missing path under a folder is dropped", {"A", "A/gone", "B", "<"}, "A", "A,B", "A", "A"},
    };
    for (const Script& s : scripts) {
        SCOPED_TRACE(s.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // A move drops entries whose folder is not on disk, so these must exist. The script with
        // "A/gone" depends on that folder not being made.
        for (const char* name : {"A", "B", "C", "D"})
            ASSERT_TRUE(QDir(dir.path()).mkdir(name));
        // Two bytes are no readable archive, so "Z.zip/in" can be kept only because the file Z.zip
        // exists, not because its contents were looked up.
        TestFiles::Write(dir.filePath("Z.zip"), "PK");
        auto full = [&](QString name) { return dir.filePath(name); };
        auto shortName = [&](const QString& path) { return QDir(dir.path()).relativeFilePath(path); };

        CLocationStack history;
        QStringList emitted;
        // Without a receiver object the lambda runs directly inside the emitting call, so the
        // targets are collected in the order of the moves.
        QObject::connect(&history, &CLocationStack::movedToLocation,
                         [&](const QString& target) { emitted << shortName(target); });
        for (const char* step : s.steps) {
            const QString text = QString::fromLatin1(step);
            // Whole-text matches come first, then the "-" prefix, where a file such as Z.zip and a
            // folder need different removal calls, then the "!" suffix. What is left is a plain
            // push.
            if (text == "<")
                history.moveToPrevLocation();
            else if (text == ">")
                history.moveToNextLocation();
            else if (text == "x")
                history.cancelMove();
            else if (text.startsWith('-') && QFileInfo(full(text.mid(1))).isFile())
                ASSERT_TRUE(QFile::remove(full(text.mid(1))));
            else if (text.startsWith('-'))
                ASSERT_TRUE(QDir(full(text.mid(1))).removeRecursively());
            else if (text.endsWith('!'))
                history.pushLocation(full(text.chopped(1)), true);
            else
                history.pushLocation(full(text), false);
        }
        QStringList entries;
        for (const QString& entry : history.Entries())
            entries << shortName(entry);
        // An empty join gives a null QString, which compares equal to the one built from "".
        EXPECT_EQ(QString(s.emitted), emitted.join(','));
        EXPECT_EQ(QString(s.entries), entries.join(','));
        // An empty history has no current entry, so the index is checked against the size before
        // at() is called.
        const QString current =
            history.CurrentIndex() < history.Entries().size() ? shortName(history.Entries().at(history.CurrentIndex()))
                                                              : QString();
        EXPECT_EQ(QString(s.current), current);
        EXPECT_EQ(QString(s.pending), history.PendingTarget().isEmpty() ? QString() : shortName(history.PendingTarget()));
    }
}
} // namespace
