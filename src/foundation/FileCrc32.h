#pragma once
// CRC-32 (the zlib polynomial) of a whole file.
//
// Contract: any thread; blocks while it reads the file in 1 MiB pieces, so
// files of any size take constant memory. Returns 0xFFFFFFFF when the file
// cannot be opened; a failed read ends the sum like the end of the file.
#include <QString>

quint32 ComputeFileCrc32(const QString& path);
