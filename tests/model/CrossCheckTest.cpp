// The cross-check: each measured point predicted from the others along its row and column.
#include "model/CrossCheck.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>

namespace {

// A 5 × 5 grid whose logarithm is linear in x and y (every interpolation and one-sided estimate
// then predicts it exactly), with point (2, 2) read ten times too high, point (0, 0) without a
// measured value and point (4, 0) a measured 0.
ValueGrid gridWithOnePointFarOff()
{
    ValueGrid grid(5, 5);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            grid.at(x, y) = 10 * std::exp(0.3 * x + 0.2 * y);
    grid.at(2, 2) *= 10;
    grid.at(0, 0) = ValueGrid::Missing;
    grid.at(4, 0) = 0;
    return grid;
}

} // namespace

TEST(CrossCheckTest, FindsThePointFarOffAndOnlyItsRowAndColumnFeelIt)
{
    for (const engine::InterpolationMethod method :
        { engine::InterpolationMethod::Spline, engine::InterpolationMethod::Monotone }) {
        SCOPED_TRACE(method == engine::InterpolationMethod::Spline ? "spline" : "monotone");
        const CrossCheck check = CrossCheck::of(gridWithOnePointFarOff(), method);
        // Neither the point without a value nor the measured 0 is checked.
        ASSERT_EQ(check.points.size(), 23u);
        for (const CrossCheck::Point &point : check.points) {
            EXPECT_FALSE(point.x == 0 && point.y == 0);
            EXPECT_FALSE(point.x == 4 && point.y == 0);
            if (point.x != 2 && point.y != 2) {
                EXPECT_NEAR(point.ratio, 1, 1e-9) << point.x << ", " << point.y;
            }
        }
        const std::optional<CrossCheck::Point> worst = check.worst();
        ASSERT_TRUE(worst);
        EXPECT_EQ(worst->x, 2);
        EXPECT_EQ(worst->y, 2);
        EXPECT_NEAR(worst->ratio, 0.1, 1e-9); // its neighbours predict the true value
        EXPECT_NEAR(worst->predicted * 10, worst->measured, 1e-6);
        EXPECT_NEAR(*check.medianDeviation(), 1, 1e-9);

        const std::vector<CrossCheck::Point> uncertain = check.uncertain();
        ASSERT_FALSE(uncertain.empty());
        for (const CrossCheck::Point &point : uncertain) {
            EXPECT_TRUE(point.x == 2 || point.y == 2) << point.x << ", " << point.y;
            EXPECT_GT(CrossCheck::deviation(point.ratio), 2);
        }
    }
}

TEST(CrossCheckTest, DeviationAndTheTableFile)
{
    EXPECT_DOUBLE_EQ(CrossCheck::deviation(2), 2);
    EXPECT_DOUBLE_EQ(CrossCheck::deviation(0.25), 4);

    CrossCheck check;
    check.points = { { 2, 3, 150, 30, 0.2 }, { 0, 1, 7.5, 7.5, 1 } };
    const QByteArray file = check.csv(50);
    ASSERT_TRUE(file.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(QString::fromUtf8(file.mid(3)).split(QStringLiteral("\r\n")),
        (QStringList { QStringLiteral("X番号,Y番号,X (cm),Y (cm),測定値,予測値,比 (予測値/測定値)"),
            QStringLiteral("3,4,100,150,150,30,0.2"), QStringLiteral("1,2,0,50,7.5,7.5,1"), QString() }));
    EXPECT_FALSE(CrossCheck().worst());
    EXPECT_FALSE(CrossCheck().medianDeviation());
}
