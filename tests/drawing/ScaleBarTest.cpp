// The page's scale bar: a round length from the mesh spacing.
#include "drawing/ScaleBar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// The bar is the smallest 1, 2 or 5 times a power of ten in centimetres not below the spacing: 30
// gives 50, 120 gives 200, 0.3 gives 0.5. Labels switch to metres from 100 cm, and below 1 cm they
// are in millimetres.
TEST(ScaleBarTest, TheShortestRoundLengthOfAtLeastOneMesh)
{
    const struct {
        double spacingCm;
        double lengthCm;
        const char *label;
    } cases[] = {
        { 50, 50, "50 cm" },
        { 30, 50, "50 cm" },
        { 25, 50, "50 cm" },
        { 100, 100, "1 m" },
        { 75, 100, "1 m" },
        { 120, 200, "2 m" },
        { 200, 200, "2 m" },
        { 300, 500, "5 m" },
        { 600, 1000, "10 m" },
        { 10, 10, "10 cm" },
        { 15, 20, "20 cm" },
        { 0.3, 0.5, "5 mm" },
    };
    for (const auto &c : cases) {
        const std::optional<ScaleBar> bar = ScaleBar::forMeshSpacing(c.spacingCm);
        ASSERT_TRUE(bar) << c.spacingCm;
        EXPECT_DOUBLE_EQ(bar->lengthCm, c.lengthCm) << c.spacingCm;
        // meshes is the bar length in mesh spacings, e.g. 50 / 30 ≈ 1.67 for a 30 cm spacing.
        EXPECT_DOUBLE_EQ(bar->meshes, c.lengthCm / c.spacingCm) << c.spacingCm;
        EXPECT_EQ(bar->label, QString::fromUtf8(c.label)) << c.spacingCm;
    }
}

TEST(ScaleBarTest, NoBarWithoutAPositiveSpacing)
{
    // Zero, negative, NaN and infinite spacings all yield no bar.
    for (const double spacing : { 0.0, -50.0, std::nan(""), std::numeric_limits<double>::infinity() })
        EXPECT_FALSE(ScaleBar::forMeshSpacing(spacing)) << spacing;
    // A length outside the cases above, 150 cm, is still given in metres with a decimal.
    EXPECT_EQ(lengthText(150), QStringLiteral("1.5 m"));
}
