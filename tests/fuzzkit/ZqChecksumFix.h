#pragma once
// Rewrites the Adler-32 checksum of every block of a plain one-volume Zq
// archive (the whole file in memory) to match its payload, so that a fuzzer's
// change inside a block reaches the decoders behind the checksum instead of
// ending at it. Stops at the first block that does not parse or fit; leaves
// an encrypted archive (its blocks are sealed) and anything unrecognised as
// it is. Returns true when a byte changed.
//
// Contract: pure byte work on the calling thread; never throws.
#include <QByteArray>

namespace FuzzKit
{
bool FixZqChecksums(QByteArray& archive);
}
