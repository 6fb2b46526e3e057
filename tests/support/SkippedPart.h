// A case a test leaves out because this machine cannot make it (no tmpfs can
// be mounted, a peer tool refuses an option): said on the test's output and
// recorded in its results, where scripts/test-summary counts it apart, so a
// passing test never hides what it did not check.
// Called on the test's own thread, from a test body or a suite's set-up.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <iostream>

namespace TestSupport {

inline void SkipPart(const QString& what, const QString& why)
{
    std::cout << "[ LEFT OUT ] " << what.toStdString() << ": " << why.toStdString() << std::endl;
    ::testing::Test::RecordProperty("skipped part: " + what.toStdString(), why.toStdString());
}

} // namespace TestSupport
