#pragma once

#include <cstddef>

// A large block of zeroed memory, for the refined grid and the page image. On Linux it is mapped
// anonymously and offered transparent huge pages: touching 50 MB then takes a few dozen page
// faults instead of some twelve thousand, a large share of a batch run on a virtual machine.
// Pages are only backed where they are touched. Elsewhere it is calloc'd.
class ZeroedPages {
public:
    // Throws std::bad_alloc when the memory cannot be had. No block for 0 bytes (data() is null).
    explicit ZeroedPages(std::size_t bytes);
    ~ZeroedPages();
    ZeroedPages(ZeroedPages &&other) noexcept;
    ZeroedPages &operator=(ZeroedPages &&other) noexcept;
    ZeroedPages(const ZeroedPages &) = delete;
    ZeroedPages &operator=(const ZeroedPages &) = delete;

    void *data() const { return m_data; }
    std::size_t size() const { return m_size; }

private:
    void release() noexcept;

    void *m_data = nullptr;
    std::size_t m_size = 0;
};
