#include <gtest/gtest.h>

#include <QDateTime>
#include <QRandomGenerator>
#include <QVector>

#include <cstdlib>
#include <thread>

#include "foundation/LocalTimeCache.h"

namespace {

// A zone with daylight saving, so that dates on both sides of a change are
// compared; set before anything in this program asks for a local time.
const bool kZoneSet = ::setenv("TZ", "Europe/Berlin", 1) == 0;

// Instants a listing meets: clock ticks of one busy second, whole seconds
// over decades (DOS and Unix times), before 1970, and far ones.
QVector<qint64> SampleInstants()
{
    QVector<qint64> instants = {0, -1, 1, -1000, 999, 1797242774067, 1797242774071, 1797242774222,
                                -2208988800000, 253402300799000, 315532800000, 4102444800000};
    // An hour either side of the spring and autumn changes of 2026.
    for (qint64 change : {qint64(1774746000000), qint64(1792890000000)})
        for (qint64 step = -3600000; step <= 3600000; step += 900000)
            instants.append(change + step);
    QRandomGenerator random(20261214);
    for (int i = 0; i < 3000; ++i)
        instants.append(qint64(random.bounded(4000000000u)) * 1000 + random.bounded(1000));
    for (int i = 0; i < 1000; ++i)
        instants.append(1797242774000 + 4 * i);
    return instants;
}

void ExpectSameAsQt(const QVector<qint64>& instants)
{
    // Asked twice, in an order that makes instants sharing a cache slot
    // follow each other: a kept date must never answer for another instant.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < instants.size(); ++i) {
            const qint64 msecs = instants.at(round == 0 ? i : instants.size() - 1 - i);
            const QDateTime got = LocalTimeFromMSecs(msecs);
            const QDateTime want = QDateTime::fromMSecsSinceEpoch(msecs);
            ASSERT_EQ(got.timeSpec(), Qt::LocalTime) << msecs;
            ASSERT_EQ(got.toMSecsSinceEpoch(), msecs) << msecs;
            ASSERT_EQ(got.date(), want.date()) << msecs;
            ASSERT_EQ(got.time(), want.time()) << msecs;
        }
    }
}

} // namespace

TEST(LocalTimeCache, GivesTheDateQtGivesForEveryInstantAskedAgainOrInTurn)
{
    ASSERT_TRUE(kZoneSet);
    ExpectSameAsQt(SampleInstants());
}

TEST(LocalTimeCache, EachThreadGetsRightDatesOfItsOwn)
{
    const QVector<qint64> instants = SampleInstants();
    QVector<qint64> shifted;
    for (qint64 msecs : instants)
        shifted.append(msecs + 7);
    std::thread other([&shifted] { ExpectSameAsQt(shifted); });
    ExpectSameAsQt(instants);
    other.join();
}

TEST(LocalTimeCache, GivesBackTheInstantQtGivesForEveryDate)
{
    ASSERT_TRUE(kZoneSet);
    QVector<QDateTime> dates;
    for (qint64 msecs : SampleInstants())
        dates.append(QDateTime::fromMSecsSinceEpoch(msecs));
    // The autumn change of 2026 repeats 02:00-03:00: the same wall-clock
    // reading names two instants an hour apart.
    const qint64 autumn = 1792890000000;
    for (qint64 step = -3600000; step < 3600000; step += 600000)
        dates.append(QDateTime::fromMSecsSinceEpoch(autumn + step));
    // Dates built from a reading (the repeated and the skipped hour
    // included), and dates in other specs.
    for (int minute : {0, 30, 90, 150, 210})
    {
        const QTime at = QTime(1, 0).addSecs(minute * 60);
        dates.append(QDateTime(QDate(2026, 10, 25), at));
        dates.append(QDateTime(QDate(2026, 3, 29), at));
        dates.append(QDateTime(QDate(2026, 10, 25), at, Qt::UTC));
        dates.append(QDateTime(QDate(2026, 10, 25), at, Qt::OffsetFromUTC, 3600));
    }
    dates.append(QDateTime());
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < dates.size(); ++i) {
            const QDateTime& date = dates.at(round == 0 ? i : dates.size() - 1 - i);
            ASSERT_EQ(date.toMSecsSinceEpoch(), LocalTimeToMSecs(date)) << date.toString(Qt::ISODateWithMs).toStdString();
        }
    }
}

TEST(LocalTimeCache, ADateMadeFromAnInstantGivesThatInstantBackAndNoOtherDateDoes)
{
    ASSERT_TRUE(kZoneSet);
    // Around the autumn change of 2026 the readings of 02:00-03:00 come
    // twice: after a date of the first pass is made, a date built from the
    // same reading (which Qt places by its own choice) must still get Qt's
    // instant, and the made date its own.
    const qint64 autumn = 1792890000000;
    QVector<qint64> instants;
    for (qint64 step = -3600000; step < 3600000; step += 450000)
        instants.append(autumn + step);
    instants += SampleInstants();
    for (qint64 msecs : instants) {
        const QDateTime made = LocalTimeFromMSecs(msecs);
        const QDateTime built(made.date(), made.time());
        ASSERT_EQ(LocalTimeToMSecs(built), built.toMSecsSinceEpoch()) << msecs;
        ASSERT_EQ(LocalTimeToMSecs(made), msecs) << msecs;
        ASSERT_EQ(LocalTimeToMSecs(built), built.toMSecsSinceEpoch()) << msecs;
    }
}
