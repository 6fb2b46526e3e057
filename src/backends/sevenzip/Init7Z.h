#pragma once
// Init7Z: start-up registration of the archive formats that the 7-Zip reader
// may open, in the order in which they are tried: 7z, zip, gzip, bzip2, tar,
// iso, udf, then (graphical program only) arj, deb (the plug-in's "Ar"
// format), lzh and split sets. The plug-in's other formats stay disabled: its
// Rar handler cannot decompress, and its PE and Compound handlers would claim
// ordinary .exe and .doc files.
//
// Contract: call on the main thread before the first 7-Zip reader is made;
// calling it again changes nothing. Loads the plug-in. Returns 0, or -1 when
// the plug-in cannot be loaded (the 7-Zip reader then refuses to be made).
int Init7Z();
