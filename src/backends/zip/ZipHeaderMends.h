#pragma once
// What both ZIP readers read in place of damaged header bytes, so that an
// entry whose own data is sound is read as it was written:
// - ZipDirectoryMends: a directory header whose signature alone is
//   damaged;
// - ZipEndRecordMend: an end record (or Zip64 locator or end record) that
//   puts the directory on another disk of an archive whose every entry
//   lies in this one file, where it says (its disk numbers are damaged);
// - ZipConfirmedRecordMend: an entry whose central record and local header
//   disagree (flags, method, time, CRC, sizes) while one of the two, and
//   only that one, is confirmed by the entry's data (its CRC and sizes
//   over the bytes up to the next header): the other copy is read as the
//   confirmed one says; and a record whose name holds a NUL byte (which no
//   name does) is read with the name its local header gives.
// A patch is a pair of an offset in the file and the bytes read there in
// place of the file's own (the same number of them).
//
// Contract: plain functions on the reader's thread over a readable
// random-access device (or the window over it); nothing thrown. The cost
// is one read of each header given and, only where the two copies of an
// entry disagree, one read (and inflation) of that entry's data, bounded
// by the next header: linear in the file.
#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QHash>
#include <QPair>
#include <QSet>

#include <functional>

class CZipCentralDir;
class CZipWindowReader;

using CZipPatch = QPair<qint64, QByteArray>;

// The disk numbers of the end record, the Zip64 locator and the Zip64 end
// record set to those of one file. Empty where they already are, where the
// directory is not whole, or where some record starts its entry on another
// disk or finds no local header at its offset.
QList<CZipPatch> ZipEndRecordMend(QIODevice& file, const CZipCentralDir& dir);

// The last part of a set whose earlier parts were found beside it (their
// sizes in `earlier`), whose end record's disk numbers are not
// `earlier`.size() while its directory lies whole in this file, every
// record puts its entry on one of the parts, each entry it puts on the
// last part has its local header there, and the entry that starts last
// fits on the parts before the directory: those numbers, set to the last
// part. Empty otherwise.
QList<CZipPatch> ZipSetEndRecordMend(QIODevice& file, const CZipCentralDir& dir, const QList<qint64>& earlier);

// The last part of a set read by itself, where an earlier part is missing
// or cut short: its end record's disk numbers set to 0 (one file), the
// records of entries on this part to disk 0, and those of entries on other
// parts led to their own records, where no local header lies, so that no
// other entry's data is ever read under their names. Those entries go
// to `elsewhere` (record index, its disk), this part's number to `last`.
// An end record found by its place, its signature alone damaged, gets its
// signature back. Empty where the directory is not whole in this file,
// uses Zip64 fields, or no entry lies on this part.
QList<CZipPatch> ZipLastPartAlone(QIODevice& file, const CZipCentralDir& dir, QHash<int, int>& elsewhere, int& last);

// The last part of a set some of whose earlier parts are missing (the
// parts for which `missing` says so), read with the others joined: the
// records of the entries that lie wholly or in part on a missing part led
// to their own records on this part, where no local header lies, so that
// nothing else is read under their names. Those entries go to `elsewhere`
// (record index, the first missing part they lie on), this part's number
// to `last`, and the offsets of the local headers of those that start on
// a part at hand to `headersAtHand` (by part): they are to be hidden, as
// a reader finds no entry there that the directory lists; an end record
// found by its place, its signature alone damaged, gets its signature
// back. Empty where no entry lies on a missing part, the directory is not whole in this file,
// or it uses Zip64 fields. Where `file` holds a directory joined from the
// parts it runs over, `placeOf` gives the (part, offset) of an offset in
// `file`; the patches stay in `file`'s offsets.
QList<CZipPatch> ZipSetWithoutParts(QIODevice& file, const CZipCentralDir& dir,
                                   const std::function<bool(int)>& missing, QHash<int, int>& elsewhere, int& last,
                                   QHash<int, QList<qint64>>& headersAtHand,
                                   const std::function<QPair<int, qint64>(qint64)>& placeOf = nullptr);

// What the directory needs to be read as it was written: the signatures
// and comment lengths of its headers where they alone are damaged
// (CZipCentralDir::Load reads such a header), the end record's directory offset where the directory
// lies where its size leads back from its end, ZipEndRecordMend, and the
// local-header offset of a header that shares another's local header
// (whose name that header does not give): two records never share one.
// Its own is a local header that no record points at, lying right after
// some entry's data (and descriptor): the one that gives its name, or,
// where one such header and one such record are left, that header where
// the two copies agree or the entry's data confirms one of them.
QList<CZipPatch> ZipDirectoryMends(QIODevice& file, const CZipCentralDir& dir);

// The entries of an archive without a directory (one cut before it), found
// by a walk of local headers from the start of the file: each from its
// header to the end of its data (its sizes, also those of its Zip64 field;
// where a descriptor follows the data, the deflated stream's end, or the
// first descriptor whose packed size leads to it) and its descriptor. An
// entry that cannot be told where it ends, or whose sizes lead to no
// header while its data does not confirm them, runs to the next local
// header that reads whole; so does the walk from a place that holds none.
// The walk ends where no further header reads.
struct CZipRecovered
{
    // The file's bytes up to here are kept; `tail` follows them: the
    // descriptor the last entry lost to the cut (where it did), then a
    // directory of the entries found and its end record.
    qint64 end = 0;
    QByteArray tail;
    int count = 0;
    // The entries (in the directory's order) whose CRC is only the one of
    // their data as read: no stored copy confirms them.
    QList<int> unconfirmed;
    // Local headers whose sizes misled the walk while the data confirms
    // what the directory made says: their CRC and sizes put right, so
    // that a reader that checks the two copies reads the entry; `mended`,
    // those entries, damaged all the same.
    QList<CZipPatch> patches;
    QList<int> mended;
};
// `password` (UTF-8 bytes; may be empty) reads an entry under the
// traditional cipher that the cut left without its descriptor, where its
// check byte fits. `survivors`, where given, is a damaged directory read
// as far as it goes: a record it still holds of an entry (at its offset,
// of its name) is that entry's second copy, and where the entry's data
// confirms the record against its local header (ZipConfirmedRecordMend),
// the local header is read as the record says (an entry of `mended`).
CZipRecovered ZipRecoverDirectory(QIODevice& file, const QByteArray& password = QByteArray(),
                                  const CZipCentralDir* survivors = nullptr);

// The packed size that the Zip64 field of the local header at `at` gives;
// 0xFFFFFFFF where it has none that holds one.
quint64 ZipLocalZip64PackedSize(CZipWindowReader& reader, qint64 at);

// The patches for the entry whose local header `local` (its 30 bytes) lies
// at `at` and whose central record `record` (within [record, end)) lies at
// `recordAt` in the file; the next local header or the directory starts
// at `nextHeader`. Empty where the two copies agree, or where neither or
// both are confirmed (an encrypted entry's data cannot be checked without
// its password). With `password` (UTF-8 bytes), an entry under the
// traditional cipher is confirmed by its data decrypted (or, where that
// data is damaged, its time or CRC by the check byte), and a WinZip-AES
// entry whose copies disagree on its unpacked size is read as the copy its
// data, opened, confirms. Where each copy is damaged in a field of its
// own, the mix of the two that the data confirms is read. A copy whose
// sizes defer to a Zip64 block it does not hold gives no sizes: the other
// copy is read where the data confirms it.
// A record that gives no data (both sizes zero) is confirmed by no data at
// all: where the local header gives data that checks with its fields, the
// record is read as the local header says.
// Where the record's name holds a NUL byte while the local header gives
// one of the same length that holds none, and the data checks with the
// record's CRC, the record's name is read as the local header's.
// Where a WinZip-AES record's extra field ends, after blocks that chain,
// in a rest of the AES block's length that holds none, and the local
// header's AES block opens the data with `password` to the sizes both
// copies give and its authentication code, that block is read there.
// `disagree` (where given) tells whether the two copies, both read, say
// otherwise in some field, or the local one's sizes cannot be read: a reader that checks one against the other
// refuses the entry where no patch mends it.
QList<CZipPatch> ZipConfirmedRecordMend(CZipWindowReader& reader, qint64 at, const QByteArray& local,
                                        const char* record, const char* end, qint64 recordAt, qint64 nextHeader,
                                        const QByteArray& password = QByteArray(), bool* disagree = nullptr);

// What a reader does with an entry whose central record and local header
// disagree where nothing mends them: the ZIP reader reads it by its
// record, the plug-in refuses it unread.
enum class CZipDisagreement { ReadByRecord, Refused };

// The patches that read record `i` of `dir` as its entry's local header
// `local` (its 30 bytes at `at`; the next local header or the directory at
// `nextHeader`) and data say, for both readers: ZipConfirmedRecordMend
// where the data confirms one copy; else the local header's CRC and sizes
// (ZipLocal::CrcAndSizesMend) where its packed size differs and fits the
// data, or where only the CRC or unpacked size differ and the data, of a
// method not decoded here and not encrypted, is checked against its CRC
// as it is read while that header is the entry's own (ZipCopies::SameName);
// with `disagreement` Refused, wherever CrcAndSizesMend gives them, so
// that the data is judged by its own check rather than refused unread.
// With `oneFile` (an archive of one file), also the disk number of a
// record that puts its entry on another disk while its own local header
// lies at its offset. `unmended` (where given) tells whether the two
// copies disagree and nothing mends them.
QList<CZipPatch> ZipRecordMend(CZipWindowReader& reader, const CZipCentralDir& dir, int i, qint64 at,
                               const QByteArray& local, qint64 nextHeader, bool oneFile,
                               CZipDisagreement disagreement, const QByteArray& password = QByteArray(),
                               bool* unmended = nullptr);

// The patches for every record of `dir` (its entries' local headers in
// `file`, an archive of one file) that ZipRecordMend mends; the records in
// `skip` (by index) are not read. The records mended go to `mended`.
QList<CZipPatch> ZipRecordMends(QIODevice& file, const CZipCentralDir& dir, const QSet<int>& skip, QSet<int>& mended,
                                const QByteArray& password = QByteArray());
