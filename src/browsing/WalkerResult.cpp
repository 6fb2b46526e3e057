#include "browsing/WalkerResult.h"

bool IsWalkerStopCode(int code)
{
    switch (code) {
    case Rc::kDamaged:
    case Rc::kWrongPassword:
    case Rc::kNoFreeSpace:
    case Rc::kCancelled:
    case Rc::kVersionUnsupported:
    case Rc::kMissingParts:
    case Rc::kPasswordRequired:
    case Rc::kEmptyFile:
    case Rc::kLooksLikeHtml:
        return true;
    default:
        return false;
    }
}
