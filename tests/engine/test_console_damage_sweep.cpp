// The damage sweep: small archives of known files in every format and form
// the program reads (tar ustar, GNU long names, pax with and without a
// global header, tar.gz; ZIP stored, deflated, with data descriptors, Zip64,
// ZipCrypto, WinZip AES, plain and encrypted mixed; 7z non-solid, solid, with
// encrypted headers, with an empty file and an empty folder; ISO 9660 plain,
// Rock Ridge, Joliet, with a UDF tree too, a folder two levels down, and an
// image of a UDF tree alone; Zq
// stored, LZMA, encrypted, in two volumes; RAR 4 and 5, plain and with one
// encrypted entry; gzip alone and in two members, bzip2 in three blocks and
// in two streams, tar.bz2; and in the window's test program, which alone
// reads them, test_damage_sweep.cpp: a deb, arj, lzh and split sets),
// damaged one way at a time: every byte of every header, name and directory
// structure flipped, a stride through the data, a cut at every header and
// inside each entry, and (for the families in kSuiteShiftFamilies; every
// family in the fuller sweep) runs of 1, 5 and 512 bytes put in and taken
// out at the file's start, at every header and inside each entry's data, as
// a transfer that rewrites line ends does; each bit of a structure byte on
// its own (a name's letter turned into its neighbours), each header block
// or sector overwritten with zeros, and random walks of 2-4 places at once
// from a fixed seed (DamageSweepKit's BitFlips, ZeroedBlocks, Walk). Each damaged copy is opened
// and listed (as the window opens it), tested (the engine's test of an
// archive) and extracted (as zq x does), in this process, and the written
// tree is held against the sources:
//   I1 no silent failure: a run that reports nothing wrote every entry whole;
//   I2 damage costs only what it frames: every entry whose own bytes are
//      untouched is written whole, unless the best installed peer, run on
//      the same copy, keeps no more of them either (a structure that frames
//      several entries: a solid block, a 7z header, a Zq block, a tar size);
//      and no entry is lost that the peer writes whole;
//   I3 an entry that the listing shows and that is not written whole is
//      named by its name;
//   I4 no crash, sanitizer report or hang (the process ends or the worker's
//      ceiling strikes) and nothing written beside the destination;
// and the test, the listing and the extraction agree: the test fails
// exactly when the extraction reports a failure, and entry by entry the
// entries that opening names damaged (the listing's notice) are named by
// the extraction, opening names every entry the extraction names for a
// damaged header or structure (an entry whose damage shows only when its
// data is decoded, a data or CRC error, a Zq block that fails its check, it
// need not know), and the test names the entries the extraction names.
// This costs no run of its own. A few crafted cases that a
// single byte cannot make run beside them (DamageSweepKit's Crafted).
//
// Where a format has no check that could see the damage, the position class
// is an exception (kExceptions, with what the peer does there); an
// exception to I1 is taken only where the peer, too, ends without a word.
// Zq has no other reader: its I2 is not checked (a damaged block costs the
// entries of that block, as the format checks whole blocks). A class that
// still fails stands in kOpen: its failures are counted and the family's
// test is skipped with the class named, as long as nothing outside those
// rows fails. Set a row's `open` to false once its mend is in.
//
// Budget: each family is a suite of its own (its own ctest entry, so they
// run side by side). In the suite a family flips at most kSuiteCapPerKind
// positions of each kind of bytes, spread over them, and every
// kSuiteDataStride-th data byte: 8,300 damaged copies, about 6 CPU-minutes
// for the six families under the sanitizers (measured here with other work
// on the machine; at most 10), the longest entry (Tar) about 3 minutes. The
// compressed files, the deb, arj, lzh and split families, the two images
// with a UDF tree and the 7z with empty items add about 1.75 CPU-minutes (the
// images, 580 kB of which every copy is written, 25 seconds of it; the split
// family's set of .z01 parts, 75 kB, about 15). The runs put in and taken
// out (the ZIP family alone, one of each length, kind and place: 256
// copies) add about 14% to the ZIP family's CPU time (many of them ask the
// peers), at most about 5% to the sweep's; in the tar and compressed
// families four of them per fixture. The kinds of one bit, of zeroed blocks
// and the walks take four, two and one copy per fixture (see
// bench/results/2026-12-17-damage-sweep-kinds.md for what they cost).
// scripts/damage-sweep runs every position (ZQ_DAMAGE_SWEEP=full) in the
// optimised build and writes the counts to a results file;
// ZQ_DAMAGE_SWEEP_ONLY=<fixture>@<offset> (or @cut<offset>, @ins<n>/<offset>,
// @del<n>/<offset>; @<part>:<offset> in a later part of a set) runs one damaged copy and tells what each
// reading made of it. ZQ_DAMAGE_SWEEP_KINDS=<wildcard> runs only the
// positions of the kinds it matches ('*bytes*': the runs put in and taken
// out), and no crafted case. ZQ_DAMAGE_SWEEP_MULTI=<seed>:<count> runs, in place of
// the positions and crafted cases, <count> copies of each fixture damaged at
// two or three places at once (DamageSweepKit's Multiple), drawn by a
// generator of that seed: a random walk outside the suite. What the places
// that no check can see cost (their kinds' I1 exceptions), and the entries
// whose own data a flip changed, are no failure of such a copy.
#include <gtest/gtest.h>

#include "engine/DamageSweepFamily.h"
#include "support/IsolatedSettingsAtStart.h"

namespace
{
using DamageSweep::DamageSweepFamily;

TEST_P(DamageSweepFamily, EveryDamagedCopyKeepsTheInvariants)
{
    Sweep(QString::fromUtf8(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Tar, DamageSweepFamily, ::testing::Values("tar"));
INSTANTIATE_TEST_SUITE_P(Zip, DamageSweepFamily, ::testing::Values("zip"));
INSTANTIATE_TEST_SUITE_P(SevenZip, DamageSweepFamily, ::testing::Values("7z"));
INSTANTIATE_TEST_SUITE_P(Iso, DamageSweepFamily, ::testing::Values("iso"));
INSTANTIATE_TEST_SUITE_P(Zq, DamageSweepFamily, ::testing::Values("zq"));
INSTANTIATE_TEST_SUITE_P(Rar, DamageSweepFamily, ::testing::Values("rar"));
INSTANTIATE_TEST_SUITE_P(Compressed, DamageSweepFamily, ::testing::Values("compressed"));
} // namespace
