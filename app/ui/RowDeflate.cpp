#include "ui/RowDeflate.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Deflate says a repeat in 3 to 258 bytes, from at most 32 KiB back.
constexpr std::size_t ShortestRepeat = 3;
constexpr std::size_t LongestRepeat = 258;
constexpr std::size_t Window = 32768;
// Shorter repeats are written as literals: with the fixed codes they would save little.
constexpr std::size_t WorthwhileRepeat = 4;

// A code of the fixed Huffman codes, bits reversed as deflate writes them.
struct Code {
    std::uint16_t bits = 0;
    std::uint8_t count = 0;
};

std::uint16_t reversed(unsigned code, int count)
{
    unsigned result = 0;
    for (int k = 0; k < count; ++k, code >>= 1)
        result = (result << 1) | (code & 1);
    return std::uint16_t(result);
}

// The fixed literal/length codes (symbols 0–287) and the first length and extra bits of each
// length symbol (257–285) and distance symbol (0–29).
struct FixedCodes {
    std::array<Code, 288> symbol {};
    static constexpr std::array<int, 29> LengthBase { 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31,
        35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258 };
    static constexpr std::array<int, 29> LengthExtra { 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3,
        3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0 };
    static constexpr std::array<int, 30> DistanceBase { 1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129,
        193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577 };
    static constexpr std::array<int, 30> DistanceExtra { 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7,
        8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13 };

    FixedCodes()
    {
        for (unsigned s = 0; s < symbol.size(); ++s) {
            if (s < 144)
                symbol[s] = { reversed(0x30 + s, 8), 8 };
            else if (s < 256)
                symbol[s] = { reversed(0x190 + s - 144, 9), 9 };
            else if (s < 280)
                symbol[s] = { reversed(s - 256, 7), 7 };
            else
                symbol[s] = { reversed(0xC0 + s - 280, 8), 8 };
        }
    }
};

const FixedCodes &fixedCodes()
{
    static const FixedCodes codes;
    return codes;
}

// How many bytes from `a` on equal those from `b` on, at most `most`.
std::size_t sameBytes(const unsigned char *a, const unsigned char *b, std::size_t most)
{
    std::size_t n = 0;
    for (; n + 8 <= most; n += 8) {
        std::uint64_t x;
        std::uint64_t y;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        if (const std::uint64_t differ = x ^ y; differ != 0)
            return n + std::size_t(__builtin_ctzll(differ) >> 3);
    }
    while (n < most && a[n] == b[n])
        ++n;
    return n;
}

} // namespace

RowDeflate::RowDeflate(std::size_t rowBytes, std::size_t pixelBytes)
    : m_rowBytes(rowBytes)
    , m_pixelBytes(pixelBytes)
    , m_rows(2 * rowBytes)
{
    m_out.reserve(1 << 20);
    m_out.append(char(0x78)); // deflate, 32 KiB window
    m_out.append(char(0x01)); // no dictionary, fastest; the header is a multiple of 31
    put(1, 1); // the last block
    put(1, 2); // fixed codes
}

void RowDeflate::put(std::uint32_t bits, int count)
{
    // Whole 32-bit words go out at once; fewer than 32 bits (plus the at most 13 just put) wait.
    m_bits |= std::uint64_t(bits) << m_bitCount;
    m_bitCount += count;
    if (m_bitCount >= 32) {
        const char word[4] = { char(m_bits & 0xff), char((m_bits >> 8) & 0xff), char((m_bits >> 16) & 0xff),
            char((m_bits >> 24) & 0xff) };
        m_out.append(word, 4);
        m_bits >>= 32;
        m_bitCount -= 32;
    }
}

void RowDeflate::putLiteral(int byte)
{
    const Code &code = fixedCodes().symbol[std::size_t(byte)];
    put(code.bits, code.count);
}

void RowDeflate::putRepeat(std::size_t length, int distance)
{
    const FixedCodes &codes = fixedCodes();
    int distanceSymbol = int(codes.DistanceBase.size()) - 1;
    while (codes.DistanceBase[std::size_t(distanceSymbol)] > distance)
        --distanceSymbol;
    while (length > 0) {
        std::size_t piece = std::min(length, LongestRepeat);
        // Never leave a rest shorter than deflate can say.
        if (length > piece && length - piece < ShortestRepeat)
            piece = length - ShortestRepeat;
        int lengthSymbol = int(codes.LengthBase.size()) - 1;
        while (codes.LengthBase[std::size_t(lengthSymbol)] > int(piece))
            --lengthSymbol;
        const Code &code = codes.symbol[std::size_t(257 + lengthSymbol)];
        put(code.bits, code.count);
        put(std::uint32_t(int(piece) - codes.LengthBase[std::size_t(lengthSymbol)]),
            codes.LengthExtra[std::size_t(lengthSymbol)]);
        put(reversed(unsigned(distanceSymbol), 5), 5);
        put(std::uint32_t(distance - codes.DistanceBase[std::size_t(distanceSymbol)]),
            codes.DistanceExtra[std::size_t(distanceSymbol)]);
        length -= piece;
    }
}

void RowDeflate::addRow()
{
    const unsigned char *row = nextRow();
    const unsigned char *above = m_rows.data();
    const bool aboveInReach = m_hasRowAbove && m_rowBytes <= Window;
    const bool repeated = m_hasRowAbove && std::memcmp(row, above, m_rowBytes) == 0;
    if (repeated && aboveInReach) {
        putRepeat(m_rowBytes, int(m_rowBytes));
    } else {
        // Before the row lies the row above (or nothing, on the first row).
        const std::size_t before = m_hasRowAbove ? m_rowBytes : 0;
        for (std::size_t i = 0; i < m_rowBytes;) {
            const std::size_t most = std::min(m_rowBytes - i, LongestRepeat);
            const std::size_t fromAbove = aboveInReach ? sameBytes(row + i, row + i - m_rowBytes, most) : 0;
            const std::size_t fromPixel
                = before + i >= m_pixelBytes ? sameBytes(row + i, row + i - m_pixelBytes, most) : 0;
            if (fromAbove >= WorthwhileRepeat && fromAbove >= fromPixel) {
                putRepeat(fromAbove, int(m_rowBytes));
                i += fromAbove;
            } else if (fromPixel >= WorthwhileRepeat) {
                putRepeat(fromPixel, int(m_pixelBytes));
                i += fromPixel;
            } else {
                putLiteral(row[i]);
                ++i;
            }
        }
    }
    // The checksum of a repeated row alone is that of the row above.
    if (!repeated)
        m_rowAdler = std::uint32_t(adler32(1, row, uInt(m_rowBytes)));
    m_adler = std::uint32_t(adler32_combine(m_adler, m_rowAdler, z_off_t(m_rowBytes)));
    std::memcpy(m_rows.data(), row, m_rowBytes);
    m_hasRowAbove = true;
}

QByteArray RowDeflate::finish()
{
    putLiteral(256); // end of block
    for (; m_bitCount > 0; m_bitCount -= 8, m_bits >>= 8)
        m_out.append(char(m_bits & 0xff));
    for (int shift = 24; shift >= 0; shift -= 8)
        m_out.append(char((m_adler >> shift) & 0xff));
    return m_out;
}
