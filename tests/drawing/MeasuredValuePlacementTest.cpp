// Measured values beside their points: never over another value, a marker, the frame's edge,
// a plan text or outline; a grid too dense for the smallest type is reported, not crammed.
#include "drawing/MeasuredValuePlacement.h"
#include "MonospaceMeasure.h"

#include <gtest/gtest.h>

#include <QLineF>

namespace {

constexpr double Radius = 2;

// A grid of nx × ny points `pitch` apart from (pitch, pitch), in a frame one pitch beyond them,
// each value "1230" 9 units tall.
MeasuredValueRequest gridRequest(int nx, int ny, double pitch)
{
    MeasuredValueRequest request;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            request.points.emplace_back(pitch * (i + 1), pitch * (j + 1));
    request.markerRadius = Radius;
    request.textSizes.assign(request.points.size(), monospaceMeasure(9)(QStringLiteral("1230")));
    request.frame = QRectF(0, 0, pitch * (nx + 1), pitch * (ny + 1));
    return request;
}

// Every box inside the frame, clear of the other boxes, of every marker and of what was taken.
void expectClear(const MeasuredValueRequest &request, const MeasuredValueLayout &layout)
{
    ASSERT_EQ(layout.boxes.size(), request.points.size());
    for (std::size_t i = 0; i < layout.boxes.size(); ++i) {
        const QRectF &box = layout.boxes[i];
        EXPECT_TRUE(request.frame.contains(box)) << i;
        EXPECT_FALSE(request.taken.hits(box)) << i;
        for (std::size_t j = 0; j < layout.boxes.size(); ++j) {
            const QRectF marker(request.points[j] - QPointF(Radius, Radius), QSizeF(2 * Radius, 2 * Radius));
            EXPECT_FALSE(boxesOverlap(box, marker)) << i << " over marker " << j;
            if (j > i) {
                EXPECT_FALSE(boxesOverlap(box, layout.boxes[j])) << i << " over " << j;
            }
        }
        // Beside its own point: within a text's size of it.
        EXPECT_LT(QLineF(box.center(), request.points[i]).length(), box.width() + 2 * Radius) << i;
    }
}

TEST(MeasuredValuePlacementTest, ValuesGoBesideTheirPointsClearOfEverything)
{
    const struct {
        const char *name;
        MeasuredValueRequest request;
        QPointF firstBoxCentreSide; // the side of its point the first value is expected on (0: any)
    } cases[] = {
        { "a sparse grid: below right, as typed in", gridRequest(3, 3, 60), { 1, 1 } },
        { "the frame hugs the first column: the value goes right",
            [] {
                MeasuredValueRequest r = gridRequest(3, 3, 60);
                r.frame.setLeft(55);
                return r;
            }(),
            { 1, 0 } },
        { "the last row against the frame's bottom: above",
            [] {
                MeasuredValueRequest r = gridRequest(1, 1, 60);
                r.frame.setBottom(63);
                return r;
            }(),
            { 1, -1 } },
        { "a plan text below right and right of the point: another side",
            [] {
                MeasuredValueRequest r = gridRequest(1, 1, 60);
                r.taken.boxes.push_back(QRectF(60, 50, 40, 30));
                return r;
            }(),
            { -1, 0 } },
        { "an outline through the right-hand places: the value moves off the line",
            [] {
                MeasuredValueRequest r = gridRequest(1, 1, 60);
                r.taken.lines.push_back(QPolygonF({ QPointF(70, 0), QPointF(70, 120) }));
                return r;
            }(),
            { -1, 0 } },
        { "a 17 × 14 grid of A4 width (30 units apart)", gridRequest(17, 14, 30), { 0, 0 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const MeasuredValueLayout layout = placeMeasuredValues(c.request);
        ASSERT_TRUE(layout.fits);
        EXPECT_EQ(layout.share, 1);
        expectClear(c.request, layout);
        const QPointF offset = layout.boxes[0].center() - c.request.points[0];
        if (c.firstBoxCentreSide.x() != 0) {
            EXPECT_GT(offset.x() * c.firstBoxCentreSide.x(), 0);
        }
        if (c.firstBoxCentreSide.y() != 0) {
            EXPECT_GT(offset.y() * c.firstBoxCentreSide.y(), 0);
        }
    }
}

TEST(MeasuredValuePlacementTest, ADenseGridShrinksTheTypeDownToTheSmallestThenGivesUp)
{
    // 25 × 25 points 21 units apart: "1230" (21.6 wide) has no room at its full size, a tenth
    // smaller it has.
    MeasuredValueRequest dense = gridRequest(25, 25, 21);
    dense.smallestShare = 0.6;
    const MeasuredValueLayout shrunk = placeMeasuredValues(dense);
    ASSERT_TRUE(shrunk.fits);
    EXPECT_LT(shrunk.share, 1);
    EXPECT_GE(shrunk.share, 0.6);
    expectClear(dense, shrunk);

    // Not allowed to shrink, or far too dense: no layout at all.
    for (const auto &[pitch, smallest] : { std::pair { 21.0, 1.0 }, std::pair { 8.0, 0.6 } }) {
        MeasuredValueRequest request = gridRequest(25, 25, pitch);
        request.smallestShare = smallest;
        const MeasuredValueLayout layout = placeMeasuredValues(request);
        EXPECT_FALSE(layout.fits) << pitch;
        EXPECT_TRUE(layout.boxes.empty()) << pitch;
    }
}

TEST(MeasuredValuePlacementTest, ACrowdedPointIsPlacedBeforeItsNeighboursTakeItsRoom)
{
    // The second point sits at the frame's left edge, where only its places right and above
    // right are free; the first, placed first, would take both with its first free place
    // (below left: its right is taken by a plan text).
    MeasuredValueRequest request;
    request.markerRadius = Radius;
    request.points = { QPointF(40, 30), QPointF(4, 40) };
    request.textSizes.assign(2, QSizeF(21.6, 9));
    request.frame = QRectF(0, 0, 80, 50);
    request.taken.boxes.push_back(QRectF(60, 0, 20, 60));
    const MeasuredValueLayout layout = placeMeasuredValues(request);
    ASSERT_TRUE(layout.fits);
    expectClear(request, layout);
}

// A plan text written over one point leaves that value no place clear of it: that value alone
// gives the text up, the others still keep clear of it, and the grid is not reported too dense.
TEST(MeasuredValuePlacementTest, OnlyAPointWithoutRoomGivesUpThePlansTexts)
{
    MeasuredValueRequest request = gridRequest(3, 1, 60);
    // Covers every place around the middle point (120, 60) and the right of the first point.
    const QRectF planText(75, 30, 90, 60);
    request.soft.boxes.push_back(planText);
    const MeasuredValueLayout layout = placeMeasuredValues(request);
    ASSERT_TRUE(layout.fits);
    expectClear(request, layout);
    EXPECT_FALSE(planText.intersects(layout.boxes[0]));
    EXPECT_TRUE(planText.intersects(layout.boxes[1]));
    EXPECT_FALSE(planText.intersects(layout.boxes[2]));
}

} // namespace
