#include "foundation/LocalTimeCache.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>

namespace {

// Direct-mapped: a slot holds the last date whose instant hashed to it.
// A large archive's files carry a thousand or more distinct times, met
// again and again in catalog order: the table holds a few thousand, on the
// heap of the threads that convert (a thread's static storage is made for
// every thread).
struct CLocalTimeSlots
{
    static constexpr int kBits = 12;
    static constexpr int kCount = 1 << kBits;

    static int SlotOf(qint64 msecs)
    {
        // Fibonacci hashing spreads instants a clock tick apart over the slots.
        const std::uint64_t mixed = std::uint64_t(msecs) * 0x9E3779B97F4A7C15ull;
        return int(mixed >> (64 - kBits));
    }

    CLocalTimeSlots() { keys.fill(std::numeric_limits<qint64>::min()); }

    std::array<qint64, kCount> keys;
    std::array<QDateTime, kCount> dates;
};

// Direct-mapped by the date's wall-clock reading: a slot holds the last
// local-time date whose reading hashed to it, with its instant.
struct CInstantSlots
{
    static constexpr int kBits = CLocalTimeSlots::kBits;
    static constexpr int kCount = 1 << kBits;

    std::array<QDateTime, kCount> dates;
    std::array<qint64, kCount> instants{};
};

CInstantSlots& ThreadInstantSlots()
{
    thread_local std::unique_ptr<CInstantSlots> kept;
    if (!kept)
        kept.reset(new CInstantSlots);
    return *kept;
}

// The wall-clock reading needs no time-zone work; two dates that read the
// same may still be different instants (the repeated hour), which the
// comparison with the kept date tells apart.
int InstantSlotOf(const QDateTime& dateTime)
{
    const qint64 reading = dateTime.date().toJulianDay() * 86400000 + dateTime.time().msecsSinceStartOfDay();
    return CLocalTimeSlots::SlotOf(reading);
}

} // namespace

QDateTime LocalTimeFromMSecs(qint64 msecsSinceEpoch)
{
    thread_local std::unique_ptr<CLocalTimeSlots> kept;
    if (!kept)
        kept.reset(new CLocalTimeSlots);
    CLocalTimeSlots& cache = *kept;
    const int slot = CLocalTimeSlots::SlotOf(msecsSinceEpoch);
    if (cache.keys[slot] != msecsSinceEpoch || !cache.dates[slot].isValid()) {
        cache.dates[slot] = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch);
        cache.keys[slot] = msecsSinceEpoch;
        // The date's instant is known here: a file's time is made into a
        // date when it is listed and asked back when it is stored and when
        // its reading is checked, each of which would otherwise ask mktime.
        CInstantSlots& instants = ThreadInstantSlots();
        const int back = InstantSlotOf(cache.dates[slot]);
        instants.dates[back] = cache.dates[slot];
        instants.instants[back] = msecsSinceEpoch;
    }
    return cache.dates[slot];
}

qint64 LocalTimeToMSecs(const QDateTime& dateTime)
{
    if (dateTime.timeSpec() != Qt::LocalTime || !dateTime.isValid())
        return dateTime.toMSecsSinceEpoch();
    CInstantSlots& cache = ThreadInstantSlots();
    const int slot = InstantSlotOf(dateTime);
    QDateTime& date = cache.dates[slot];
    if (date.isValid() && date == dateTime)
        return cache.instants[slot];
    const qint64 instant = dateTime.toMSecsSinceEpoch();
    date = dateTime;
    cache.instants[slot] = instant;
    return instant;
}
