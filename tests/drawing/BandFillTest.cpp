// Fill mode: which values a level paints.
#include "drawing/BandFill.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// FillBand::below treats an upper level of 0 as no bound; otherwise both ends are included, and an
// upper level below the value gives an empty band (5 under 4 paints not even 4.5).
TEST(FillBandTest, ABandReachesUpToTheNearestDrawnLevelOrHasNoUpperBound)
{
    struct Case {
        const char *name;
        double value, nextDrawnAbove;
        std::vector<double> painted, notPainted;
    };
    const Case cases[] = {
        { "no level drawn above: at or above its value", 10, 0, { 10, 11, 1e6 }, { 9.99, 0 } },
        { "below a drawn level: both bounds included", 5, 10, { 5, 7, 10 }, { 4.99, 10.01 } },
        { "the level above lower: nothing", 5, 4, {}, { 4, 4.5, 5, 6 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const FillBand band = FillBand::below(c.value, c.nextDrawnAbove);
        for (double v : c.painted)
            EXPECT_TRUE(band.contains(v)) << v;
        for (double v : c.notPainted)
            EXPECT_FALSE(band.contains(v)) << v;
    }
}

TEST(FillBandTest, TheNearestDrawnLevelAboveSkipsLevelsNotDrawn)
{
    // Levels 1 … 5; 0 marks a level whose box was empty or refused.
    const std::vector<double> values { 0, 5000, 0, 1000, 0, 500 };
    // Levels index values directly, so level 3 skips level 2 (0) and reaches 5000 at level 1, and
    // level 1 has nothing above it and gets 0.
    const auto valueOf = [&values](int k) { return values[std::size_t(k)]; };
    const struct {
        int level;
        double expected;
    } cases[] = { { 1, 0 }, { 2, 5000 }, { 3, 5000 }, { 4, 1000 }, { 5, 1000 } };
    for (const auto &c : cases)
        EXPECT_EQ(nearestDrawnLevelAbove(c.level, valueOf), c.expected) << "level " << c.level;
    // With every level reading 0, the result is 0, the same as having no bound.
    EXPECT_EQ(nearestDrawnLevelAbove(3, [](int) { return 0.0; }), 0);
}

} // namespace
