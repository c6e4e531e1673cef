// Marching squares on small refined grids: the saddle rule, and curves that are closed or end on
// the grid's edge on a grid with saddles between two sources.
#include "drawing/ContinuousIsoline.h"

#include <QPainterPath>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

// Values stored with x fastest, as the factor-100 grid is.
struct Grid {
    int xmax;
    int ymax;
    std::vector<double> cells;

    ConstGridView view() const { return ConstGridView(cells.data(), { xmax + 1, ymax + 1 }, 1, xmax + 1); }
};

template <class Value> Grid sampled(int xmax, int ymax, Value value)
{
    Grid grid { xmax, ymax, {} };
    for (int y = 0; y <= ymax; ++y)
        for (int x = 0; x <= xmax; ++x)
            grid.cells.push_back(value(x, y));
    return grid;
}

// Two sources of equal strength side by side: between them the dose falls to a saddle.
Grid twoSources(int size)
{
    const double width = size * size / 90.0;
    const auto source = [width](double dx, double dy) { return 1000.0 / (1 + (dx * dx + dy * dy) / width); };
    return sampled(size, size, [size, source](int x, int y) {
        return source(x - size * 0.3, y - size * 0.5) + source(x - size * 0.7, y - size * 0.55);
    });
}

// The value near the saddle point midway between the two sources.
double saddleOf(const Grid &grid)
{
    const int size = grid.xmax;
    return grid.cells[std::size_t(size / 2 + std::lround(size * 0.525) * (size + 1))];
}

using Segment = std::pair<std::pair<double, double>, std::pair<double, double>>;

std::set<Segment> segmentsOf(const std::vector<QPolygonF> &lines)
{
    std::set<Segment> segments;
    for (const QPolygonF &line : lines) {
        EXPECT_EQ(line.size(), 2);
        auto a = std::make_pair(
            std::round(line.front().x() * 1e9) / 1e9, std::round(line.front().y() * 1e9) / 1e9);
        auto b = std::make_pair(
            std::round(line.back().x() * 1e9) / 1e9, std::round(line.back().y() * 1e9) / 1e9);
        segments.insert(a < b ? Segment { a, b } : Segment { b, a });
    }
    return segments;
}

bool onEdge(QPointF p, int xmax, int ymax)
{
    return p.x() == 0 || p.y() == 0 || p.x() == xmax || p.y() == ymax;
}

} // namespace

// One high element among low ones, at and around the ends of the runs the prepared grid sums
// up (64 elements, the next run's first included): every trace rings it, on the right edge
// too, whose outline follows the grid's border.
TEST(ContinuousIsolineTest, AHighElementIsFoundWhereverItLiesAlongTheRow)
{
    constexpr int Xmax = 129;
    for (const int at : { 0, 1, 63, 64, 65, 127, 128, 129 }) {
        SCOPED_TRACE(at);
        const Grid grid = sampled(Xmax, 4, [at](int x, int y) { return x == at && y == 2 ? 10.0 : 0.0; });
        const IsolineGrid prepared(grid.view(), Xmax, 4);
        const std::vector<QPolygonF> rings = prepared.regionOutlines(5);
        ASSERT_EQ(rings.size(), 1u);
        EXPECT_TRUE(rings.front().boundingRect().contains(QPointF(at, 2)));
        EXPECT_EQ(rings.front().front(), rings.front().back());
        const std::vector<QPolygonF> curves = prepared.curves(5);
        ASSERT_EQ(curves.size(), 1u);
        const QRectF around = curves.front().boundingRect();
        EXPECT_GE(around.right(), std::min(at + 0.5, double(Xmax)));
        EXPECT_LE(around.left(), std::max(at - 0.5, 0.0));
    }
}

// One cell, high corners top-left (10) and bottom-right (10), low corners 0: the corner
// average 5 decides whether the high corners are joined.
TEST(ContinuousIsolineTest, SaddleCellIsResolvedByTheAverageOfItsCorners)
{
    const Grid saddle { 1, 1, { 10, 0, 0, 10 } };
    SCOPED_TRACE("level 4: the average is high, the cuts go round the low corners");
    EXPECT_EQ(segmentsOf(traceContinuousIsolines(saddle.view(), 1, 1, 4)),
        (std::set<Segment> { { { 0.6, 0 }, { 1, 0.4 } }, { { 0, 0.6 }, { 0.4, 1 } } }));
    SCOPED_TRACE("level 6: the average is low, the cuts go round the high corners");
    EXPECT_EQ(segmentsOf(traceContinuousIsolines(saddle.view(), 1, 1, 6)),
        (std::set<Segment> { { { 0, 0.4 }, { 0.4, 0 } }, { { 0.6, 1 }, { 1, 0.6 } } }));
    SCOPED_TRACE("the other diagonal, level 4");
    const Grid other { 1, 1, { 0, 10, 10, 0 } };
    EXPECT_EQ(segmentsOf(traceContinuousIsolines(other.view(), 1, 1, 4)),
        (std::set<Segment> { { { 0, 0.4 }, { 0.4, 0 } }, { { 0.6, 1 }, { 1, 0.6 } } }));
}

// Levels around the saddle value between the two sources, and exactly on grid values: every
// curve is closed or runs from the grid's edge to the grid's edge, and its steps stay within a
// cell.
TEST(ContinuousIsolineTest, CurvesAreClosedOrEndOnTheGridEdge)
{
    const int size = 150; // rows of three runs: curves cross runs and run ends
    const Grid grid = twoSources(size);
    const double saddle = saddleOf(grid);
    for (double level : { saddle - 1, saddle, saddle + 0.01, saddle + 1, 50.0, 200.0, 900.0, grid.cells[0],
             grid.cells[std::size_t(45 + 75 * (size + 1))] }) {
        SCOPED_TRACE(level);
        const std::vector<QPolygonF> lines = traceContinuousIsolines(grid.view(), size, size, level);
        ASSERT_FALSE(lines.empty());
        for (const QPolygonF &line : lines) {
            ASSERT_GE(line.size(), 2);
            const bool closed = line.front() == line.back();
            EXPECT_TRUE(closed || (onEdge(line.front(), size, size) && onEdge(line.back(), size, size)))
                << "open curve from (" << line.front().x() << "," << line.front().y() << ") to ("
                << line.back().x() << "," << line.back().y() << ")";
            for (int i = 1; i < line.size(); ++i)
                EXPECT_LE(
                    std::abs(line[i].x() - line[i - 1].x()) + std::abs(line[i].y() - line[i - 1].y()), 2.0);
        }
    }
}

// Below the saddle's level one curve goes round both sources, above it one round each.
TEST(ContinuousIsolineTest, SourcesJoinBelowTheSaddleLevel)
{
    const int size = 100;
    const Grid grid = twoSources(size);
    const double saddle = saddleOf(grid);
    EXPECT_EQ(traceContinuousIsolines(grid.view(), size, size, saddle * 0.9).size(), 1u);
    EXPECT_EQ(traceContinuousIsolines(grid.view(), size, size, saddle * 1.1).size(), 2u);
}

// The region outlines are closed rings whose odd-even filling holds exactly the high elements
// (away from the cut lines), with the grid's edge closing the regions that reach it.
TEST(ContinuousIsolineTest, RegionOutlinesCoverTheHighElements)
{
    const int size = 140;
    const Grid grid = twoSources(size);
    for (double level : { 10.0, 60.0, 300.0 }) {
        SCOPED_TRACE(level);
        QPainterPath region;
        region.setFillRule(Qt::OddEvenFill);
        for (const QPolygonF &ring : traceRegionOutlines(grid.view(), size, size, level)) {
            ASSERT_EQ(ring.front(), ring.back());
            region.addPolygon(ring);
        }
        int checked = 0;
        for (int y = 0; y <= size; ++y)
            for (int x = 0; x <= size; ++x) {
                // Points a little inside the element's quarter cell, off the cut lines.
                const QPointF probe(x + (x < size ? 0.01 : -0.01), y + (y < size ? 0.01 : -0.01));
                const double v = grid.cells[std::size_t(x + y * (size + 1))];
                if (std::abs(v - level) < level * 0.05)
                    continue;
                EXPECT_EQ(region.contains(probe), v >= level) << x << "," << y;
                ++checked;
            }
        EXPECT_GT(checked, 1000);
    }
}

// Elements exactly at the level put a cut on both edges that meet at them, and an outline runs
// along the grid's border through every border element: no line repeats a point, and an
// outline's straight run along the border is one step from its first to its last element.
TEST(ContinuousIsolineTest, LinesRepeatNoPointAndOutlinesRunStraightAlongTheBorder)
{
    const Grid everywhereHigh = sampled(200, 150, [](int, int) { return 7.0; });
    const std::vector<QPolygonF> whole = traceRegionOutlines(everywhereHigh.view(), 200, 150, 5);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole.front().size(), 5) << "the four corners and the closing point";
    EXPECT_EQ(whole.front().boundingRect(), QRectF(0, 0, 200, 150));

    // Steps of whole units: many elements lie exactly at levels 2 and 3.
    const int size = 90;
    const Grid steps = sampled(size, size, [](int x, int y) { return std::floor((x + y) / 30.0); });
    for (double level : { 2.0, 3.0 }) {
        SCOPED_TRACE(level);
        for (const auto &lines : { traceContinuousIsolines(steps.view(), size, size, level),
                 traceRegionOutlines(steps.view(), size, size, level) }) {
            ASSERT_FALSE(lines.empty());
            for (const QPolygonF &line : lines)
                for (int i = 1; i < line.size(); ++i)
                    EXPECT_NE(line[i], line[i - 1]) << "at point " << i;
        }
    }
}
