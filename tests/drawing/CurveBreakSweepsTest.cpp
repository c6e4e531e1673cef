// The curve-break repair sweeps: where markers go and which way they reach.
#include "drawing/CurveBreakSweeps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

// Found by argument-dependent lookup, so they live beside BreakMarker in the global namespace.
static bool operator<(const BreakMarker &a, const BreakMarker &b)
{
    return std::tie(a.x, a.y, a.rightward) < std::tie(b.x, b.y, b.rightward);
}
static bool operator==(const BreakMarker &a, const BreakMarker &b)
{
    return std::tie(a.x, a.y, a.rightward) == std::tie(b.x, b.y, b.rightward);
}
static std::ostream &operator<<(std::ostream &out, const BreakMarker &m)
{
    return out << "(" << m.x << "," << m.y << "," << (m.rightward ? "+" : "-") << ")";
}

namespace {

std::vector<BreakMarker> markersOf(const std::vector<std::vector<double>> &rows, double level)
{
    std::vector<double> cells;
    for (const auto &row : rows)
        cells.insert(cells.end(), row.begin(), row.end());
    const int xmax = int(rows.front().size()) - 1;
    std::vector<BreakMarker> markers;
    const int ymax = int(rows.size()) - 1;
    sweepCurveBreaks(ConstGridView(cells.data(), { xmax + 1, ymax + 1 }, 1, xmax + 1), xmax, ymax, level,
        [&](const BreakMarker &m) { markers.push_back(m); });
    std::sort(markers.begin(), markers.end());
    return markers;
}

TEST(CurveBreakSweepsTest, MarksEveryCrossingFromBothSides)
{
    struct Case {
        const char *name;
        std::vector<std::vector<double>> rows;
        double level;
        std::vector<BreakMarker> markers;
    };
    const std::vector<std::vector<double>> highLeft = { { 9, 9, 1, 1 }, { 9, 9, 1, 1 } };
    const Case cases[] = {
        { "level below every value", highLeft, 0.5, {} },
        { "level above every value", highLeft, 10, {} },
        // High on the left, boundary between x = 1 and x = 2 in both rows: the leftward sweep
        // marks the high element 1 reaching left, the rightward sweep the low element 2 reaching
        // left as well; the columns do not change.
        { "one vertical crossing", highLeft, 5,
            { { 1, 0, false }, { 1, 1, false }, { 2, 0, false }, { 2, 1, false } } },
        // One high element in a column: upward meets it at y = 1 (to high, −) and leaves at y = 0
        // (to low, +); downward meets it at y = 1 (+) and leaves at y = 2 (−). The rows each see
        // one crossing pair at x = 0/1 of the single-column grid: none, as rows have one element.
        { "one high element in a column", { { 1 }, { 9 }, { 1 } }, 5,
            { { 0, 0, true }, { 0, 1, false }, { 0, 1, true }, { 0, 2, false } } },
        // A value equal to the level counts as reached, where a sweep starts and inside it:
        // the crossing lies between the 5 and the 1, in the row sweeps and in the column sweeps.
        { "value equal to the level along a row", { { 5, 5, 1 } }, 5, { { 1, 0, false }, { 2, 0, false } } },
        { "value equal to the level along a column", { { 5 }, { 5 }, { 1 } }, 5,
            { { 0, 1, false }, { 0, 2, false } } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BreakMarker> expected = c.markers;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(markersOf(c.rows, c.level), expected);
    }
}

} // namespace
