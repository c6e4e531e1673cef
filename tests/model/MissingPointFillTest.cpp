// The missing-point fill on plain grids.
#include "model/MissingPointFill.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr double Missing = -1;

// rows[j][i]: the grid as it looks on the canvas, row j from the top.
using Rows = std::vector<std::vector<double>>;

MissingPointFill::Grid gridOf(const Rows &rows)
{
    MissingPointFill::Grid grid {};
    for (auto &column : grid)
        column.fill(-7); // outside the grid: must never be read or written
    for (size_t j = 0; j < rows.size(); ++j)
        for (size_t i = 0; i < rows[j].size(); ++i)
            grid[i][j] = rows[j][i];
    return grid;
}

Rows rowsOf(const MissingPointFill::Grid &grid, const Rows &shape)
{
    Rows rows = shape;
    for (size_t j = 0; j < rows.size(); ++j)
        for (size_t i = 0; i < rows[j].size(); ++i)
            rows[j][i] = grid[i][j];
    return rows;
}

} // namespace

TEST(MissingPointFill, FillsEdgesThenRowsFromKnownValuesOnly)
{
    using Outcome = MissingPointFill::Outcome;
    const struct {
        const char *name;
        Rows before;
        Outcome outcome;
        Rows after;
    } cases[] = {
        { "2x2_complete", { { 1, 2 }, { 3, 4 } }, Outcome::NothingMissing, { { 1, 2 }, { 3, 4 } } },
        // The centre takes the mean of its row; 100 above and 0 below play no part.
        { "centre_only", { { 1, 100, 3 }, { 10, Missing, 30 }, { 5, 0, 7 } }, Outcome::Filled,
            { { 1, 100, 3 }, { 10, 20, 30 }, { 5, 0, 7 } } },
        { "left_edge_column", { { 100, 1 }, { Missing, 1 }, { Missing, 1 }, { Missing, 1 }, { 20, 1 } },
            Outcome::Filled, { { 100, 1 }, { 80, 1 }, { 60, 1 }, { 40, 1 }, { 20, 1 } } },
        { "row_with_two_gaps", { { 10, Missing, Missing, 40 }, { 1, 1, 1, 1 } }, Outcome::Filled,
            { { 10, 20, 30, 40 }, { 1, 1, 1, 1 } } },
        // Points filled in a line never serve as support for the next gap.
        { "row_with_three_known", { { 0, Missing, 10, Missing, Missing, 40 }, { 1, 1, 1, 1, 1, 1 } },
            Outcome::Filled, { { 0, 5, 10, 20, 30, 40 }, { 1, 1, 1, 1, 1, 1 } } },
        // Only the corners: edges first, then rows, give the bilinear surface.
        { "corners_only",
            { { 0, Missing, Missing, 30 }, { Missing, Missing, Missing, Missing },
                { 60, Missing, Missing, 150 } },
            Outcome::Filled, { { 0, 10, 20, 30 }, { 30, 50, 70, 90 }, { 60, 90, 120, 150 } } },
        { "missing_lower_left_corner", { { 1, 2 }, { Missing, 4 } }, Outcome::CornerMissing,
            { { 1, 2 }, { Missing, 4 } } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MissingPointFill::Grid grid = gridOf(c.before);
        const int lastX = static_cast<int>(c.before[0].size()) - 1;
        const int lastY = static_cast<int>(c.before.size()) - 1;
        EXPECT_EQ(MissingPointFill::fill(grid, lastX, lastY), c.outcome);
        EXPECT_EQ(rowsOf(grid, c.before), c.after);
        EXPECT_EQ(grid[lastX + 1][0], -7);
        EXPECT_EQ(grid[0][lastY + 1], -7);
    }
}
