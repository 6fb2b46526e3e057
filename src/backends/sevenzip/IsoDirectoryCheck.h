#pragma once
// Our own look at the directory area of an iso image that the plug-in
// opened. The plug-in lists the folders it can follow and drops the rest
// without a word: an image whose directory records are damaged lists as
// empty, or with whole folders missing, and opens as if sound. This follows
// the same records from each volume descriptor (the primary one and every
// supplementary one, whose tree the plug-in may list instead) and tells
// whether every directory on the way starts as every directory must: with
// its own "." record naming its own extent.
//
// Contract: plain function on the reader's thread; nothing thrown (a failed
// read of the device is damage). `device` is a readable random-access
// device over the image; its position is left wherever the reads end.
// Bounded: at most kMaxIsoDirectories directories and each directory no
// larger than the image are read.
#include <QIODevice>

constexpr int kMaxIsoDirectories = 1 << 16;

// True when every directory reachable from the volume descriptors starts
// with its "." record (or when the device holds no iso volume descriptor at
// all, which is no image this check is about); false when one does not, or
// its records cannot be read.
bool IsoDirectoriesLookSound(QIODevice& device);
