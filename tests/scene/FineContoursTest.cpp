// The refined grid's preparation for tracing is kept between levels, and made again whenever the
// grid may hold other cells: a kept one would trace the old map.
#include "scene/FineContours.h"

#include "model/SurveyRecord.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// A 2 x 2 survey (factor-100 grid 0 … 100 each way) whose grid is `value` in a square around
// the middle and 0 elsewhere.
void fillSquare(FineCellGrid &grid, int half, double value)
{
    for (int y = 0; y <= 100; ++y)
        for (int x = 0; x <= 100; ++x)
            grid(x, y) = std::abs(x - 50) <= half && std::abs(y - 50) <= half ? value : 0;
}

double widthAt(FineContours &contours, const SurveyRecord &survey, double level)
{
    const IsolineGrid *prepared = contours.of(survey);
    if (!prepared)
        return -1;
    const std::vector<QPolygonF> curves = prepared->curves(level);
    return curves.size() == 1 ? curves.front().boundingRect().width() : -1;
}

} // namespace

TEST(FineContoursTest, IsKeptWhileTheGridStaysAndMadeAgainWhenItChanges)
{
    auto survey = std::make_unique<SurveyRecord>();
    SurveyRecord &r = *survey;
    r.PointCountX = 2;
    r.PointCountY = 2;
    fillSquare(r.FineGrid, 10, 8);
    FineContours contours;
    const IsolineGrid *first = contours.of(r);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->xmax(), 100);
    EXPECT_NEAR(widthAt(contours, r, 4), 21, 0.01);

    // A cell written in place: the square grows.
    fillSquare(r.FineGrid, 20, 8);
    EXPECT_NEAR(widthAt(contours, r, 4), 41, 0.01);

    // A grid moved in whole, as loaded results are.
    FineCellGrid loaded;
    fillSquare(loaded, 30, 8);
    r.FineGrid = std::move(loaded);
    EXPECT_NEAR(widthAt(contours, r, 4), 61, 0.01);

    // Other point counts take another part of the grid; none take nothing.
    r.PointCountX = 3;
    EXPECT_EQ(contours.of(r)->xmax(), 200);
    r.PointCountX = 0;
    EXPECT_EQ(contours.of(r), nullptr);
}
