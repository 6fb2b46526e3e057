#pragma once
// CZqTakenInput: gives the memory pages of an input buffer back to the system
// as a coder takes the buffer's bytes into a window of its own. Both LZMA
// encoders copy what they read and never read it again, so a buffer that
// holds a whole stream would otherwise sit in memory twice, beside the
// window, until the stream ends: then the match finder's tables are at their
// largest.
//
// Contract: the thread that reports what was taken owns the object; nothing
// else may read the given-back part of the buffer until it is written again
// (it then reads as zeros; a write gets fresh pages). Never fails: a page
// the system does not take back stays as it was.
#include <QtGlobal>

#include <cstdint>

class CZqTakenInput
{
public:
    // A new buffer (or the same one refilled): nothing of it given back yet.
    void Reset(const char* buffer);
    // The coder has taken the first `taken` bytes: the whole pages among
    // them go back once at least a step of them has gathered.
    void Taken(qint64 taken);
    // Bytes from the start counted as given back: the whole pages among
    // them went back.
    qint64 GivenBack() const { return m_given; }

    // Bytes gathered before a call gives pages back: few system calls, and
    // no more than that held twice.
    static constexpr qint64 Step = 256 << 10;

private:
    const char* m_buffer = nullptr;
    qint64 m_given = 0;
    std::uintptr_t m_nextPage = 0; // the first page not given back
};
