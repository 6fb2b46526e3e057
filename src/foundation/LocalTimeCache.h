#pragma once
// Local-time dates for item listings.
//
// Building a local-time QDateTime asks the time-zone rules twice (one
// localtime and one mktime inside Qt), which is a large part of listing an
// archive. The items of one archive share few distinct times (files written
// together carry the same clock tick), so each thread keeps the dates it
// made last, by their instant.
//
// Contract: any thread; never blocks, never throws. The result equals
// QDateTime::fromMSecsSinceEpoch(msecs) in local time. The process's time
// zone is fixed at start-up, so a kept date never goes stale.
#include <QDateTime>

QDateTime LocalTimeFromMSecs(qint64 msecsSinceEpoch);

// The way back: the instant of a date, as QDateTime::toMSecsSinceEpoch
// gives it (for a local-time date that asks mktime each time). Each thread
// keeps the local-time dates it converted last with their instants, and
// answers from them only for a date equal to a kept one (QDateTime's own
// comparison, exact also for the repeated hour when clocks go back). Dates
// in other specs, and invalid ones, are converted directly.
qint64 LocalTimeToMSecs(const QDateTime& dateTime);
