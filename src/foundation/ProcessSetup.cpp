#include "foundation/ProcessSetup.h"

#include <cstdint>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

bool PinLocalTimeZone()
{
    if (std::getenv("TZ"))
        return false;
    // The C library's own default, named explicitly; the leading colon
    // marks a zone file rather than a rule text.
    return ::setenv("TZ", ":/etc/localtime", 0) == 0;
}

void UseOneHeapArena()
{
    ::mallopt(M_ARENA_MAX, 1);
}

void GiveLargeBlocksBack()
{
    ::mallopt(M_MMAP_THRESHOLD, 256 << 10);
}

void ReserveHeapInLargePages()
{
    const int kReserve = 64 << 20;
    const std::uintptr_t before = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    // The next growth takes the reserve with it, and freeing the block
    // below does not give it back. Blocks of up to 32 MiB come from the heap
    // rather than from mappings of their own, which fault a page at a time:
    // the allocator moves its threshold there itself once such a block was
    // freed, but setting any of these fixes the threshold where it is.
    ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
    ::mallopt(M_TRIM_THRESHOLD, 2 * kReserve);
    ::mallopt(M_TOP_PAD, kReserve);
    // Larger than what the heap holds at start, so that it must grow.
    const int kGrowth = 4 << 20;
    void* const grow = ::malloc(kGrowth);
    const std::uintptr_t block = reinterpret_cast<std::uintptr_t>(grow);
    ::free(grow);
    // Later growth as usual (the allocator's default padding).
    ::mallopt(M_TOP_PAD, 128 << 10);
    const std::uintptr_t after = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    if (block == 0)
        return;
    const CLargePageRanges ranges = LargePageRanges(before, block, std::uintptr_t(kGrowth), after);
    if (ranges.adviseTo > ranges.adviseFrom)
        ::madvise(reinterpret_cast<void*>(ranges.adviseFrom), ranges.adviseTo - ranges.adviseFrom, MADV_HUGEPAGE);
    // Taking the block wrote the allocator's record of the free heap after
    // it, in a page of the reserve that then stood mapped as a small page;
    // a large page's range with one small page in it is given no large
    // page, and its 512 small pages fault one by one. The block is free
    // heap again (its record lies below the dropped range), so those pages
    // are dropped: where the kernel frees the emptied page table with them
    // (recent kernels do), the range comes back as one large page on its
    // next touch; elsewhere it stays in small pages, as it was.
    if (ranges.dropTo > ranges.dropFrom)
        ::madvise(reinterpret_cast<void*>(ranges.dropFrom), ranges.dropTo - ranges.dropFrom, MADV_DONTNEED);
}

CLargePageRanges LargePageRanges(std::uintptr_t before, std::uintptr_t block, std::uintptr_t blockSize,
                                 std::uintptr_t after)
{
    const std::uintptr_t kLargePage = 2u << 20;
    CLargePageRanges ranges;
    ranges.adviseFrom = (before + kLargePage - 1) & ~(kLargePage - 1);
    ranges.adviseTo = after & ~(kLargePage - 1);
    if (ranges.adviseTo <= ranges.adviseFrom) {
        ranges.adviseFrom = ranges.adviseTo = 0;
        return ranges;
    }
    // The freed block's own record (just below `block`) stays: the drop
    // starts at the first large page wholly above it.
    const std::uintptr_t above = (block + kLargePage - 1) & ~(kLargePage - 1);
    ranges.dropFrom = above > ranges.adviseFrom ? above : ranges.adviseFrom;
    const std::uintptr_t end = block + blockSize;
    // Only what the taking of the block can have touched: up to the large
    // page holding the record written at its end.
    const std::uintptr_t touchedTo = (end + kLargePage) & ~(kLargePage - 1);
    ranges.dropTo = touchedTo < ranges.adviseTo ? touchedTo : ranges.adviseTo;
    if (ranges.dropTo <= ranges.dropFrom)
        ranges.dropFrom = ranges.dropTo = 0;
    return ranges;
}
