#pragma once

#include <QtGlobal>

// How many bytes deflate data can decode to, for weighing an entry's declared
// size against what its stored bytes can hold. Any thread; no state.
namespace DeflateBound
{
// One byte of a deflate stream makes at most about this many (a longest
// match in a few bits).
constexpr qint64 kMostPerByte = 1032;

// The most bytes `packed` bytes of one deflate stream decode to.
constexpr qint64 MostInflated(qint64 packed)
{
    return packed * kMostPerByte + kMostPerByte;
}
} // namespace DeflateBound
