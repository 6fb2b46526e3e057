#pragma once
// Process-wide settings of both programs, made once at the start of main
// before any other thread exists.
//
// Contract: main thread, before the application object and any thread are
// created; nothing throws, nothing blocks.

#include <cstdint>

// Without TZ, the C library checks the system zone file again on every local
// time conversion (a file status call each time, several per archive item).
// Naming the same file in TZ lets it read the file once; the zone in use does
// not change. A TZ that is set is left as it is. True when TZ was set here.
bool PinLocalTimeZone();

// Lets every thread allocate from the one main heap. The open manager lists
// an archive on its own thread, and a thread's separate heap grows a page at
// a time: one system call per page of a large listing, and memory that the
// main thread cannot reuse.
void UseOneHeapArena();

// Gives the heap its first growth at once, advised for large pages. Each
// heap page touched for the first time costs a page fault, and a run over
// tens of thousands of items touches tens of megabytes of fresh heap: one
// fault per 4 KiB, which on some virtual machines costs more than the work
// done in the page. In the reserve a fault brings 2 MiB. Reserve the kernel
// does not give in large pages, or that is never touched, costs nothing.
// After UseOneHeapArena.
void ReserveHeapInLargePages();

// The address ranges ReserveHeapInLargePages works on, from the end of the
// heap `before` it grew, the `block` of `blockSize` bytes it took (and
// freed) to grow it, and the end of the heap `after`: the large pages
// inside the reserve (advised for large pages), and of them those that
// taking the block may have touched while wholly above the block's own
// record (dropped, so that each can come as one large page). Empty ranges
// are 0 to 0.
struct CLargePageRanges
{
    std::uintptr_t adviseFrom = 0;
    std::uintptr_t adviseTo = 0;
    std::uintptr_t dropFrom = 0;
    std::uintptr_t dropTo = 0;
};
CLargePageRanges LargePageRanges(std::uintptr_t before, std::uintptr_t block, std::uintptr_t blockSize,
                                 std::uintptr_t after);

// Large blocks (256 KiB and up) get mappings of their own for the whole run,
// so that each goes back to the system when it is freed. The allocator
// otherwise moves that bound up to the largest block freed so far, and the
// coders' buffers that come and go while an archive is written (the
// catalog's tries beside the data stream) then stay in the heap, resident,
// until the run ends. After UseOneHeapArena; not with ReserveHeapInLargePages.
void GiveLargeBlocksBack();
