#include "engine/ReaderFallback.h"

#include "foundation/ResultCodes.h"

bool CanSwitchToAlterReader(int code)
{
    const bool userOrTarget = code <= Rc::kCannotCreateArchive && code >= Rc::kCannotWriteFile;
    const bool fileOrDestination = code <= Rc::kEmptyFile && code >= Rc::kCannotCreateFile;
    return code != 0 && !userOrTarget && !fileOrDestination;
}
