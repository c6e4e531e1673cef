// The widget-free rules of the input window: display patterns, canvas scale.
#include "GridSetupCases.h"
#include "model/CanvasGridScale.h"
#include "model/NumberPattern.h"

#include <gtest/gtest.h>

#include <cmath>

// Halves round away from zero here (−1.25 becomes "-1.3"). A zero decimal is left out but the
// point is kept: 9.96 becomes "10." and 0.04 becomes "0.".
TEST(NumberPattern, OneDecimalAlwaysWritesThePoint)
{
    const struct {
        double value;
        const char *expected;
    } cases[] = {
        { 0, "0." },
        { 7, "7." },
        { 12.34, "12.3" },
        { 12.35, "12.4" },
        { 0.05, "0.1" },
        { 0.04, "0." },
        { 9.96, "10." },
        { 1234.56, "1234.6" },
        { 100000, "100000." },
        { -1.25, "-1.3" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(formatOneDecimal(c.value), QString::fromUtf8(c.expected));
    }
}

// A value that one decimal would show as "0." takes three significant digits instead.
TEST(NumberPattern, PointValueShowsSmallValuesWithThreeSignificantDigits)
{
    // 0.049 would show as "0." with one decimal, so it keeps three significant digits instead.
    // 0.05 rounds up to "0.1" and keeps the one-decimal form.
    const struct {
        double value;
        const char *expected;
    } cases[] = { { 0, "0." }, { 0.00123, "0.00123" }, { 0.0012345, "0.00123" }, { 0.049, "0.049" },
        { 0.05, "0.1" }, { 12.34, "12.3" } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(formatPointValue(c.value), QString::fromUtf8(c.expected));
    }
}

// −0.4 rounds to zero and is written "0", not "-0".
TEST(NumberPattern, WholeNumberRoundsHalvesAwayFromZero)
{
    const struct {
        double value;
        const char *expected;
    } cases[] = { { 62, "62" }, { -15, "-15" }, { -0.4, "0" }, { 2.5, "3" }, { -2.5, "-3" }, { 0, "0" } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(formatWholeNumber(c.value), QString::fromUtf8(c.expected));
    }
}

TEST(CanvasGridScale, CentresTheGridWithTheCanvasProportions)
{
    for (const GridSetupCase &c : gridSetupCases) {
        SCOPED_TRACE(c.name);
        // The scale is given mesh counts, which are the point counts minus one.
        const double mx = c.pointsX - 1, my = c.pointsY - 1;
        const CanvasGridScale scale = CanvasGridScale::forMeshCounts(mx, my);
        EXPECT_NEAR(scale.height, c.height, 1e-4);
        EXPECT_NEAR(scale.width, c.width, 1e-4);
        EXPECT_NEAR(scale.top, c.top, 1e-4);
        EXPECT_NEAR(scale.left, c.left, 1e-4);
        EXPECT_NEAR(scale.ratioA, c.ratioA, 1e-4);
        EXPECT_NEAR(scale.ratioB, c.ratioB, 1e-4);
        // Every grid keeps the canvas ratio of 175 to 165 and starts at −100 or less on both axes.
        EXPECT_NEAR(scale.width / scale.height, 175.0 / 165.0, 1e-12);
        EXPECT_LE(scale.top, -100);
        EXPECT_LE(scale.left, -100);
        EXPECT_EQ(inputCanvasFontSize(mx, my), c.fontSize);
    }
}

TEST(CanvasGridScale, AxisCaptionsSitBesideTheGrid)
{
    using Captions = std::vector<std::pair<QString, QPointF>>;
    // Flattens the captions into text and corner pairs, so a whole layout is compared in one
    // expectation.
    const auto flatten = [](const std::vector<AxisCaption> &captions) {
        Captions out;
        for (const AxisCaption &c : captions)
            out.emplace_back(c.text, c.topLeft);
        return out;
    };
    // 11 × 8 points: "Y" lands on the 5 of the Y axis, as the layout has always had it.
    EXPECT_EQ(flatten(axisCaptions(10, 7)),
        (Captions { { "0", { -5, -60 } }, { " 5 ", { 480, -60 } }, { " 10 ", { 950, -60 } },
            { "X", { 800, -80 } }, { "0", { -40, -20 } }, { " 5 ", { -80, 490 } }, { "Y", { -80, 500 } } }));
    // With a single mesh, only the "0" captions remain, and "X" and "Y" move to −100.
    EXPECT_EQ(flatten(axisCaptions(1, 1)),
        (Captions {
            { "0", { -5, -60 } }, { "X", { -100, -80 } }, { "0", { -40, -20 } }, { "Y", { -80, -100 } } }));
}
