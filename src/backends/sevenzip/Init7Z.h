#pragma once
// Register7Z: start-up registration of the archive formats that the 7-Zip
// reader may open, in the order in which they are tried: 7z, zip, gzip,
// bzip2, tar, iso, udf, then (graphical program only) arj, deb (the
// plug-in's "Ar" format), lzh and split sets. The plug-in's other formats
// stay disabled: its Rar handler cannot decompress, and its PE and Compound
// handlers would claim ordinary .exe and .doc files. It also sets the
// character type the plug-in will work in (CPlugin::PrepareLocale), which
// must happen while only the main thread runs. It does not load the plug-in:
// the first 7-Zip reader that opens a file does, so runs that never try one
// of its formats (a Zq archive's listing) never pay for loading it.
//
// Init7Z: Register7Z, then loads the plug-in at once. Returns 0, or -1 when
// the plug-in cannot be loaded.
//
// Contract: call either on the main thread before the first 7-Zip reader is
// made; calling them again changes nothing.
void Register7Z();
int Init7Z();
