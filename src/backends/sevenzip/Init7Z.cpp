/*
 * Feeds a fixed list of format names to the codec registry, shorter in a console build.
 */
#include "backends/sevenzip/Init7Z.h"

#include "backends/sevenzip/Codecs.h"
#include "backends/sevenzip/Plugin.h"

void Register7Z()
{
    static const char* const kFormats[] = {
        "7z", "zip", "gzip", "bzip2", "tar", "Iso", "Udf",
#ifndef ZQ_CONSOLE
        "Arj", "Ar", "Lzh", "Split",
#endif
    };
    for (const char* name : kFormats)
        z7::CCodecs::RegisterArc(QString::fromLatin1(name));
    z7::CPlugin::PrepareLocale();
}

int Init7Z()
{
    // Comes first, so that the locale is prepared before the plug-in loads.
    Register7Z();
    return z7::CPlugin::Instance().IsLoaded() ? 0 : -1;
}
