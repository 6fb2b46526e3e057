#pragma once
// Results of a walk: what StartSetCurrentItem and StartFSProjection of a
// walker or of the walker manager return. Besides these, any other negative
// code is the archive opener's error (ResultCodes.h).
//
// Contract: constants and one pure function; any thread; nothing throws.
#include "foundation/ResultCodes.h"

namespace Walk
{
// The walker now stands on the requested location.
constexpr int kDone = 0;
// Nothing changed: an empty path, a row out of range, a folder that cannot
// be entered, an in-archive path that does not resolve.
constexpr int kUnchanged = 1;
// An extraction was started (or found ready); the navigation ends later
// through SigProjectionFinished.
constexpr int kPending = 2;
// Not this walker's location: the next walker may take it.
constexpr int kNotMine = Rc::kFailed;
} // namespace Walk

// True for the codes that end the search for a walker: the archive was
// found but cannot be shown (-3, -6, -8, -9, -10, -13, -14, -20, -21), so
// asking another walker is pointless.
bool IsWalkerStopCode(int code);
