// The four isodose traces on small hand-made refined grids: which segments each trace draws and
// how the tracing ends.
#include "drawing/IsodoseTrace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

// A grid written row by row (y outer), as it looks on the map.
struct Grid {
    // Rows are listed with y as the outer index, and every row must be as long as the first,
    // because xmax reads only the front row.
    std::vector<std::vector<double>> rows;

    // Both xmax and ymax are the last index, not the count: a row of three values gives xmax 2,
    // which is the form traceIsodoseCurve takes.
    int xmax() const { return int(rows.front().size()) - 1; }
    int ymax() const { return int(rows.size()) - 1; }
    // Flattens the rows row by row, so value (x, y) lands at index y·(xmax+1)+x. This matches the
    // row stride of xmax+1 that the test passes to ConstGridView.
    std::vector<double> cells() const
    {
        std::vector<double> all;
        for (const auto &row : rows)
            all.insert(all.end(), row.begin(), row.end());
        return all;
    }
};

struct Segment {
    double x1, y1, x2, y2;
    // The ends are interpolated crossings, so they are compared within 1e-9 rather than exactly.
    bool operator==(const Segment &o) const
    {
        auto near = [](double a, double b) { return std::abs(a - b) < 1e-9; };
        return near(x1, o.x1) && near(y1, o.y1) && near(x2, o.x2) && near(y2, o.y2);
    }
};

// Lets gtest print the drawn and expected segment lists when EXPECT_EQ fails.
std::ostream &operator<<(std::ostream &out, const Segment &s)
{
    return out << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
}

// Swaps x and y at both ends of each segment. The diamond is symmetric about its diagonal, so
// traces 3 and 4 are expected to draw traces 1 and 2 mirrored.
std::vector<Segment> transposed(const std::vector<Segment> &segments)
{
    std::vector<Segment> result;
    for (const Segment &s : segments)
        result.push_back({ s.y1, s.x1, s.y2, s.x2 });
    return result;
}

struct TraceCase {
    const char *name;
    Grid grid;
    double level;
    TraceOutcome outcome;
    // The exact segments of the traces listed (others are not checked).
    std::map<int, std::vector<Segment>> segments;
};

// G = 10 − 2·(|x − 3| + |y − 3|): a diamond of points at or above 5 in the middle of the map.
Grid diamond()
{
    // A 7 × 7 grid: 10 at (3, 3), falling by 2 per step of |x−3|+|y−3|, so the level 5 lies where
    // that sum is 2.5.
    Grid grid;
    for (int y = 0; y <= 6; ++y) {
        grid.rows.emplace_back();
        for (int x = 0; x <= 6; ++x)
            grid.rows.back().push_back(10 - 2 * (std::abs(x - 3) + std::abs(y - 3)));
    }
    return grid;
}

// Ends are in units of ten per grid step, on the outline |x−3|+|y−3| = 2.5. For example (10, 25)
// is x 1, y 2.5, halfway between 4 at y 2 and 6 at y 3. (15, 20) is x 1.5, y 2.
const std::vector<Segment> DiamondTop = {
    { 10, 25, 15, 20 },
    { 15, 20, 20, 15 },
    { 20, 15, 25, 10 },
    { 25, 10, 30, 5 },
    { 30, 5, 35, 10 },
    { 35, 10, 40, 15 },
    { 40, 15, 45, 20 },
    { 45, 20, 50, 25 },
};
const std::vector<Segment> DiamondBottom = {
    { 10, 35, 15, 40 },
    { 15, 40, 20, 45 },
    { 20, 45, 25, 50 },
    { 25, 50, 30, 55 },
    { 30, 55, 35, 50 },
    { 35, 50, 40, 45 },
    { 40, 45, 45, 40 },
    { 45, 40, 50, 35 },
};

// Each case names the expected outcome and the exact segments of chosen traces. Traces that are
// listed but expected empty must draw nothing.
TEST(IsodoseTraceTest, TracesDrawTheExpectedSegments)
{
    const TraceCase cases[] = {
        { "level above every value: nothing drawn, ends in the search of the last trace",
            { { { 1, 2, 3 }, { 4, 5, 6 } } }, 7, TraceOutcome::NoLineForLastTrace,
            { { 1, {} }, { 2, {} }, { 3, {} }, { 4, {} } } },
        { "whole map at or above the level: every boundary on the edge, nothing drawn",
            { { { 6, 6, 6 }, { 6, 6, 6 }, { 6, 6, 6 } } }, 5, TraceOutcome::Completed,
            { { 1, {} }, { 2, {} }, { 3, {} }, { 4, {} } } },
        { "closed region inside the map: outlined from four sides", diamond(), 5, TraceOutcome::Completed,
            { { 1, DiamondTop }, { 2, DiamondBottom }, { 3, transposed(DiamondTop) },
                { 4, transposed(DiamondBottom) } } },
        { "region touching the top edge: the edge is followed with the pen up",
            { { { 10, 10, 10, 0, 0 }, { 10, 10, 10, 10, 0 }, { 0, 0, 0, 0, 0 } } }, 5,
            TraceOutcome::Completed, { { 1, { { 25, 0, 30, 5 } } } } },
        { "two regions side by side: the top trace stops at the low column between them",
            { { { 0, 0, 0, 0, 0 }, { 10, 10, 0, 10, 10 }, { 10, 10, 0, 10, 10 } } }, 5,
            TraceOutcome::Completed, { { 1, { { 0, 5, 10, 5 } } } } },
        { "crossing beyond 1.42 steps restarts the trace with the pen up",
            { { { 0, 10, 0, 0 }, { 0, 3, 0, 0 }, { 10, 10, 10, 10 } } }, 5, TraceOutcome::Completed,
            { { 1, { { 20, 15, 30, 15 } } } } },
        // Column 0 reaches the level at y = 2.5, column 1 already at y = 0.5: the boundary jumps
        // two rows. The first crossing lies 1.25 steps from the start, too far to be joined;
        // the curve goes on from there.
        { "boundary jumping two refined steps: the far crossing is not joined to the last point",
            { { { 0, 0, 0 }, { 0, 10, 0 }, { 0, 4, 0 }, { 10, 10, 0 } } }, 5, TraceOutcome::Completed,
            { { 1, { { 12.5, 20, 5, 10 }, { 5, 10, 10, 5 } } } } },
        { "equal values across a step: stops after what was drawn",
            { { { 4, 4, 4, 4 }, { 4, 4, 6, 4 }, { 4, 4, 4, 4 }, { 6, 6, 6, 4 } } }, 5,
            TraceOutcome::EqualValues, { { 1, { { 0, 25, 10, 25 } } }, { 2, {} }, { 3, {} }, { 4, {} } } },
    };

    for (const TraceCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> cells = c.grid.cells();
        // The grid is passed flat with its size and a row stride of xmax+1, and traced up to the
        // last indices.
        const ConstGridView view(
            cells.data(), { c.grid.xmax() + 1, c.grid.ymax() + 1 }, 1, c.grid.xmax() + 1);
        // Collects segments by trace number as the callback reports them, in drawing order, so the
        // expected lists also fix the order.
        std::map<int, std::vector<Segment>> drawn;
        const TraceOutcome outcome = traceIsodoseCurve(
            view, c.grid.xmax(), c.grid.ymax(), c.level, [&](int trace, QPointF from, QPointF to) {
                drawn[trace].push_back({ from.x(), from.y(), to.x(), to.y() });
            });
        EXPECT_EQ(outcome, c.outcome);
        for (const auto &[trace, expected] : c.segments) {
            SCOPED_TRACE(testing::Message() << "trace " << trace);
            // operator[] creates an empty list for a trace that drew nothing, so it compares equal
            // to an expected {}.
            EXPECT_EQ(drawn[trace], expected);
        }
    }
}

// On a wavy surface, every segment spans at most one refined step (10 units) in x and in y, and
// every end lies within the grid, whose far edge is 10·max.
TEST(IsodoseTraceTest, SegmentsStayWithinOneRefinedStepAndInsideTheGrid)
{
    // A hill with ripples: a wavy outline whose boundaries jump between lines.
    constexpr int Xmax = 40;
    constexpr int Ymax = 30;
    std::vector<double> cells;
    for (int y = 0; y <= Ymax; ++y)
        for (int x = 0; x <= Xmax; ++x)
            cells.push_back(60 + 40 * std::exp(-((x - 20) * (x - 20) + (y - 15) * (y - 15)) / 150.0)
                + 8 * std::sin(x / 1.3) * std::cos(y / 1.7));
    // Counts the segments so that a trace drawing almost nothing cannot pass the bounds checks by
    // default.
    int count = 0;
    const TraceOutcome outcome
        = traceIsodoseCurve(ConstGridView(cells.data(), { Xmax + 1, Ymax + 1 }, 1, Xmax + 1), Xmax, Ymax, 75,
            [&](int, QPointF from, QPointF to) {
                ++count;
                EXPECT_LE(std::abs(to.x() - from.x()), 10.0);
                EXPECT_LE(std::abs(to.y() - from.y()), 10.0);
                for (QPointF p : { from, to }) {
                    EXPECT_GE(p.x(), 0);
                    EXPECT_LE(p.x(), 10.0 * Xmax);
                    EXPECT_GE(p.y(), 0);
                    EXPECT_LE(p.y(), 10.0 * Ymax);
                }
            });
    EXPECT_EQ(outcome, TraceOutcome::Completed);
    // Thirty segments is a floor showing the level 75 really crosses the hill, whose values run
    // from about 60 to 100 plus the ripple.
    EXPECT_GT(count, 30);
}

} // namespace
