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
    const std::uintptr_t kLargePage = 2u << 20;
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
    void* const grow = ::malloc(4 << 20);
    ::free(grow);
    // Later growth as usual (the allocator's default padding).
    ::mallopt(M_TOP_PAD, 128 << 10);
    const std::uintptr_t after = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    const std::uintptr_t from = (before + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t to = after & ~(kLargePage - 1);
    if (grow && to > from)
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}
