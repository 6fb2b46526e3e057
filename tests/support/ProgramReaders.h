#pragma once
// The readers that the programs try, installed in the open manager for tests
// and screens that open real archives: the 7-Zip plug-in is started first,
// since its reader holds objects of the plug-in. Clear them again while the
// application still exists.
//
// Contract: main thread, with no open running in the manager; never throws.
#include "backends/ReaderPrototypes.h"
#include "backends/sevenzip/Init7Z.h"
#include "engine/UnarcMan.h"

namespace ProgramReaders
{
// True when the plug-in started and the manager took the readers.
inline bool Install()
{
    return Init7Z() == 0 && CUnarcMan::instance().SetPrototypes(ReaderPrototypes());
}

inline void Clear()
{
    CUnarcMan::instance().SetPrototypes({});
}
} // namespace ProgramReaders
