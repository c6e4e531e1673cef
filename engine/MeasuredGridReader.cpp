/*
 * Parses the fixed-column grid file into a MeasuredGrid. LineSource hands out the lines of a
 * regular file one at a time. readMeasuredGrid reads the two counts and then countX * countY
 * values, one per line. Each field is stripped of blanks, split into sign, digits, point and
 * exponent, and rebuilt as plain decimal text for std::from_chars. Failures throw EngineError
 * naming the file and, once lines are being read, the line number.
 */
#include "MeasuredGridReader.h"

#include "EngineError.h"

#include <cctype>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr std::size_t CountColumns = 3;
constexpr std::size_t ValueColumns = 10;
// A field without a point is read as thousandths, so "12345" is 12.345.
constexpr int ImpliedDecimals = 3;
// Far longer than any line of the file (a count or a value and a CR); a longer one is no grid,
// and /dev/zero or a file of one endless line must not fill the memory.
constexpr std::size_t LongestLine = 256;

// The lines of a regular file, read in blocks. A FIFO, a device or a folder is refused without
// blocking: the file is opened non-blocking and checked before anything is read. Only the lines
// asked for are read, each at most LongestLine bytes, so the memory a file can take is bounded.
class LineSource {
public:
    explicit LineSource(const std::filesystem::path &file)
        : m_name(file.filename().string())
        , m_fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
        if (m_fd < 0)
            throw EngineError(m_name + " を開けません（" + std::strerror(errno) + "）。");
        struct stat status { };
        // fstat on the open descriptor checks the very file that was opened. O_NONBLOCK keeps open
        // from waiting on a FIFO that has no writer.
        if (::fstat(m_fd, &status) != 0 || !S_ISREG(status.st_mode)) {
            ::close(m_fd);
            throw EngineError(m_name + " を開けません（通常のファイルではありません）。");
        }
    }
    ~LineSource() { ::close(m_fd); }
    // Copies are deleted, so the descriptor is closed exactly once.
    LineSource(const LineSource &) = delete;
    LineSource &operator=(const LineSource &) = delete;

    // The next line without its LF; false at the end of the file.
    bool next(std::string &line, int lineNumber)
    {
        line.clear();
        for (;;) {
            // At end of file, a last line without LF still counts, and an empty remainder means
            // there are no more lines.
            if (m_position == m_filled && !fill())
                return !line.empty();
            const char c = m_block[m_position++];
            if (c == '\n')
                return true;
            // The check comes before appending, so a line may hold exactly LongestLine bytes. The
            // LF is not counted, but a CR is.
            if (line.size() == LongestLine)
                throw EngineError(m_name + " の " + std::to_string(lineNumber) + " 行目が長すぎます（"
                    + std::to_string(LongestLine) + " 文字まで）。");
            line += c;
        }
    }

private:
    bool fill()
    {
        ssize_t count;
        // A read interrupted by a signal is retried instead of being reported as an error.
        do
            count = ::read(m_fd, m_block, sizeof m_block);
        while (count < 0 && errno == EINTR);
        if (count < 0)
            throw EngineError(m_name + " を読めません（" + std::strerror(errno) + "）。");
        m_position = 0;
        m_filled = std::size_t(count);
        // A read of 0 bytes is the end of the file.
        return count > 0;
    }

    std::string m_name;
    int m_fd;
    char m_block[4096];
    std::size_t m_position = 0;
    std::size_t m_filled = 0;
};

// Takes at most the first columns characters, so a short line gives a short field. Only spaces are
// dropped; a tab stays and makes the field invalid.
std::string fieldWithoutBlanks(std::string_view line, std::size_t columns)
{
    std::string field;
    for (char c : line.substr(0, columns)) {
        if (c != ' ')
            field += c;
    }
    return field;
}

bool isDigit(char c)
{
    // The cast keeps std::isdigit from receiving a negative char.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

std::string_view takeDigits(std::string_view &text)
{
    std::size_t length = 0;
    while (length < text.size() && isDigit(text[length]))
        ++length;
    const std::string_view digits = text.substr(0, length);
    text.remove_prefix(length);
    return digits;
}

// Removes a leading sign; true if it was a minus.
bool takeSign(std::string_view &text)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    return negative;
}

} // namespace

// Three columns allow at most three digits, so the sum cannot overflow. A lone sign has no digits
// and is refused.
std::optional<int> readCountField(std::string_view line)
{
    const std::string field = fieldWithoutBlanks(line, CountColumns);
    // An all-blank count is 0, which readMeasuredGrid then rejects as below MinCount.
    if (field.empty())
        return 0;
    std::string_view rest = field;
    const bool negative = takeSign(rest);
    const std::string_view digits = takeDigits(rest);
    if (digits.empty() || !rest.empty())
        return std::nullopt;
    int count = 0;
    for (char c : digits)
        count = count * 10 + (c - '0');
    return negative ? -count : count;
}

// Traces: "12345" becomes "12.345", "5" is padded to "0005" and gives "0.005", and "1.5E3" keeps
// its point and becomes "1.5e3".
std::optional<float> readValueField(std::string_view line)
{
    const std::string field = fieldWithoutBlanks(line, ValueColumns);
    if (field.empty())
        return 0.0f;

    std::string_view rest = field;
    const bool negative = takeSign(rest);
    std::string_view whole = takeDigits(rest);
    std::string_view fraction;
    const bool hasPoint = !rest.empty() && rest.front() == '.';
    if (hasPoint) {
        rest.remove_prefix(1);
        fraction = takeDigits(rest);
    }
    // A bare sign, or a point with no digits on either side, is no number.
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    std::string exponent;
    if (!rest.empty() && std::string_view("EeDd").find(rest.front()) != std::string_view::npos) {
        rest.remove_prefix(1);
        const bool negativeExponent = takeSign(rest);
        const std::string_view exponentDigits = takeDigits(rest);
        if (exponentDigits.empty())
            return std::nullopt;
        // The exponent is rebuilt with a lowercase e and without a plus sign, so "2D+3" ends as
        // "e3".
        exponent = std::string(negativeExponent ? "e-" : "e") + std::string(exponentDigits);
    }
    if (!rest.empty())
        return std::nullopt;

    // Without a decimal point the last three digits are the decimals.
    std::string number;
    if (hasPoint) {
        number = std::string(whole) + "." + std::string(fraction);
    } else {
        std::string digits(whole);
        if (digits.size() < ImpliedDecimals + 1)
            digits.insert(0, ImpliedDecimals + 1 - digits.size(), '0');
        number = digits.substr(0, digits.size() - ImpliedDecimals) + "."
            + digits.substr(digits.size() - ImpliedDecimals);
    }
    // Only a field with a point can start with one here, for example ".5", which becomes "0.5".
    if (number.front() == '.')
        number.insert(0, "0");
    number += exponent;

    double value = 0;
    // The sign was already removed, so only digits, point and exponent are parsed. The whole text
    // must be consumed.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (end != number.data() + number.size())
        return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Tiny values underflow harmlessly; huge ones are no measurement.
        if (number.find("e-") == std::string::npos)
            return std::nullopt;
        // Only an exponent with a minus can cause this, so the value is taken as an underflow to
        // zero.
        value = 0;
    } else if (error != std::errc() || value > FLT_MAX) {
        return std::nullopt;
    }
    return static_cast<float>(negative ? -value : value);
}

MeasuredGrid readMeasuredGrid(const std::filesystem::path &file)
{
    const std::string name = file.filename().string();
    LineSource in(file);

    int lineNumber = 0;
    std::string line;
    // Each call advances lineNumber before reading, so messages count from 1.
    const auto nextLine = [&](const std::string &missingWhat) {
        ++lineNumber;
        if (!in.next(line, lineNumber))
            throw EngineError(name + " が途中で終わっています: " + std::to_string(lineNumber) + " 行目（"
                + missingWhat + "）がありません。");
        // Drops the CR of a CRLF line; otherwise a line shorter than its field would keep the CR
        // inside the field and fail.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
    };
    const auto readCount = [&](const char *axis) {
        nextLine(std::string(axis) + " 方向の点の数");
        const std::optional<int> count = readCountField(line);
        const std::string where = name + " の " + std::to_string(lineNumber) + " 行目: ";
        if (!count)
            throw EngineError(
                where + axis + " 方向の点の数「" + line.substr(0, CountColumns) + "」が整数ではありません。");
        if (*count < MeasuredGrid::MinCount || *count > MeasuredGrid::MaxCount)
            throw EngineError(where + axis + " 方向の点の数 " + std::to_string(*count) + " が "
                + std::to_string(MeasuredGrid::MinCount) + " から " + std::to_string(MeasuredGrid::MaxCount)
                + " までの範囲にありません。");
        return *count;
    };

    MeasuredGrid grid;
    // The X count comes first, then the Y count, as the file has them.
    grid.countX = readCount("X");
    grid.countY = readCount("Y");
    grid.values.resize(static_cast<std::size_t>(grid.countX) * grid.countY);
    // Values fill the grid in file order, which is p * countY + q. Lines after the last value are
    // never read.
    for (float &value : grid.values) {
        nextLine("点の値");
        const std::optional<float> read = readValueField(line);
        if (!read)
            throw EngineError(name + " の " + std::to_string(lineNumber) + " 行目: 値「"
                + line.substr(0, ValueColumns) + "」が数値ではありません。");
        value = *read;
    }
    return grid;
}

} // namespace engine
