#include "zqformat/ZqTakenInput.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace {

std::uintptr_t PageSize()
{
    static const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    return page;
}

} // namespace

void CZqTakenInput::Reset(const char* buffer)
{
    m_buffer = buffer;
    m_given = 0;
    // The page the buffer starts in may hold the allocator's bytes or the
    // owner's before it: pages go back from the first boundary inside.
    const std::uintptr_t page = PageSize();
    m_nextPage = (reinterpret_cast<std::uintptr_t>(buffer) + page - 1) & ~(page - 1);
}

void CZqTakenInput::Taken(qint64 taken)
{
    if (!m_buffer || taken - m_given < Step)
        return;
    // The page that holds the end of what was taken goes with a later step,
    // once it lies wholly inside.
    const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(m_buffer) + std::uintptr_t(taken)) & ~(PageSize() - 1);
    if (to > m_nextPage) {
        ::madvise(reinterpret_cast<void*>(m_nextPage), to - m_nextPage, MADV_DONTNEED);
        m_nextPage = to;
    }
    m_given = taken;
}
