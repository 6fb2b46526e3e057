/*
 * Empties a preview record for reuse and registers it, with its item pointer type, for queued
 * signals.
 */
#include "preview/PreviewInfo.h"

#include "browsing/BaseWalker.h"

void PreviewInfo::clear()
{
    type = PREVIEW_UNDEFINED;
    targetPath.clear();
    archivePath.clear();
    item.clear();
    listIndex = -1;
    walker.clear();
    textFragment.clear();
    failure.clear();
}

void RegisterPreviewInfoMetaType()
{
    qRegisterMetaType<PreviewInfo>("PreviewInfo");
    RegisterItemDescrMetaType();
}
