// Process settings of the console archiver: the local time zone is named
// once instead of being looked up again for every conversion.
#include <gtest/gtest.h>

#include <QDateTime>

#include <ctime>

#include "foundation/ProcessSetup.h"

namespace
{
QStringList LocalTexts()
{
    QStringList texts;
    for (qint64 secs : {0LL, 1711846800LL, 1729990800LL, 4102444800LL})
        texts << QDateTime::fromSecsSinceEpoch(secs).toString(Qt::ISODate);
    return texts;
}
} // namespace

TEST(ProcessSetup, PinningTheZoneKeepsLocalTimesAndLeavesASetZoneAlone)
{
    const bool had = qEnvironmentVariableIsSet("TZ");
    const QByteArray old = qgetenv("TZ");

    qunsetenv("TZ");
    tzset();
    const QStringList unpinned = LocalTexts();
    EXPECT_TRUE(PinLocalTimeZone());
    EXPECT_EQ(QByteArray(":/etc/localtime"), qgetenv("TZ"));
    EXPECT_EQ(unpinned, LocalTexts());

    qputenv("TZ", "Europe/Berlin");
    EXPECT_FALSE(PinLocalTimeZone());
    EXPECT_EQ(QByteArray("Europe/Berlin"), qgetenv("TZ"));

    if (had)
        qputenv("TZ", old);
    else
        qunsetenv("TZ");
    tzset();
}
