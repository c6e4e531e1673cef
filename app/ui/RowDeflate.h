#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <vector>

// A zlib stream of rows of bytes, all of one length, made for page images: most of a page is
// flat colour, where a row repeats the row above or a pixel repeats the one before it. Only
// those two repeats are looked for (no hash chains), and the one deflate block uses the fixed
// codes, so that a 300-dpi A4 sheet takes about half the time of zlib's fastest level for a file
// a quarter larger. Any inflater reads it.
class RowDeflate {
public:
    // Rows of `rowBytes` bytes; a pixel is `pixelBytes` of them.
    RowDeflate(std::size_t rowBytes, std::size_t pixelBytes);

    // Room for the next row, filled by the caller before addRow().
    unsigned char *nextRow() { return m_rows.data() + m_rowBytes; }
    void addRow();
    // The whole stream: header, the block of every row added, checksum.
    QByteArray finish();

private:
    void put(std::uint32_t bits, int count);
    void putLiteral(int byte);
    // A repeat of `length` bytes from `distance` back, in pieces deflate can say.
    void putRepeat(std::size_t length, int distance);

    std::size_t m_rowBytes;
    std::size_t m_pixelBytes;
    std::vector<unsigned char> m_rows; // the row above, then the next row
    bool m_hasRowAbove = false;
    std::uint32_t m_adler = 1;
    std::uint32_t m_rowAdler = 1; // of the row above alone
    QByteArray m_out;
    std::uint64_t m_bits = 0;
    int m_bitCount = 0;
};
