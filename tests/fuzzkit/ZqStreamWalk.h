#pragma once
// Reads the decoded stream of a Zq block reader from a pointer on, as the
// catalog and content readers do (small and large reads in turn), until it
// fails, reaches its end or has served kMaxZqStream bytes. A read that is
// neither whole nor a failure breaks the reader's contract: FuzzKit::Fail.
//
// Contract: the calling thread of the fuzz target; codes thrown by the
// storage pass through.
#include <QtGlobal>

class CZqBlockRdr;
struct CZqBasicPointer;

namespace FuzzKit
{
constexpr qint64 kMaxZqStream = qint64(8) << 20;
void WalkZqStream(CZqBlockRdr& reader, const CZqBasicPointer& from);
}
