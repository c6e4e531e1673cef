/*
 * Checks the two number formatters. printedNumber puts a blank where a plus sign would go, drops
 * the zero before the decimal point, uses exponent form for very large or small values and ends
 * with one blank. pageNumberText writes the plain form, with its leading zero and no blanks.
 */
#include "ui/NumberText.h"

#include <gtest/gtest.h>

namespace {
TEST(NumberTextTest, SignPositionShortestDecimalAndOneTrailingBlank)
{
    const struct {
        double value;
        // Significant digits printed: 1/3 at 15 gives fifteen threes.
        int digits;
        const char *text;
    } cases[] = {
        { 14, 15, " 14 " },
        { 0, 15, " 0 " },
        { -3, 15, "-3 " },
        { 0.5, 15, " .5 " },
        { -0.25, 15, "-.25 " },
        { 2.5, 15, " 2.5 " },
        { 1.0 / 3.0, 15, " .333333333333333 " },
        { 0.1f, 7, " .1 " }, // a single-precision value printed with its own precision
        { 1234567.0, 15, " 1234567 " },
        { 1e20, 15, " 1E+20 " },
        { 1e-5, 15, " 1E-05 " },
        { -0.0, 15, " 0 " },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(printedNumber(c.value, c.digits), QString::fromUtf8(c.text));
    }
}
}

TEST(NumberTextTest, ThePageWritesItsLeadingZeroAndNoBlanks)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {
        { 0.5, "0.5" },
        { -0.25, "-0.25" },
        { 1000, "1000" },
        { 12.5, "12.5" },
        { 0, "0" },
        { -3, "-3" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(pageNumberText(c.value), QString::fromUtf8(c.text)) << c.value;
}
