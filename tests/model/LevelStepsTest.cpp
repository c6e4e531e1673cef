// The recommended levels: the 1-2-5 steps of the decades the positive measured values span.
#include "model/LevelSteps.h"
#include "model/SurveyRecord.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Steps are taken strictly inside the range: for 2 … 5, both bounds are steps and neither is
// drawn, which leaves nothing. Over many decades, only the eight largest steps are kept.
TEST(LevelStepsTest, StepsStrictlyInsideThePositiveRangeLargestFirstAtMostEight)
{
    const struct {
        const char *name;
        double smallest, largest;
        std::vector<double> expected;
    } cases[] = {
        { "two decades", 3, 120, { 100, 50, 20, 10, 5 } },
        { "a CT scatter plan", 0.0087, 0.6, { 0.5, 0.2, 0.1, 0.05, 0.02, 0.01 } },
        { "tiny values, each the double of its decimal form", 1e-5, 3e-4, { 2e-4, 1e-4, 5e-5, 2e-5 } },
        { "a single decade", 1.5, 9, { 5, 2 } },
        { "bounds on steps are not drawable", 2, 5, {} },
        { "many decades: the eight from the top", 0.5, 2e6, { 1e6, 5e5, 2e5, 1e5, 5e4, 2e4, 1e4, 5e3 } },
        { "one value", 4, 4, {} },
        { "no positive value", 0, 100, {} },
    };
    for (const auto &c : cases)
        EXPECT_EQ(levelSteps(c.smallest, c.largest), c.expected) << c.name;
}

TEST(LevelStepsTest, RecommendedLevelsLeaveZerosOut)
{
    // A 3 × 2 survey holding a 0: the steps follow 0.05 … 12, not every decade below.
    const auto survey = std::make_unique<SurveyRecord>();
    survey->PointCountX = 3.0;
    survey->PointCountY = 2.0;
    // Indexed [x][y]; MeasuredDose counts from 1, hence x + 1 and y + 1.
    const double values[3][2] = { { 0, 0.05 }, { 3, 12 }, { 0.4, 1.1 } };
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y)
            survey->MeasuredDose[x + 1][y + 1] = values[x][y];
    // The smallest positive value is 0.05, so the steps end at 0.1 rather than running on into the
    // decades below.
    EXPECT_EQ(recommendedLevels(*survey), (std::vector<double> { 10, 5, 2, 1, 0.5, 0.2, 0.1 }));
}

} // namespace
