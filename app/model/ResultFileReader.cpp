#include "model/ResultFileReader.h"

#include "model/RegularFileOpen.h"

#include "ResultFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::size_t BlockBytes = 1 << 20;
// Columns parsed before they are stored together: the survey's grids keep X contiguous, so
// storing a block row by row writes whole cache lines instead of one value per memory page.
constexpr int ColumnsPerBlock = 32;

constexpr std::uint64_t ExactMantissaLimit = std::uint64_t(1) << 53;

// The engine writes every value as exactly " 0.dddE+xx" and CR LF. Such a field is read
// directly; anything else goes through the general parser.
constexpr std::size_t EngineFieldBytes = 10;
constexpr std::size_t EngineLineBytes = EngineFieldBytes + 2;

bool parseEngineField(const char *p, double &value)
{
    const auto digit = [](char c) { return unsigned(c - '0') < 10u; };
    if (p[0] != ' ' || p[1] != '0' || p[2] != '.' || p[6] != 'E' || !digit(p[3]) || !digit(p[4])
        || !digit(p[5]) || (p[7] != '+' && p[7] != '-') || !digit(p[8]) || !digit(p[9]))
        return false;
    const int digits = (p[3] - '0') * 100 + (p[4] - '0') * 10 + (p[5] - '0');
    const int exponent = ((p[8] - '0') * 10 + (p[9] - '0')) * (p[7] == '-' ? -1 : 1);
    // The same number as the engine's fieldNumbers() gives the batch mode without the text.
    return engine::fieldNumber(digits, exponent, value);
}

bool parseEngineLine(const char *p, double &value)
{
    return p[EngineFieldBytes] == '\r' && p[EngineFieldBytes + 1] == '\n' && parseEngineField(p, value);
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A line of the file for a message: at most a few characters, anything but printable ASCII
// shown as "?", so that junk bytes cannot garble the message.
QString shownLine(const char *begin, const char *end)
{
    constexpr std::ptrdiff_t MostShown = 24;
    while (end > begin && end[-1] == '\r')
        --end;
    QString text;
    for (const char *p = begin; p < end && p - begin < MostShown; ++p)
        text += *p >= ' ' && *p < 0x7f ? QLatin1Char(*p) : QLatin1Char('?');
    if (end - begin > MostShown)
        text += QStringLiteral("…");
    return text;
}

} // namespace

bool readResultField(const char *begin, const char *end, double &value)
{
    if (std::size_t(end - begin) == EngineFieldBytes && parseEngineField(begin, value))
        return true;
    return parseResultNumber(begin, end, value);
}

bool parseResultNumber(const char *begin, const char *end, double &value)
{
    while (begin < end && isBlank(*begin))
        ++begin;
    while (end > begin && isBlank(end[-1]))
        --end;
    const char *const token = begin;
    const char *p = begin;

    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    std::uint64_t mantissa = 0;
    int significantDigits = 0;
    int digits = 0;
    int scale = 0; // power of ten to apply to the mantissa
    bool mantissaExact = true;
    auto takeDigit = [&](char c, bool fraction) {
        ++digits;
        if (mantissa == 0 && c == '0') {
            if (fraction)
                --scale;
            return;
        }
        if (significantDigits < 19) {
            mantissa = mantissa * 10 + std::uint64_t(c - '0');
            ++significantDigits;
            if (fraction)
                --scale;
        } else {
            mantissaExact = false;
            if (!fraction)
                ++scale;
        }
    };
    while (p < end && isDigit(*p))
        takeDigit(*p++, false);
    if (p < end && *p == '.') {
        ++p;
        while (p < end && isDigit(*p))
            takeDigit(*p++, true);
    }
    if (digits == 0)
        return false;
    if (p < end && (*p == 'E' || *p == 'e')) {
        ++p;
        bool negativeExponent = false;
        if (p < end && (*p == '+' || *p == '-')) {
            negativeExponent = *p == '-';
            ++p;
        }
        if (p == end || !isDigit(*p))
            return false;
        int exponent = 0;
        while (p < end && isDigit(*p)) {
            if (exponent < 100000)
                exponent = exponent * 10 + (*p - '0');
            ++p;
        }
        scale += negativeExponent ? -exponent : exponent;
    }
    if (p != end)
        return false;

    if (mantissa == 0) {
        value = negative ? -0.0 : 0.0;
        return true;
    }
    if (mantissaExact && mantissa <= ExactMantissaLimit && std::abs(scale) <= engine::ExactPowerLimit) {
        // Both factors are exact doubles, so one multiplication or division rounds correctly.
        const double m = double(mantissa);
        value = scale >= 0 ? m * engine::ExactPowersOfTen[scale] : m / engine::ExactPowersOfTen[-scale];
    } else {
        // Rare forms (many digits, large exponents): the library parser rounds them correctly.
        const char *digitsBegin = token + ((*token == '+' || *token == '-') ? 1 : 0);
        double magnitude = 0;
        const auto result = std::from_chars(digitsBegin, end, magnitude);
        if (result.ec != std::errc() || result.ptr != end)
            return false;
        value = magnitude;
    }
    if (negative)
        value = -value;
    return std::isfinite(value);
}

bool ResultFileReader::open(const QString &path)
{
    close();
    // A FIFO or a device under the result's name would block the read until someone writes to it.
    if (const QString reason = openRegularFileForReading(m_file, path); !reason.isEmpty())
        return fail(Problem::Missing, QStringLiteral("開けません (%1)").arg(reason));
    m_buffer.resize(BlockBytes);
    return readHeaderCount(m_headerX) && readHeaderCount(m_headerY);
}

void ResultFileReader::close()
{
    m_file.close();
    m_position = m_filled = 0;
    m_atEnd = false;
    m_headerX = m_headerY = 0;
    m_headerLines = 0;
    m_problem = Problem::None;
    m_problemText.clear();
}

bool ResultFileReader::fail(Problem problem, const QString &text)
{
    m_problem = problem;
    m_problemText = text;
    return false;
}

// The failure at `line`: the file ends there (no complete line), or the line is no number.
bool ResultFileReader::failAtLine(long long line, const char *begin, const char *end)
{
    if (!begin)
        return fail(Problem::Incomplete, QStringLiteral("%1 行目の前で終わっています").arg(line));
    return fail(Problem::NotANumber,
        QStringLiteral("%1 行目「%2」が%3")
            .arg(line)
            .arg(shownLine(begin, end),
                line <= 2 ? QStringLiteral("点の数ではありません") : QStringLiteral("数ではありません")));
}

bool ResultFileReader::readHeaderCount(int &count)
{
    const char *begin = nullptr;
    const char *end = nullptr;
    double value = 0;
    const int line = ++m_headerLines;
    if (!nextLine(begin, end))
        return failAtLine(line, nullptr, nullptr);
    if (!parseResultNumber(begin, end, value) || value != std::floor(value) || std::abs(value) > 1e6)
        return failAtLine(line, begin, end);
    count = int(value);
    return true;
}

// Hands out the next complete line (without its line end). Refills the buffer when the line
// runs past the data read so far; a line longer than the buffer is not a line of this format.
bool ResultFileReader::nextLine(const char *&begin, const char *&end)
{
    for (;;) {
        const char *data = m_buffer.data();
        const char *start = data + m_position;
        const auto *newline = static_cast<const char *>(std::memchr(start, '\n', m_filled - m_position));
        if (newline) {
            begin = start;
            end = newline;
            m_position = std::size_t(newline - data) + 1;
            return true;
        }
        if (m_atEnd)
            return false;
        const std::size_t rest = m_filled - m_position;
        if (rest == m_buffer.size())
            return false;
        std::memmove(m_buffer.data(), start, rest);
        m_position = 0;
        m_filled = rest;
        const qint64 got = m_file.read(m_buffer.data() + m_filled, qint64(m_buffer.size() - m_filled));
        if (got <= 0)
            m_atEnd = true;
        else
            m_filled += std::size_t(got);
    }
}

bool ResultFileReader::readGrid(int columns, int rows, const GridView &target, double low, double high)
{
    if (columns <= 0 || rows <= 0)
        return true;
    std::vector<double> block(std::size_t(std::min(columns, ColumnsPerBlock)) * std::size_t(rows));

    // Stores the first `count` values of the block, which starts at column firstColumn.
    auto store = [&](int firstColumn, std::size_t count) {
        const int fullColumns = int(count / std::size_t(rows));
        const int partialRows = int(count % std::size_t(rows));
        for (int y = 0; y < rows; ++y) {
            const int columnsWithRow = fullColumns + (y < partialRows ? 1 : 0);
            for (int c = 0; c < columnsWithRow; ++c)
                target(firstColumn + c, y) = block[std::size_t(c) * std::size_t(rows) + std::size_t(y)];
        }
    };

    for (int firstColumn = 0; firstColumn < columns; firstColumn += ColumnsPerBlock) {
        const int blockColumns = std::min(ColumnsPerBlock, columns - firstColumn);
        const std::size_t blockValues = std::size_t(blockColumns) * std::size_t(rows);
        for (std::size_t n = 0; n < blockValues; ++n) {
            double v = 0;
            if (m_filled - m_position >= EngineLineBytes
                && parseEngineLine(m_buffer.data() + m_position, v)) {
                m_position += EngineLineBytes;
            } else {
                const char *begin = nullptr;
                const char *end = nullptr;
                const bool lineRead = nextLine(begin, end);
                if (!lineRead || !readResultField(begin, end, v)) {
                    store(firstColumn, n);
                    const long long valueIndex = (long long)firstColumn * rows + (long long)n;
                    return failAtLine(m_headerLines + valueIndex + 1, lineRead ? begin : nullptr, end);
                }
            }
            block[n] = limitedResultValue(v, low, high);
        }
        store(firstColumn, blockValues);
    }
    return true;
}
