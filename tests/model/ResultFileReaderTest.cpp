// The reader of the engine's result files: number parsing, header, limiting, bounds, and files
// that end early (the engine still writing).
#include "model/ResultFileReader.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// One input line for parseResultNumber, whether it must be accepted, and the value it must yield;
// the value is compared only for accepted lines.
struct NumberCase {
    const char *name;
    const char *text;
    bool ok;
    double value;
};

TEST(ResultNumberTest, ParsesFreeFormNumbersAndRejectsOtherText)
{
    // Accepted values are compared exactly, so "many digits" needs correct rounding of a long
    // digit string, while "1E+400" and "nan" must be refused rather than turned into infinity or
    // NaN.
    const NumberCase cases[] = {
        { "engine exponent form", " 0.123E+03", true, 123.0 },
        { "engine zero", " 0.000E+00", true, 0.0 },
        { "smallest non-zero", " 0.100E+01", true, 1.0 },
        { "negative exponent", " 0.250E-02", true, 0.0025 },
        { "header count", "  5", true, 5.0 },
        { "negative decimal", "-1.5", true, -1.5 },
        { "plus sign, lower-case e", "+2.5e1", true, 25.0 },
        { "trailing carriage return", " 0.500E+01\r", true, 5.0 },
        { "no leading digit", ".5", true, 0.5 },
        { "many digits", "123456789012345678901234", true, 123456789012345678901234.0 },
        { "empty", "", false, 0 },
        { "blanks only", "   ", false, 0 },
        { "letters", "abc", false, 0 },
        { "two points", "1.2.3", false, 0 },
        { "exponent without digits", "1E+", false, 0 },
        { "trailing garbage", " 0.123E+03x", false, 0 },
        { "two numbers", "1 2", false, 0 },
        { "overflow", "1E+400", false, 0 },
        { "not a number word", "nan", false, 0 },
    };
    for (const NumberCase &c : cases) {
        SCOPED_TRACE(c.name);
        // -99 differs from every expected value, so an accepted parse that never wrote its output
        // would fail the comparison.
        double value = -99;
        // The parser takes an explicit end rather than stopping at a terminator, so a case such as
        // the trailing carriage return is read exactly to its last byte.
        const char *end = c.text + std::strlen(c.text);
        ASSERT_EQ(parseResultNumber(c.text, end, value), c.ok);
        if (c.ok) {
            EXPECT_EQ(value, c.value);
        }
    }
}

TEST(ResultNumberTest, EveryEngineValueRoundsLikeTheLibraryParser)
{
    char text[32];
    // 900 mantissas at 22 exponents give 19800 lines, each of which must equal std::strtod bit for
    // bit.
    for (int exponent = -9; exponent <= 12; ++exponent) {
        for (int digits = 100; digits <= 999; ++digits) {
            // %+03d always prints the sign and at least two digits: exponent -9 gives " 0.100E-09"
            // and 12 gives " 0.100E+12".
            std::snprintf(text, sizeof text, " 0.%03dE%+03d", digits, exponent);
            double value = 0;
            ASSERT_TRUE(parseResultNumber(text, text + std::strlen(text), value)) << text;
            ASSERT_EQ(value, std::strtod(text, nullptr)) << text;
        }
    }
}

// Each test gets its own temporary folder; write always reuses one file name and truncates it, so
// each call replaces what the previous one wrote.
class ResultFileReaderTest : public ::testing::Test {
protected:
    QString write(const QByteArray &content)
    {
        const QString path = dir.filePath(QStringLiteral("F2B_test.dat"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        return path;
    }

    // A file in the engine's layout whose value at (x, y) is 100·x + y + 2 (written as given).
    static QByteArray engineFile(int countX, int countY, int columns, int rows)
    {
        char line[32];
        // Each count is right-aligned in three columns, giving a header such as "  3" over "  2".
        std::snprintf(line, sizeof line, "%3d\r\n%3d\r\n", countX, countY);
        QByteArray content(line);
        // x is the outer loop, so the file holds the values column by column, y varying fastest.
        for (int x = 0; x < columns; ++x) {
            for (int y = 0; y < rows; ++y) {
                std::snprintf(line, sizeof line, " %.3E\r\n", 100.0 * x + y + 2);
                content += line;
            }
        }
        return content;
    }

    QTemporaryDir dir;
};

TEST_F(ResultFileReaderTest, ReadsHeaderAndLimitsEveryValueToTheMeasuredRange)
{
    // Six values for 3 × 2 points: the first, 0, lies below the minimum 1.2 and the last, 9, above
    // the maximum 3.0, so both are limited.
    const QString path = write("  3\r\n  2\r\n 0.000E+00\r\n 0.150E+01\r\n 0.200E+01\r\n"
                               " 0.250E+01\r\n 0.300E+01\r\n 0.900E+01\r\n");
    ResultFileReader reader;
    ASSERT_TRUE(reader.open(path));
    EXPECT_EQ(reader.headerCountX(), 3);
    EXPECT_EQ(reader.headerCountY(), 2);

    // Column-major target (y contiguous) to show that the layout comes from the view.
    std::vector<double> cells(6, -1);
    // Strides 2 for x and 1 for y put value (x, y) at index 2x + y, which is exactly its position
    // in the file, so the result reads in file order.
    ASSERT_TRUE(reader.readGrid(3, 2, GridView(cells.data(), { 3, 2 }, 2, 1), 1.2, 3.0));
    EXPECT_EQ(cells, (std::vector<double> { 1.2, 1.5, 2.0, 2.5, 3.0, 3.0 }));
}

TEST_F(ResultFileReaderTest, MissingFileOrBadHeaderFailsToOpen)
{
    ResultFileReader reader;
    EXPECT_FALSE(reader.open(dir.filePath(QStringLiteral("absent.dat"))));
    // Each header is refused at open: empty, one count only, a word as count, a fractional count,
    // and a second count without its line end.
    const QByteArray headers[] = { "", "  3\r\n", "  3\r\n  x\r\n", "2.5\r\n  2\r\n", "  3\r\n  2" };
    for (const QByteArray &header : headers) {
        SCOPED_TRACE(header.toStdString());
        EXPECT_FALSE(reader.open(write(header)));
    }
}

TEST_F(ResultFileReaderTest, FileEndingEarlyFailsAfterStoringTheValuesRead)
{
    // 70 columns span three blocks of stored columns; the file stops inside column 40.
    constexpr int Columns = 70;
    constexpr int Rows = 3;
    QByteArray content = engineFile(Columns, Rows, Columns, Rows);
    // Two header lines, 40 full columns of three values, then two values of column 40, i.e. its
    // rows 0 and 1; cut ends up just past that last line end.
    const int linesKept = 2 + 40 * Rows + 2;
    int cut = 0;
    for (int line = 0; line < linesKept; ++line)
        cut = content.indexOf('\n', cut) + 1;

    struct Case {
        const char *name;
        QByteArray content;
    };
    const Case cases[] = {
        { "file ends after a line", content.left(cut) },
        { "last value without its line end", content.left(cut + 6) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Strides 1 and Columns place (x, y) at y · Columns + x, the index checked below.
        std::vector<double> cells(std::size_t(Columns) * Rows, -1); // x contiguous
        ResultFileReader reader;
        ASSERT_TRUE(reader.open(write(c.content)));
        EXPECT_FALSE(
            reader.readGrid(Columns, Rows, GridView(cells.data(), { Columns, Rows }, 1, Columns), 0, 1e9));
        for (int x = 0; x < Columns; ++x) {
            for (int y = 0; y < Rows; ++y) {
                // The six partial bytes in the second case form a number, yet without a line end
                // it must not be stored, just as in the first case.
                const bool read = x < 40 || (x == 40 && y < 2);
                EXPECT_EQ(cells[std::size_t(y) * Columns + x], read ? 100.0 * x + y + 2 : -1)
                    << x << "," << y;
            }
        }
    }
}

TEST_F(ResultFileReaderTest, ReadsTheRequestedCountInFileOrderWhateverTheHeaderSays)
{
    // A 5 x 5 file read as 2 x 2 (the survey's counts disagree with the header): the first four
    // values, x outer and y inner; the rest of the file is ignored.
    ResultFileReader reader;
    // The file's first four values are 2, 3, 4, 5 (x = 0, y = 0..3); read as 2 × 2 with x outer
    // they fill (0,0)=2, (0,1)=3, (1,0)=4, (1,1)=5, stored at index x + 2y as { 2, 4, 3, 5 }.
    ASSERT_TRUE(reader.open(write(engineFile(5, 5, 5, 5))));
    std::vector<double> cells(4, -1); // x contiguous
    ASSERT_TRUE(reader.readGrid(2, 2, GridView(cells.data(), { 2, 2 }, 1, 2), 0, 1e9));
    EXPECT_EQ(cells, (std::vector<double> { 2, 4, 3, 5 }));
}

TEST_F(ResultFileReaderTest, EngineLinesReadExactlyLikeTheLibraryParser)
{
    // Every mantissa at a range of exponents, plus zero, in the engine's exact line form.
    std::vector<double> expected;
    // The header says 1 × 1, but 19801 values are read; as the previous test shows, the requested
    // counts decide, not the header.
    QByteArray content = "  1\r\n  1\r\n";
    char line[32];
    for (int exponent = -9; exponent <= 12; ++exponent) {
        for (int digits = 100; digits <= 999; ++digits) {
            std::snprintf(line, sizeof line, " 0.%03dE%+03d\r\n", digits, exponent);
            content += line;
            expected.push_back(std::strtod(line, nullptr));
        }
    }
    content += " 0.000E+00\r\n";
    expected.push_back(0);
    ResultFileReader reader;
    ASSERT_TRUE(reader.open(write(content)));
    std::vector<double> cells(expected.size(), -1);
    ASSERT_TRUE(reader.readGrid(
        1, int(cells.size()), GridView(cells.data(), { 1, int(cells.size()) }, 0, 1), -1, 1e300));
    EXPECT_EQ(cells, expected);
}

TEST_F(ResultFileReaderTest, MalformedValueFails)
{
    ResultFileReader reader;
    ASSERT_TRUE(reader.open(write("  2\r\n  1\r\n 0.100E+01\r\n garbage\r\n")));
    std::vector<double> cells(2, -1);
    EXPECT_FALSE(reader.readGrid(2, 1, GridView(cells.data(), { 2, 1 }, 1, 2), 0, 10));
    // The first value is stored before the malformed second line fails, so only the second cell
    // keeps its -1.
    EXPECT_EQ(cells, (std::vector<double> { 1, -1 }));
}

// A complete file holding what the engine never writes is told apart from one the engine is
// still writing, and the message names the line.
TEST_F(ResultFileReaderTest, ProblemsNameTheLineAndTellBrokenFromUnfinished)
{
    using Problem = ResultFileReader::Problem;
    const QByteArray values = " 0.100E+01\r\n 0.200E+01\r\n";
    const struct {
        const char *name;
        QByteArray content;
        Problem problem;
        QString text;
    } cases[] = {
        { "NaN", "  2\r\n  1\r\n 0.100E+01\r\nnan\r\n", Problem::NotANumber,
            QStringLiteral("4 行目「nan」が数ではありません") },
        { "inf", "  2\r\n  1\r\ninf\r\n 0.100E+01\r\n", Problem::NotANumber,
            QStringLiteral("3 行目「inf」が数ではありません") },
        { "binary junk", QByteArray("  2\r\n  1\r\n\x01\xff\x80x\r\n") + values, Problem::NotANumber,
            QStringLiteral("3 行目「??\?x」が数ではありません") },
        { "header nan", "nan\r\n  1\r\n" + values, Problem::NotANumber,
            QStringLiteral("1 行目「nan」が点の数ではありません") },
        { "header 1E7", "  2\r\n1E7\r\n" + values, Problem::NotANumber,
            QStringLiteral("2 行目「1E7」が点の数ではありません") },
        { "ends in the values", "  2\r\n  1\r\n 0.100E+01\r\n 0.2", Problem::Incomplete,
            QStringLiteral("4 行目の前で終わっています") },
        { "ends in the header", "  2\r\n", Problem::Incomplete,
            QStringLiteral("2 行目の前で終わっています") },
        { "complete", "  2\r\n  1\r\n" + values, Problem::None, QString() },
    };
    // Header problems are recorded by open itself, so readGrid runs only when open succeeds, yet
    // problem() and problemText() are checked in every case.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ResultFileReader reader;
        std::vector<double> cells(2, -1);
        if (reader.open(write(c.content)))
            reader.readGrid(2, 1, GridView(cells.data(), { 2, 1 }, 1, 2), 0, 10);
        EXPECT_EQ(reader.problem(), c.problem);
        EXPECT_EQ(reader.problemText(), c.text);
    }
    // An absent file reports Missing, kept apart from a file that exists but ends early.
    ResultFileReader reader;
    EXPECT_FALSE(reader.open(dir.filePath(QStringLiteral("absent.dat"))));
    EXPECT_EQ(reader.problem(), Problem::Missing);
}

} // namespace
