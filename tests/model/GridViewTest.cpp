// Grid views and the record's grids: the layout comes from the strides, and an index off the
// grid stops the program in every build type instead of touching other memory.
#include "model/GridView.h"
#include "model/SurveyRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(GridViewTest, ElementsFollowTheStridesAndWritesReachTheStorage)
{
    // 3 x 2, y contiguous (column-major).
    std::vector<double> cells = { 0, 1, 10, 11, 20, 21 };
    const GridView view(cells.data(), { 3, 2 }, 2, 1);
    EXPECT_EQ(view(0, 0), 0);
    EXPECT_EQ(view(2, 1), 21);
    EXPECT_EQ(view(1, 0), 10);
    view(2, 0) = -5;
    EXPECT_EQ(cells[4], -5);
    const ConstGridView readOnly = view;
    EXPECT_EQ(readOnly(2, 0), -5);
    EXPECT_EQ(readOnly.size().x, 3);
    EXPECT_EQ(readOnly.size().y, 2);
}

TEST(GridViewTest, AFreshFineGridIsZeroAndAGridMovedInKeepsItsValues)
{
    // The result loader reads a new grid aside and moves it over the survey's.
    FineCellGrid survey;
    survey(3, 4) = 7;
    FineCellGrid loaded;
    EXPECT_EQ(loaded(3, 4), 0);
    EXPECT_EQ(loaded(FineCellGrid::Size - 1, FineCellGrid::Size - 1), 0);
    loaded(2400, 2400) = 1.5;
    survey = std::move(loaded);
    EXPECT_EQ(survey(2400, 2400), 1.5);
    EXPECT_EQ(survey(3, 4), 0);
}

using GridViewDeathTest = ::testing::Test;

TEST_F(GridViewDeathTest, AnIndexOffTheGridStopsTheProgramNamingIt)
{
    std::vector<double> cells(6);
    const ConstGridView view(cells.data(), { 3, 2 }, 1, 3);
    struct Case {
        int x, y;
        const char *message;
    };
    const Case cases[] = {
        { 3, 0, "index \\(3, 0\\) outside a grid view of 3 x 2 elements" },
        { 0, 2, "index \\(0, 2\\) outside a grid view of 3 x 2 elements" },
        { -1, 1, "index \\(-1, 1\\) outside a grid view" },
        { 1, -1, "index \\(1, -1\\) outside a grid view" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_DEATH((void)view(c.x, c.y), c.message);
    }
}

TEST_F(GridViewDeathTest, TheRecordGridsStopTheProgramOnAnIndexOffThemToo)
{
    DoseCellGrid doseGrid;
    EXPECT_DEATH((void)doseGrid(0, DoseCellGrid::Size, 0), "outside DoseGrid of 251 x 251 elements");
    EXPECT_DEATH((void)doseGrid(DoseCellGrid::Layers, 0, 0), "outside the layers of DoseGrid");
    FineCellGrid fineGrid;
    EXPECT_DEATH((void)fineGrid(0, FineCellGrid::Size), "outside FineGrid of 2501 x 2501 elements");
}

} // namespace
