#pragma once
// The Rock Ridge entries of an iso image's primary tree, read whole. A
// record's system use area holds what fits beside its name; the rest goes
// to continuation areas (a "CE" entry names each), and a long name ("NM")
// or link text ("SL") runs on there. The plug-in reads the record alone:
// a name longer than the room beside it comes cut (three files whose names
// differ past that point come as one), and a link whose text was continued
// comes with none. A "ZF" entry marks a file whose data is stored
// compressed in blocks (zisofs), which the plug-in hands out as stored.
//
// Names are unique within a folder: records of one folder that give one
// name (the sections of a file, and an associated file, aside) are damage.
// The walk tells them apart: those that stand out of the folder's order of
// identifiers are the damaged ones (each, where the order tells none
// apart), and each of them takes the name the image's other naming gives
// its file (a Rock Ridge record's ISO 9660 identifier, the primary tree's
// name of a Joliet record's file), else its name with "~1"; so every file
// comes out, and the reader names each as damaged.
//
// This walks the tree as the plug-in lists it (the Joliet tree where there
// is a Joliet descriptor, else the primary one, with Rock Ridge names where
// its records hold them), depth first, each folder's
// records in their order, "." and ".." left out, the parts of a file kept
// in several extents as one item), so that the n-th item here is the
// plug-in's n-th.
//
// Contract: plain functions on the reader's thread; nothing thrown (a
// failed read of the device ends the walk: `whole` is then false).
// `device` is a readable random-access device over the image; its position
// is left wherever the reads end. Bounded: at most kMaxRockRidgeItems
// items, kMaxRockRidgeLevels levels, directories of at most 64 MiB and
// kMaxContinuations continuation areas (each at most a block) for each
// record are read.
#include "backends/sevenzip/ArchiveLink.h"

#include <QHash>
#include <QList>
#include <QIODevice>
#include <QString>
#include <QVector>

constexpr int kMaxRockRidgeItems = 1 << 20;
// The plug-in follows a tree this many levels deep and stops below (it
// reports that itself, and the reader takes its report): the walk stops
// there too, so that its items stay the plug-in's.
constexpr int kMaxRockRidgeLevels = 256;
constexpr int kMaxContinuations = 32;

struct CRockRidgeItem
{
    // The path ("/" between names) with every name read whole, as it is
    // to be listed.
    QString path;
    // The path as the records name it (before names that clash are told
    // apart).
    QString readPath;
    // Its record gives a name that another record of its folder gives
    // too: its name is damaged (see ResolveClashes), and `path` holds the
    // name it takes.
    bool clashed = false;
    bool isDir = false;
    // A name or link text of this item ran on into a continuation area.
    bool continued = false;
    // The link text read whole; empty for no symbolic link.
    QString linkText;
    // A zisofs file: the size its data decodes to, as the "ZF" entry says.
    bool zisofs = false;
    quint64 zisofsSize = 0;
    // A file whose "ZF" entry names a method of packing other than zisofs'.
    bool otherMethod = false;
};

struct CRockRidgeTree
{
    // Every record of the tree the plug-in lists was read.
    bool whole = false;
    // That tree is the primary one, with Rock Ridge entries.
    bool rockRidge = false;
    QVector<CRockRidgeItem> items;
};

CRockRidgeTree ReadRockRidgeTree(QIODevice& device);

// An ISO 9660 name without its ";" version (digits alone) and the lone "."
// that the format puts after a name without extension.
QString IsoNameWithoutVersion(QString name);

// What the plug-in's listing of the image in `link` takes from `tree`:
// for each of its items whose name or link ran on, or whose data is zisofs,
// the whole path, link text and decoded size. `matched` is false where the
// listing is not the tree's walk (another count, or a name that is not the
// start of the tree's): nothing is then taken.
QHash<std::uint32_t, z7::CItemOverride> RockRidgeOverrides(const CRockRidgeTree& tree, const z7::CArchiveLink& link,
                                                           bool& matched);

// For an image read by its UDF tree, whose writer may keep a symbolic link
// there as an empty file: each empty file of `link`'s listing that the
// Rock Ridge tree holds as a link at the same path takes that link's text.
// Where a link of that tree stands at no path of the listing (the trees
// name it apart), `unread` gets the listing's empty files that the Rock
// Ridge tree holds at no path: each may be a link whose text is not read.
QHash<std::uint32_t, z7::CItemOverride> RockRidgeLinks(const CRockRidgeTree& tree, const z7::CArchiveLink& link,
                                                       QList<std::uint32_t>& unread);
