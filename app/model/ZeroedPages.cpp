/*
 * Allocates, moves and frees one zeroed block, by anonymous mmap on Linux and calloc elsewhere;
 * release uses the matching call to free it.
 */
#include "model/ZeroedPages.h"

#include <cstdlib>
#include <new>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#endif

ZeroedPages::ZeroedPages(std::size_t bytes)
    : m_size(bytes)
{
    // For zero bytes m_data stays null, which release treats as nothing to free.
    if (bytes == 0)
        return;
#ifdef __linux__
    // Anonymous mappings come zero-filled, so no clearing is needed.
    void *block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        throw std::bad_alloc();
    // Only advice: where the system has no huge pages the block stays in small ones.
    madvise(block, bytes, MADV_HUGEPAGE);
    m_data = block;
#else
    m_data = std::calloc(bytes, 1);
    if (!m_data)
        throw std::bad_alloc();
#endif
}

ZeroedPages::~ZeroedPages()
{
    release();
}

ZeroedPages::ZeroedPages(ZeroedPages &&other) noexcept
    : m_data(std::exchange(other.m_data, nullptr))
    , m_size(std::exchange(other.m_size, 0))
{
}

ZeroedPages &ZeroedPages::operator=(ZeroedPages &&other) noexcept
{
    if (this != &other) {
        // The old block is freed before taking over the other's, and the other is left empty so
        // that its destructor frees nothing.
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

void ZeroedPages::release() noexcept
{
    if (!m_data)
        return;
#ifdef __linux__
    // munmap needs the mapped length, which is why m_size is kept.
    munmap(m_data, m_size);
#else
    std::free(m_data);
#endif
    m_data = nullptr;
}
