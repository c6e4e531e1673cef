/*
 * Tests the reader of a measured grid file: a line for the X count, a line for the Y count, then
 * one value per line in X-major order, so all Y values for one X index come together. The field
 * parsers are checked first against tables of single lines. Whole files are then written into a
 * ScratchFolder and read back. The error tests check that each message names the line it concerns.
 * The last test covers the logarithm step, which replaces values of zero or less. Each case
 * reports its input or its SCOPED_TRACE name, so a failure shows which case broke.
 */
#include "MeasuredGridReader.h"

#include "EngineError.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace engine;

// Only the first three columns count and blanks inside them are dropped, so "1 2" reads 12 and
// "025 trailing text" reads 25. An empty field reads 0, a minus sign is allowed, and any other
// character gives no value.
TEST(MeasuredGridReader, CountFieldIsColumnsOneToThreeWithBlanksIgnored)
{
    struct Case {
        const char *line;
        std::optional<int> count;
    };
    const std::vector<Case> cases = {
        { " 07", 7 }, // written at input completion
        { "007", 7 }, // written from a saved survey
        { "  5", 5 },
        { "5", 5 }, // short line: blank filled
        { "5  ", 5 },
        { "1 2", 12 },
        { "025 trailing text", 25 },
        { "", 0 },
        { "-3", -3 },
        { "ab", std::nullopt },
        { "2x", std::nullopt },
        { "-", std::nullopt },
    };
    for (const Case &c : cases)
        EXPECT_EQ(readCountField(c.line), c.count) << '"' << c.line << '"';
}

// The field stops after ten characters, so "1234567.891" is read as "1234567.89". A value without
// a point is read in thousandths, so "12345" gives 12.345. Both E and d mark an exponent. A tab
// does not count as a blank and makes the field invalid.
TEST(MeasuredGridReader, ValueFieldIsColumnsOneToTen)
{
    struct Case {
        const char *line;
        std::optional<float> value;
    };
    const std::vector<Case> cases = {
        { "000123.456", 123.456f },
        { "-000001.000", -1.0f }, // 11 characters: the tenth column ends the field
        { "1234567.891", 1234567.89f }, // likewise, a value of a million or more
        { "  12.5", 12.5f },
        { "1 2.5", 12.5f },
        { "12345", 12.345f }, // no decimal point: thousandths
        { "5", 0.005f },
        { "-2500", -2.5f },
        { "", 0.0f },
        { "          99", 0.0f }, // all ten columns blank
        { "1.5E2", 150.0f },
        { "1.5d-1", 0.15f },
        { ".5", 0.5f },
        { "12a.5", std::nullopt },
        { "1.2.3", std::nullopt },
        { ".", std::nullopt },
        { "1.0E", std::nullopt },
        { "1.0E99", std::nullopt }, // beyond a 32-bit real
        { "\t12.5", std::nullopt },
    };
    for (const Case &c : cases)
        EXPECT_EQ(readValueField(c.line), c.value) << '"' << c.line << '"';
}

// The second line "002 points" gives Y count 2 from its first three columns. The six values then
// fill at(0,0), at(0,1), at(1,0), at(1,1) and so on, and the "ignored" line after them is never
// read.
TEST(MeasuredGridReader, ReadsCountsThenValuesXMajor)
{
    ScratchFolder folder;
    // CR LF and LF line ends, a short line, text beyond the columns, lines after the last value.
    folder.write("B2F.dat",
        " 03\r\n002 points\r\n000001.000\r\n000002.000\r\n3.5\n"
        "000004.000xyz\r\n-000001.000\r\n000006.000\r\nignored\r\n");
    const MeasuredGrid grid = readMeasuredGrid(folder / "B2F.dat");
    ASSERT_EQ(grid.countX, 3);
    ASSERT_EQ(grid.countY, 2);
    EXPECT_EQ(grid.at(0, 0), 1.0f);
    EXPECT_EQ(grid.at(0, 1), 2.0f);
    EXPECT_EQ(grid.at(1, 0), 3.5f);
    EXPECT_EQ(grid.at(1, 1), 4.0f);
    EXPECT_EQ(grid.at(2, 0), -1.0f);
    EXPECT_EQ(grid.at(2, 1), 6.0f);
}

TEST(MeasuredGridReader, ReadsTheSmallestAndTheLargestGrid)
{
    struct Case {
        int countX, countY;
    };
    // The sizes 2 and 25 are the bounds of the count range checked in the error test below, tried
    // in every combination.
    for (const Case c : { Case { 2, 2 }, Case { 25, 25 }, Case { 2, 25 }, Case { 25, 2 } }) {
        SCOPED_TRACE(std::to_string(c.countX) + " x " + std::to_string(c.countY));
        // Counts as the program writes them from a saved survey: "002", "025".
        const auto count
            = [](int n) { return std::string(n < 10 ? "00" : "0") + std::to_string(n) + "\r\n"; };
        std::string content = count(c.countX) + count(c.countY);
        // Value k is the number k, so the last point in X-major order holds countX*countY-1; for
        // 25 x 2 that is 49.0 at (24, 1).
        for (int i = 0; i < c.countX * c.countY; ++i)
            content += std::to_string(i) + ".0\r\n";
        ScratchFolder folder;
        folder.write("B2F.dat", content);
        const MeasuredGrid grid = readMeasuredGrid(folder / "B2F.dat");
        ASSERT_EQ(grid.countX, c.countX);
        ASSERT_EQ(grid.countY, c.countY);
        EXPECT_EQ(grid.at(c.countX - 1, c.countY - 1), float(c.countX * c.countY - 1));
    }
}

TEST(MeasuredGridReader, NamesTheLineOfEveryProblem)
{
    struct Case {
        const char *name;
        const char *content;
        const char *expected;
    };
    const std::vector<Case> cases = {
        { "empty file", "", "1 行目（X 方向の点の数）がありません" },
        { "no second count", " 02\r\n", "2 行目（Y 方向の点の数）がありません" },
        { "last value missing", " 02\r\n 02\r\n1.0\r\n2.0\r\n3.0\r\n",
            "途中で終わっています: 6 行目（点の値）" },
        { "count of one", "001\r\n 02\r\n", "1 行目: X 方向の点の数 1 が 2 から 25 までの範囲にありません" },
        { "count of 26", " 02\r\n 26\r\n", "2 行目: Y 方向の点の数 26 が" },
        { "count not a number", "x2\r\n 02\r\n", "1 行目: X 方向の点の数「x2」が整数ではありません" },
        { "value not a number", " 02\r\n 02\r\n1.0\r\n2.0\r\n3.0O\r\n4.0\r\n",
            "5 行目: 値「3.0O」が数値ではありません" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        folder.write("B2F.dat", c.content);
        try {
            readMeasuredGrid(folder / "B2F.dat");
            // This line is reached only if reading did not throw.
            ADD_FAILURE() << "no error";
        } catch (const EngineError &error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
}

// A value of zero or less becomes a tenth of the smallest positive value below 100000, so with
// smallest 0.5 it becomes 0.05. If no positive value lies below 100000, it becomes 10000.
TEST(MeasuredGrid, ReplacesValuesOfZeroOrLessByATenthOfTheSmallestPositive)
{
    struct Case {
        const char *name;
        std::vector<float> values;
        std::vector<float> expected; // before the logarithm
    };
    const std::vector<Case> cases = {
        { "smallest 0.5", { 0.5f, 0, -1, 8 }, { 0.5f, 0.05f, 0.05f, 8 } },
        { "all zero or less", { 0, -1, 0, -3 }, { 10000, 10000, 10000, 10000 } },
        { "positive values of 100000 or more do not count", { 100000, 250000, 0, 1e6f },
            { 100000, 250000, 10000, 1e6f } },
        { "nothing to replace", { 1, 2, 3, 4 }, { 1, 2, 3, 4 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MeasuredGrid grid { 2, 2, c.values };
        grid.takeLogarithms();
        // EXPECT_FLOAT_EQ allows a few units of float rounding between the stored logarithm and
        // std::log of the expected value.
        for (std::size_t k = 0; k < c.values.size(); ++k)
            EXPECT_FLOAT_EQ(grid.values[k], std::log(c.expected[k])) << "point " << k;
    }
}
