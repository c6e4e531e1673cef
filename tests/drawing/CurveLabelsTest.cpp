// Curve labels give way to measured values and the plan's outlines, and may take the straightest
// stretch of their curve; without options they are placed as before.
#include "drawing/CurveLabels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const QSizeF Label(40, 10);
const QRectF Bounds(-50, 0, 500, 200);

// A curve along y = 100 from x = 0 to 300, with a ripple of `ripple` units over its first half.
QPolygonF rippledLine(double ripple)
{
    QPolygonF line;
    for (double x = 0; x <= 300; x += 2)
        line << QPointF(x, 100 + (x < 150 ? ripple * std::sin(x / 8) : 0));
    return line;
}

bool hitsAny(const std::vector<CurveLabelPlacement> &labels, const PageObstacles &obstacles)
{
    return std::any_of(
        labels.begin(), labels.end(), [&](const CurveLabelPlacement &l) { return obstacles.hits(l.box); });
}

TEST(CurveLabelsTest, LabelsMoveOffMeasuredValuesAndOutlines)
{
    const struct {
        const char *name;
        PageObstacles avoid;
    } cases[] = {
        { "a measured value on the curve's first stretch", { { QRectF(10, 95, 30, 10) }, {}, {} } },
        { "the plan's outline across the curve",
            { {}, {}, { QPolygonF({ QPointF(25, 50), QPointF(25, 150) }) } } },
        { "a turned label of another curve",
            { {}, { QPolygonF({ QPointF(0, 90), QPointF(60, 90), QPointF(60, 110), QPointF(0, 110) }) },
                {} } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QPolygonF> taken;
        const std::vector<CurveLabelPlacement> before
            = placeCurveLabels({ rippledLine(0) }, Label, Bounds, taken);
        ASSERT_FALSE(before.empty());
        EXPECT_TRUE(hitsAny(before, c.avoid)) << "the case must be in the way of a label placed without it";

        taken.clear();
        const std::vector<CurveLabelPlacement> after = placeCurveLabels(
            { rippledLine(0) }, Label, Bounds, taken, CurveLabelOptions { c.avoid, false });
        ASSERT_FALSE(after.empty());
        EXPECT_FALSE(hitsAny(after, c.avoid));
        EXPECT_EQ(taken.size(), after.size());
    }
}

TEST(CurveLabelsTest, TheStraightestStretchIsTakenWhenAsked)
{
    // A ripple the label tolerates (within a quarter of its height) over the first half.
    std::vector<QPolygonF> taken;
    const std::vector<CurveLabelPlacement> first = placeCurveLabels({ rippledLine(1) }, Label, Bounds, taken);
    ASSERT_FALSE(first.empty());
    EXPECT_LT(first.front().centre.x(), 150) << "the first straight-enough run is on the ripple";

    taken.clear();
    const std::vector<CurveLabelPlacement> straightest
        = placeCurveLabels({ rippledLine(1) }, Label, Bounds, taken, CurveLabelOptions { {}, true });
    ASSERT_FALSE(straightest.empty());
    EXPECT_GT(straightest.front().centre.x() - Label.width() * 0.65, 150);
    EXPECT_NEAR(straightest.front().degrees, 0, 1e-9);
    // Labels of one curve stay apart.
    for (std::size_t i = 1; i < straightest.size(); ++i)
        EXPECT_FALSE(convexPolygonsOverlap(straightest[i].box, straightest[0].box));
}

} // namespace
