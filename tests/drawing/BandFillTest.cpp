// Fill mode: which values a level paints.
#include "drawing/BandFill.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(FillBandTest, LevelOnePaintsFromItsValueUpOthersTheBandUpToThePreviousLevel)
{
    struct Case {
        const char *name;
        int level;
        double value, previous;
        std::vector<double> painted, notPainted;
    };
    const Case cases[] = {
        { "level 1: at or above its value", 1, 10, 0, { 10, 11, 1e6 }, { 9.99, 0 } },
        { "level 2 below level 1: both bounds included", 2, 5, 10, { 5, 7, 10 }, { 4.99, 10.01 } },
        { "previous level never set", 2, 5, 0, {}, { 0, 5, 7, 10 } },
        { "previous level lower", 3, 5, 4, {}, { 4, 4.5, 5, 6 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const FillBand band = FillBand::forLevel(c.level, c.value, c.previous);
        for (double v : c.painted)
            EXPECT_TRUE(band.contains(v)) << v;
        for (double v : c.notPainted)
            EXPECT_FALSE(band.contains(v)) << v;
    }
}

} // namespace
