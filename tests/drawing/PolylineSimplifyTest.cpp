// Leaving out the points of a curve that lie on the line between their neighbours: ends and
// bends stay, every point left out lies within the tolerance of the line drawn.
#include "drawing/PolylineSimplify.h"

#include <QLineF>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The distance of p from the nearest segment of the polyline.
double distanceFromPolyline(QPointF p, const QPolygonF &line)
{
    double nearest = INFINITY;
    for (int k = 1; k < line.size(); ++k) {
        const QPointF a = line[k - 1], b = line[k];
        const QPointF along = b - a;
        const double length2 = QPointF::dotProduct(along, along);
        const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, along) / length2, 0.0, 1.0) : 0;
        nearest = std::min(nearest, QLineF(p, a + t * along).length());
    }
    return nearest;
}

} // namespace

TEST(PolylineSimplifyTest, StraightRunsShrinkToTheirEndsAndBendsStay)
{
    QPolygonF straight;
    for (int k = 0; k <= 100; ++k)
        straight << QPointF(k * 0.3, 2 + k * 0.1);
    EXPECT_EQ(simplifiedPolyline(straight, 0.01), QPolygonF({ straight.front(), straight.back() }));

    // A closed square traced point by point keeps its corners and its closing point.
    QPolygonF square;
    for (int k = 0; k < 10; ++k)
        square << QPointF(k, 0);
    for (int k = 0; k < 10; ++k)
        square << QPointF(10, k);
    for (int k = 10; k > 0; --k)
        square << QPointF(k, 10);
    for (int k = 10; k >= 0; --k)
        square << QPointF(0, k);
    EXPECT_EQ(simplifiedPolyline(square, 0.01),
        QPolygonF({ QPointF(0, 0), QPointF(10, 0), QPointF(10, 10), QPointF(0, 10), QPointF(0, 0) }));

    // A bend of more than the tolerance stays; short lines are left as they are.
    const QPolygonF bend({ QPointF(0, 0), QPointF(5, 0.02), QPointF(10, 0) });
    EXPECT_EQ(simplifiedPolyline(bend, 0.01), bend);
    EXPECT_EQ(simplifiedPolyline(bend, 0.03).size(), 2);
    EXPECT_EQ(simplifiedPolyline(QPolygonF({ QPointF(1, 1) }), 1).size(), 1);
}

// A wavy closed curve with a point every small step, as a traced curve has: far fewer points
// remain, and none of those left out lies farther than the tolerance from the line drawn.
TEST(PolylineSimplifyTest, EveryPointLeftOutLiesWithinTheTolerance)
{
    QPolygonF curve;
    constexpr int Steps = 4000;
    for (int k = 0; k <= Steps; ++k) {
        const double angle = 2 * M_PI * k / Steps;
        const double radius = 300 + 20 * std::sin(5 * angle);
        curve << QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    curve.back() = curve.front();
    for (const double tolerance : { 0.01, 0.05, 0.3 }) {
        SCOPED_TRACE(tolerance);
        const QPolygonF simplified = simplifiedPolyline(curve, tolerance);
        EXPECT_LT(simplified.size(), curve.size() / 4);
        EXPECT_EQ(simplified.front(), simplified.back());
        double worst = 0;
        for (const QPointF &p : curve)
            worst = std::max(worst, distanceFromPolyline(p, simplified));
        EXPECT_LE(worst, tolerance);
    }
}
