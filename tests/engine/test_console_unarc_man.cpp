// The console build of the open manager and the reader base: the same probe
// and questions under a core application, with the plain emitter.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "engine/UnarcMan.h"
#include "operations/ProgressEmiter.h"
#include "support/FakeUnarc.h"
#include "support/ScriptedQuestions.h"

// Registers two fake readers with the CUnarcMan singleton, lets TryOpen pick the one that accepts
// the file, and extracts through it on a worker. Prototypes and the scripted password must both be
// in place before TryOpen, which asks for the password while opening.
TEST(ConsoleUnarcMan, OpensWithAPasswordAndExtracts)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    {
        QFile f(tmp.path() + "/a.zq");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    QSharedPointer<CFakeArchive> other(new CFakeArchive), mine(new CFakeArchive);
    // This reader refuses, so TryOpen can return 0 only by going on to the second one.
    other->openResult = -1;
    mine->password = "pw";
    CFakeEntry entry;
    entry.path = "dir/f.txt";
    entry.data = "content";
    mine->entries = {entry};
    ASSERT_TRUE(CUnarcMan::instance().SetPrototypes({MakeFakeReader(other), MakeFakeReader(mine)}));

    ScriptedQuestions::Reset();
    ScriptedQuestions::PushPassword("pw");
    IUnarcPtr reader;
    ASSERT_EQ(CUnarcMan::instance().TryOpen(reader, tmp.path() + "/a.zq", nullptr, QString(), false), 0);
    EXPECT_EQ(ScriptedQuestions::Asked().size(), 1);
    // Opening must not attach the delayed emitter here.
    EXPECT_FALSE(qobject_cast<QObject*>(reader->m_Emiter.data())->inherits("CDelayedProgressEmiter"));

    EXPECT_EQ(RunOnWorker(reader->m_Emiter, [&]() { return reader->ExtractAll(tmp.path() + "/out"); }), 0);
    QFile out(tmp.path() + "/out/dir/f.txt");
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll(), QByteArray("content"));
    // The singleton outlives this test, so its fakes are taken out again.
    CUnarcMan::instance().SetPrototypes({});
}
