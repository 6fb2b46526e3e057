#pragma once
// The times of ZIP entries. The DOS date and time of an entry keep even
// seconds only (and local time); the extended-timestamp extra field (0x5455,
// "UT") keeps the modification time to the second as seconds since 1970,
// and the other readers of ZIP archives prefer it. So the writer adds it to
// every entry, in the local header and in the central directory alike (a
// flags byte with bit 0, then the time as a signed 32-bit little-endian
// number), and the reader takes it where an entry has one.
//
// Contract: plain functions over an open libzip handle, on the thread that
// uses the handle; they never throw.
#include <QtGlobal>

#include <zip.h>

// Gives entry `index` the extended timestamp `seconds` (since 1970). A time
// the field cannot hold (before 1901 or after 2038) is left to the DOS
// fields alone, which is success. False when libzip refuses the field.
bool ZipSetExtendedTime(zip_t* zip, zip_uint64_t index, qint64 seconds);

// The modification time of entry `index` in seconds since 1970: that of its
// extended timestamp in the central directory when it has one, else that of
// its DOS fields (read as local time). False when it has neither.
bool ZipEntryTime(zip_t* zip, zip_uint64_t index, qint64& seconds);
