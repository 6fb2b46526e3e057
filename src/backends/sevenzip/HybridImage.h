#pragma once
// An image that holds two trees over the same files: an ISO 9660 tree and a
// UDF tree. The ISO 9660 tree is the one read, as for every image; its
// records and names carry no check, while every UDF descriptor carries a
// CRC of its own. These tell whether an image holds a UDF tree at all, and
// which names of the ISO 9660 tree no sound tree gives, so that the reader
// can hold them against the UDF tree's.
//
// Contract: plain functions on the reader's thread; nothing thrown (a
// failed read of the device means no UDF tree). `device` is a readable
// random-access device over the image; its position is left wherever the
// reads end.
#include <QIODevice>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The volume recognition sequence after the image's system area names a
// UDF tree.
bool HoldsUdfTree(QIODevice& device);

// `path` (as the link gives it) holds what no name that a writer put in an
// ISO 9660 tree holds: a control character, or a byte that decodes as no
// text (a damaged byte in a name of plain ASCII is one). Such a name may
// still be sound (some writer's own code page): only a UDF tree that names
// no such file tells that it is damaged.
bool UnlikelyIsoPath(const QString& path);

// The key under which the two trees name the same file: the names folded
// to one case, without the ";1" version and the lone "." that an ISO 9660
// name ends with, and a name's bytes that decode as no text taken as
// Latin-1 (as a writer's code page that the UDF tree gives as text).
QString HybridPathKey(const QString& path);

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
