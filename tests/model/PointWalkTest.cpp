// The point entry's one state: the walk's order, its end, and undo/redo putting back the values
// together with the current point.
#include "model/PointWalk.h"

#include <gtest/gtest.h>

namespace {

using Current = std::optional<GridPoint>;

TEST(PointWalkTest, WalkGoesRowByRowAndEndsAfterTheLastPoint)
{
    PointWalk walk;
    int updates = 0;
    walk.addListener([&](const PointWalk::Update &) { ++updates; });
    walk.restart(ValueGrid(3, 2), GridPoint { 0, 0 });
    const GridPoint order[] = { { 1, 0 }, { 2, 0 }, { 0, 1 }, { 1, 1 }, { 2, 1 } };
    for (const GridPoint &next : order) {
        walk.enter(1);
        EXPECT_EQ(walk.current(), Current(next));
    }
    walk.enter(2);
    EXPECT_EQ(walk.current(), Current());
    EXPECT_EQ(walk.value({ 2, 1 }), 2);
    EXPECT_EQ(walk.undoDepth(), 6u);
    EXPECT_EQ(updates, 7);
    // A walk that has ended stores nothing more.
    walk.enter(5);
    EXPECT_EQ(walk.undoDepth(), 6u);
}

TEST(PointWalkTest, UndoAndRedoPutBackValuesAndTheCurrentPoint)
{
    PointWalk walk;
    walk.restart(ValueGrid(2, 2), GridPoint { 0, 0 });
    walk.enter(7); // (0,0) = 7, on to (1,0)
    walk.change({ { 0, 1, -1, 3 }, { 1, 1, -1, 4 } }, GridPoint { 0, 1 }); // a paste at (0,1)
    walk.select({ 1, 0 }); // moving is no step

    walk.undo();
    EXPECT_EQ(walk.values().values, (std::vector<double> { 7, -1, -1, -1 }));
    EXPECT_EQ(walk.current(), Current(GridPoint { 1, 0 }));
    walk.undo();
    EXPECT_EQ(walk.values().values, (std::vector<double> { -1, -1, -1, -1 }));
    EXPECT_EQ(walk.current(), Current(GridPoint { 0, 0 }));
    EXPECT_FALSE(walk.canUndo());

    walk.redo();
    walk.redo();
    EXPECT_EQ(walk.values().values, (std::vector<double> { 7, -1, 3, 4 }));
    EXPECT_EQ(walk.current(), Current(GridPoint { 0, 1 }));
    // A new step drops what was undone.
    walk.undo();
    walk.change({ { 1, 1, -1, 9 } }, walk.current());
    EXPECT_FALSE(walk.canRedo());
}

TEST(PointWalkTest, ResumePointIsTheFirstMissingPointOrTheLast)
{
    const struct {
        const char *name;
        std::vector<double> values;
        GridPoint resume;
    } cases[] = {
        { "nothing entered", { -1, -1, -1, -1, -1, -1 }, { 0, 0 } },
        { "first row done", { 1, 2, 3, -1, 5, -1 }, { 0, 1 } },
        { "all entered", { 1, 2, 3, 4, 5, 6 }, { 2, 1 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ValueGrid grid(3, 2);
        grid.values = c.values;
        PointWalk walk;
        walk.restart(grid, std::nullopt);
        EXPECT_EQ(walk.resumePoint(), c.resume);
    }
}

TEST(PointWalkTest, ChangesOutsideTheGridOrWithoutEffectAreNoStep)
{
    PointWalk walk;
    walk.restart(ValueGrid(2, 2), GridPoint { 0, 0 });
    walk.change({ { 5, 0, -1, 3 }, { 0, 0, -1, -1 } }, GridPoint { 1, 1 });
    EXPECT_FALSE(walk.canUndo());
    EXPECT_EQ(walk.current(), Current(GridPoint { 1, 1 }));
    walk.select({ 2, 0 }); // not a point: the current point stays
    EXPECT_EQ(walk.current(), Current(GridPoint { 1, 1 }));
}

} // namespace

// The listeners hear of a step with the history already as it is after it: a view that greys
// its undo and redo buttons from them is never one action behind.
TEST(PointWalkTest, ListenersSeeTheHistoryAfterTheStep)
{
    PointWalk walk;
    walk.restart(ValueGrid(2, 1), GridPoint { 0, 0 });
    std::vector<std::pair<bool, bool>> seen; // canUndo, canRedo at each change of values
    walk.addListener([&](const PointWalk::Update &update) {
        if (!update.changedPoints.empty())
            seen.emplace_back(walk.canUndo(), walk.canRedo());
    });
    walk.enter(1);
    walk.undo();
    walk.redo();
    EXPECT_EQ(
        seen, (std::vector<std::pair<bool, bool>> { { true, false }, { false, true }, { true, false } }));
}

// A point keeps its state through undo and redo: a filled point is filled again after redo.
TEST(PointWalkTest, UndoAndRedoPutBackThePointsState)
{
    MeasuredGrid grid;
    PointWalk walk(grid);
    walk.restart(ValueGrid(2, 1), GridPoint { 0, 0 });
    walk.enter(4);
    EXPECT_EQ(grid.points[0][0], MeasuredPoint(4, PointState::Measured));
    walk.change({ { 1, 0, MeasuredPoint(), MeasuredPoint(2, PointState::Filled) } }, std::nullopt);
    EXPECT_EQ(grid.points[1][0].state, PointState::Filled);
    walk.undo();
    EXPECT_EQ(grid.points[1][0], MeasuredPoint());
    walk.redo();
    EXPECT_EQ(grid.points[1][0], MeasuredPoint(2, PointState::Filled));
}
