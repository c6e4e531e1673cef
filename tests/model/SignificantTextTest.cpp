// The one number form of the map and its page: three significant digits, plain decimals.
#include "model/SignificantText.h"

#include <gtest/gtest.h>

namespace {

TEST(SignificantTextTest, ThreeSignificantDigitsWithoutTrailingPoint)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {
        { 0.02537, "0.0254" },
        { 0.0508, "0.0508" },
        { 7.967, "7.97" },
        { 1104, "1100" },
        { 0.6, "0.6" },
        { 0.0087, "0.0087" },
        { 99.96, "100" },
        { 5000, "5000" },
        { 250000, "250000" },
        { 1e-5, "0.00001" },
        { 0.001, "0.001" },
        { 12.5, "12.5" },
        { 0, "0" },
        { -0.25, "-0.25" },
        { 100000, "100000" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(significantText(c.value), QString::fromLatin1(c.text)) << c.value;
}

} // namespace
