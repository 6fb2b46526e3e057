// The operation animations: frames found by the animation's name, played,
// paused and stopped like a movie; a name without frames plays nothing.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "app/ZqResources.h"
#include "operations/BaseWorker.h"
#include "operations/FramePlayer.h"

// The loop indexes prefixes_tps with the values from 0 to WorkerTypeCount - 1, so a new operation
// type fails here until its entry leads to at least two frames.
TEST(FramePlayer, EveryOperationTypeHasFramesThatDraw)
{
    InitZqResources();
    for (int type = 0; type < WorkerTypeCount; ++type) {
        SCOPED_TRACE(type);
        const QStringList frames = CFramePlayer::FramesOf(QString::fromLatin1(prefixes_tps[type]));
        ASSERT_GE(frames.size(), 2);
        CFramePlayer player;
        player.setFileName(QString::fromLatin1(prefixes_tps[type]));
        player.setScaledSize(QSize(182, 65));
        EXPECT_EQ(player.frameCount(), frames.size());
        // start() has not been called: the name and the scaled size alone must yield a picture, in
        // exactly the size asked for.
        EXPECT_EQ(player.currentPixmap().size(), QSize(182, 65));
    }
}

TEST(FramePlayer, StartsPausesAndStopsLikeAMovie)
{
    InitZqResources();
    CFramePlayer player;
    player.setFileName(QString::fromLatin1(prefixes_tps[WT_EXTRACT]));
    QSignalSpy frames(&player, &CFramePlayer::frameChanged);
    EXPECT_EQ(player.state(), QMovie::NotRunning);
    player.start();
    EXPECT_EQ(player.state(), QMovie::Running);
    EXPECT_EQ(player.currentFrameNumber(), 0);
    // Three frame periods plus 50 ms of slack for a late timer; the check below asks for at least
    // three changes, not an exact number.
    QTest::qWait(CFramePlayer::kFrameMs * 3 + 50);
    EXPECT_GE(frames.count(), 3);

    player.setPaused(true);
    EXPECT_EQ(player.state(), QMovie::Paused);
    const int shown = player.currentFrameNumber();
    // Counted after the pause, so a single further change during the next three periods breaks the
    // equality.
    const int count = frames.count();
    QTest::qWait(CFramePlayer::kFrameMs * 3);
    EXPECT_EQ(frames.count(), count);
    // No event loop runs between resuming and reading the number, so a timer tick cannot hide a
    // jump made by setPaused itself.
    player.setPaused(false);
    EXPECT_EQ(player.currentFrameNumber(), shown); // goes on from where it stood
    EXPECT_EQ(player.state(), QMovie::Running);

    player.stop();
    EXPECT_EQ(player.state(), QMovie::NotRunning);
    EXPECT_EQ(player.currentFrameNumber(), 0);
}

TEST(FramePlayer, AnimationWithoutFramesPlaysNothing)
{
    CFramePlayer player;
    player.setFileName(QStringLiteral(":/no/such/animation.gif"));
    EXPECT_EQ(player.frameCount(), 0);
    player.start();
    EXPECT_EQ(player.state(), QMovie::NotRunning);
    EXPECT_TRUE(player.currentPixmap().isNull());
}
