#pragma once
// CRC-32 (the zlib polynomial) of a whole file.
//
// Contract: any thread; blocks while it reads the file in 1 MiB pieces, so
// files of any size take constant memory. ComputeFileCrc32 returns
// 0xFFFFFFFF when the file cannot be opened; a failed read ends the sum like
// the end of the file. ComputeFileCrc32AndSize gives the sum and the count
// of the bytes read, and false when the file cannot be opened or a read
// fails.
#include <QString>

quint32 ComputeFileCrc32(const QString& path);
bool ComputeFileCrc32AndSize(const QString& path, quint32& crc, qint64& size);
