#pragma once
// Fixtures of the tests that make one entry of six fail at each position:
// the six sources (f1 ... f6, each its own bytes that do not shrink) and
// archives of them whose k-th entry fails in a given way, made the same for
// the console, the window's workers and the Test dialog.
//
// Contract: test code on any thread; the archive makers run zip and 7z and
// return false when the archive could not be made as asked.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace OneFailingEntry
{
constexpr int kEntries = 6;

// "f<i>", 1-based.
QString Name(int i);
// Every entry's name, f1 ... f6.
QStringList Names();
// The content of source i: a few hundred bytes, different for each.
QByteArray Content(int i);
// Writes the six sources into `folder`.
void WriteSources(const QString& folder);

// A stored ZIP of the six contents at `path`, the k-th named `kthName`
// (k 0: every entry by its own name); with `damageKth` a byte of the k-th
// entry's data flipped, which its CRC then finds.
bool StoredZip(const QString& path, int k, const QString& kthName, bool damageKth);
// A stored 7z of the sources in `folder` (one stream an entry) at `path`,
// a byte of the k-th entry's data flipped.
bool SevenZipWithKthDamaged(const QString& folder, const QString& path, int k);
// A ZipCrypto archive of the sources in `folder` at `path`, every entry
// under `right` but the k-th, under another password that `right` fails
// the check of (made again until it does: a wrong password passes the
// one-byte check one time in 256).
bool ZipCryptoWithKthPasswordOther(const QString& folder, const QString& path, int k, const QByteArray& right);
} // namespace OneFailingEntry
