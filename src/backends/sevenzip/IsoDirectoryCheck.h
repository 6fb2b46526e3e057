#pragma once
// Our own look at the directory area of an iso image that the plug-in
// opened. The plug-in lists the folders it can follow and drops the rest
// without a word: an image whose directory records are damaged lists as
// empty, or with whole folders missing, and opens as if sound. This follows
// the same records from each volume descriptor (the primary one and every
// supplementary one, whose tree the plug-in may list instead) and tells
// whether every directory on the way is sound: it starts with its own "."
// record naming its own extent and its ".." record; each record is whole in
// its sector, of an even length, and holds its name and nothing but a sound
// system use area (a damaged length makes a record swallow the next one or
// start inside it); no record lacks a name (the plug-in would list it
// under its folder's own name); and no file record stands for a folder (a
// folder whose flag is lost reads as a file that starts with a "." record
// of its own).
// The root record in each descriptor must itself say folder: one that lost
// that flag leaves the plug-in an image without a single entry. A folder
// record that leads back up the tree is a loop; the path table, kept apart
// from the records, gives that folder (and a root whose extent or size is
// damaged) the extent that mends it.
// The plug-in opens no image where a field kept in both byte orders holds
// two values, or where a field the format fixes holds another: each is
// mended where the image tells the right value. A record's extent and size
// take the copy the tree confirms (a folder's: where its "." record names
// it; a file's: the one that keeps its data inside the image, else the
// first, the file named); an extended attribute length where no such
// record leads the extent is 0; the name length of a "." or ".." record is
// 1, a folder record's that of the name the path table gives it; bytes
// where no record fits in a sector are padding, zeros. In a volume
// descriptor: the unused and reserved bytes are zeros, a date of other
// than digits is "not specified", the root's name length is 1, and the
// volume size, block size and path table size take the copy that the
// image's length, the sizes a block can have and the path table's own
// records confirm; a descriptor lost whole (zeros) before the set's
// terminator ends the set.
//
// Contract: plain function on the reader's thread; nothing thrown (a failed
// read of the device is damage). `device` is a readable random-access
// device over the image; its position is left wherever the reads end.
// Bounded: at most kMaxIsoDirectories directories and each directory no
// larger than the image are read.
#include <QIODevice>
#include <QList>
#include <QPair>
#include <QStringList>

constexpr int kMaxIsoDirectories = 1 << 16;

struct CIsoDirectoryCheck
{
    // Every tree is sound (or there is no iso volume descriptor at all).
    bool sound = true;
    // Where the escape sequences of each Joliet descriptor whose tree is
    // damaged lie, when the primary tree is sound: with them blanked, the
    // plug-in reads the sound primary tree in place of the damaged one
    // (which it would either list in part or not open at all). Where the
    // sound primary tree carries Rock Ridge entries, every Joliet
    // descriptor's: a Joliet tree keeps no links or modes, and the plug-in
    // would read it in place of the primary one.
    QList<qint64> jolietEscapes;
    // Each descriptor's root record that lost its folder flag while the
    // tree below it is sound: where its flags byte lies, and that byte with
    // the flag put back, with which the plug-in reads the tree. The image
    // stays damaged.
    QList<QPair<qint64, char>> rootFlagMends;
    // Directory records (and root records) whose extent and size are
    // damaged, where the path table, which is kept apart from them, gives
    // the folder's own: where the 16 bytes of extent and size lie, and the
    // bytes that lead to the folder. Besides: a record's damaged length
    // byte and the one that fits; the part of a system use area from a
    // damaged entry on, blanked so that the record is read by what comes
    // before it (its plain name where the damaged part held its name); a
    // length byte in a sector's padding, put back to zero; the fields
    // mended as above. The image stays damaged.
    QList<QPair<qint64, QByteArray>> recordMends;
    // The paths ("/" between names, as the tree that held them names them)
    // of folders whose record leads back to a folder on its own way down
    // or to one read already: a self-linked directory.
    QStringList loopedFolders;
    // The folders that the path table gives no folder of their own (the
    // first of them named above too): read as empty files, left out. Kept
    // up to a bound on the length of all their paths together.
    QStringList cutFolders;
    // The paths of folders holding a record of no name, which the plug-in
    // lists as a file under the folder's own path.
    QStringList namelessFolders;
    // The paths of files, in the tree the plug-in lists, whose own record is
    // damaged and mended in `recordMends` (its extent or size to the copy
    // that the tree confirms, else to the little-endian one; its extended
    // attribute length; its name length): the file still read. Besides, the
    // paths of folders whose records after a zero length byte in one of
    // their sectors are lost: a zero length ends a sector's records, and
    // what follows it there is padding.
    QStringList damagedFiles;
};

CIsoDirectoryCheck CheckIsoDirectories(QIODevice& device);

// Whether the tree whose root directory lies at `rootExtent` (`rootSize`
// bytes, in blocks of `blockSize`) uses the system use sharing protocol, as
// Rock Ridge does: the root's own "." record's system use area opens with
// the protocol's indicator ("SP", length 7, version 1, check bytes BE EF).
bool UsesSystemUseSharing(QIODevice& device, int blockSize, quint32 rootExtent, quint32 rootSize);

// The logical block size the volume descriptor `vd` (a whole sector)
// declares where it is one an image can have (512, 1024 or 2048 bytes); 0
// where it declares any other.
int DeclaredBlockSize(const QByteArray& vd);

// Whether the volume descriptor `vd` (a whole sector) is a Joliet one, whose
// tree the plug-in lists in place of the primary one: a supplementary
// descriptor whose escape sequences name UCS-2 at level 1, 2 or 3 ("%/@",
// "%/C", "%/E"); other sequences (UCS-4, UTF-8) make no Joliet tree.
bool IsJolietDescriptor(const QByteArray& vd);
