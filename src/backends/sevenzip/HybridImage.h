#pragma once
// An image that holds two trees over the same files: an ISO 9660 tree and a
// UDF tree. The ISO 9660 tree's records and names carry no check, while
// every UDF descriptor carries a CRC of its own. These tell whether an
// image holds a UDF tree at all, whether that tree is whole, and whether
// the two trees give the same files, so that the reader can take the
// checked tree wherever they differ.
//
// Contract: plain functions on the reader's thread; nothing thrown (a
// failed read of the device means no UDF tree). `device` is a readable
// random-access device over the image; its position is left wherever the
// reads end.
#include "backends/sevenzip/ArchiveLink.h"

#include <QIODevice>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The volume recognition sequence after the image's system area names a
// UDF tree.
bool HoldsUdfTree(QIODevice& device);

// Whether the two trees of an image, each opened by its own reader, give
// the same files: the same paths (an ISO 9660 name without its ";1"
// version and a lone trailing "."), the same folders, the same sizes; a
// UDF name may be the start of the ISO 9660 tree's name (a writer that
// keeps UDF names shorter cuts them). The boot images that only the ISO
// 9660 tree lists are left aside. Where they differ otherwise, one tree is
// damaged, or its writer kept short names in the ISO 9660 tree; only the
// UDF tree's names are checked. Reads the items each reader listed; each
// folder once, at most 256 cut names in one.
bool SameFilesInBothTrees(const z7::CArchiveLink& iso, const z7::CArchiveLink& udf);

// Where the UDF tree of the image holds a descriptor that fails its own
// check (the tag's checksum, or the CRC over the descriptor that the tag
// gives): its byte offset in the image; -1 where every descriptor read
// passes, or where the tree cannot be followed (no anchor, a partition or
// block size it does not use). It reads the anchor, the volume descriptor
// sequence, the file set descriptor and, folder by folder from the root,
// each folder's file entry and the identifiers that name its files and
// folders: each folder once, at most kMaxUdfDescriptors descriptors.
constexpr int kMaxUdfDescriptors = 1 << 20;
qint64 DamagedUdfDescriptor(QIODevice& device);

// Where the UDF volume's closing anchor is missing from the place the
// volume's size puts it, in an image that the volume no longer fills to its
// end: the byte offset of that place; -1 otherwise. A UDF volume is whole
// sectors and names itself by an anchor at sector 256 and one at its last
// sector or 256 before it (N the volume's size in sectors: the ISO 9660
// volume's size where the image holds that tree, else the image's whole
// sectors). Bytes put into the image move that anchor off its sector and
// the image's end off a sector's boundary; bytes taken out leave the image
// shorter than its volume; whole sectors put in leave the moved anchor on a
// sector other than the one its tag names. So the image is damaged where
// the anchor at 256 passes its check, neither closing place holds a sound
// anchor on the sector it names, and the image ends off a sector's boundary
// or before the volume does, or an anchor that names another sector stands
// at a closing place of the volume or of the image. An image whose writer
// put one anchor only, or that whole sectors follow (padding after the
// volume), is left alone. Reads the anchors' places of the volume and of
// the image, and the recognition sequence's descriptors.
qint64 MisplacedUdfAnchor(QIODevice& device);

// Folders of the UDF tree whose identifier leads back to a folder on its
// own way down or to one read already (a self-linked directory), which the
// plug-in refuses the whole image for: their paths ("/" between names), and
// for each the identifier as the plug-in is to read it (where it lies, and
// its bytes with a sound tag): naming the smallest file of the tree, not a
// folder, so that it is listed by its path and nothing is read below it;
// deleted where the tree holds no file. The same walk as
// DamagedUdfDescriptor; at most kMaxUdfLoops folders.
constexpr int kMaxUdfLoops = 256;
struct CUdfLoops
{
    QStringList folders;
    QList<QPair<qint64, QByteArray>> mends;
};
CUdfLoops FindUdfLoops(QIODevice& device);
