// The one rule for running a failed extraction again with the archive's
// alternative reader, which both programs' progress managers follow.
#include <gtest/gtest.h>

#include "engine/ReaderFallback.h"
#include "foundation/ResultCodes.h"

TEST(ReaderFallback, ReadingFailuresSwitchAndFailuresNoReaderCausesDoNot)
{
    // Failures that lie in how one reader reads the archive: every code the
    // graphical program's manager switched on, and codes a reader throws
    // for a file it takes for another format or version of its own.
    for (int code : {Rc::kFailed, Rc::kException, Rc::kDamaged, Rc::kMissingParts, Rc::kFileTooBig,
                     Rc::kNotZqVolume, Rc::kPasswordRequired, Rc::kCannotMoveFile, Rc::kRarNoDecryption})
        EXPECT_TRUE(CanSwitchToAlterReader(code)) << code;
    // A cancel, a password, the disk, the destination or the file itself:
    // another reader would end the same way.
    for (int code : {Rc::kOk, Rc::kCancelled, Rc::kWrongPassword, Rc::kNoFreeSpace, Rc::kAccessDenied,
                     Rc::kCannotCreateArchive, Rc::kVersionUnsupported, Rc::kCannotReadFile, Rc::kCannotWriteFile,
                     Rc::kEmptyFile, Rc::kLooksLikeHtml, Rc::kCannotCreateFolder, Rc::kCannotCreateFile})
        EXPECT_FALSE(CanSwitchToAlterReader(code)) << code;
}
