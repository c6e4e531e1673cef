// The evaluation on the factor-100 grid: boundary lines at the thresholds of the limits, and the
// value read at an evaluation point.
#include "drawing/BoundaryLines.h"
#include "drawing/EvaluationReading.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A 3 × 2 survey whose refined grid is the plane 1 + 0.08·x + 0.01·y (canvas units): bilinear
// interpolation and the tracer's linear cuts reproduce it exactly, so the 5.0 line is the
// straight line x + 0.125·y = 50 from (50, 0) to (37.5, 100).
struct PlaneSurvey {
    static constexpr int xmax = 200;
    static constexpr int ymax = 100;
    std::vector<double> cells;
    MeasuredGrid measured;

    static double plane(double x, double y) { return 1 + 0.08 * x + 0.01 * y; }

    PlaneSurvey()
    {
        for (int y = 0; y <= ymax; ++y)
            for (int x = 0; x <= xmax; ++x)
                cells.push_back(plane(x, y));
        measured.pointsX = 3;
        measured.pointsY = 2;
        for (int p = 0; p < 3; ++p)
            for (int q = 0; q < 2; ++q)
                measured.points[p][q] = plane(100 * p, 100 * q);
    }
    ConstGridView view() const { return ConstGridView(cells.data(), { xmax + 1, ymax + 1 }, 1, xmax + 1); }
};

TEST(EvaluationGridTest, ControlledAreaLineOfTwentyHoursPassesWhereTheRateIsFive)
{
    const PlaneSurvey survey;
    const IsolineGrid grid(survey.view(), PlaneSurvey::xmax, PlaneSurvey::ymax);
    DoseEvaluation evaluation;
    evaluation.workloadPerWeek = 20;
    QString error;
    const auto scale = EvaluationScale::of(evaluation, QStringLiteral("μSv/h"), error);
    ASSERT_TRUE(scale);

    // Measured range 1 … 18: 5.0 inside, 250/260 = 0.96 below it, 1000/20 = 50 above it.
    const std::vector<BoundaryTrace> traces = traceBoundaryLines(grid, evaluation, *scale, 1, 18);
    ASSERT_EQ(traces.size(), 3u);
    EXPECT_DOUBLE_EQ(traces[0].threshold, 5.0);
    EXPECT_EQ(traces[0].placement, ThresholdPlacement::Inside);
    ASSERT_EQ(traces[0].curves.size(), 1u);
    const QPolygonF &line = traces[0].curves[0];
    ASSERT_GE(line.size(), 2);
    for (const QPointF &point : line)
        EXPECT_NEAR(point.x() + 0.125 * point.y(), 50, 1e-9);
    const QPointF top = line.first().y() < line.last().y() ? line.first() : line.last();
    const QPointF bottom = line.first().y() < line.last().y() ? line.last() : line.first();
    EXPECT_NEAR(top.x(), 50, 1e-9);
    EXPECT_NEAR(top.y(), 0, 1e-9);
    EXPECT_NEAR(bottom.x(), 37.5, 1e-9);
    EXPECT_NEAR(bottom.y(), 100, 1e-9);

    EXPECT_EQ(traces[1].placement, ThresholdPlacement::BelowRange);
    EXPECT_TRUE(traces[1].curves.empty());
    EXPECT_EQ(traces[2].placement, ThresholdPlacement::AboveRange);
    EXPECT_TRUE(traces[2].curves.empty());

    // A line switched off is not traced; a line of the user's own is.
    evaluation.lines[1].shown = false;
    evaluation.lines[2].shown = false;
    evaluation.lines.push_back({ { 2600, LimitPeriod::ThreeMonths }, true }); // 10 μSv/h
    const std::vector<BoundaryTrace> own = traceBoundaryLines(grid, evaluation, *scale, 1, 18);
    ASSERT_EQ(own.size(), 2u);
    ASSERT_EQ(own[1].curves.size(), 1u);
    for (const QPointF &point : own[1].curves[0])
        EXPECT_NEAR(PlaneSurvey::plane(point.x(), point.y()), 10, 1e-9);
}

TEST(EvaluationGridTest, PointReadsTheGridWhereItIsAndAMeasuredPointItsMeasuredValue)
{
    PlaneSurvey survey;
    // The refined grid keeps three decimals; the measured value has more.
    survey.measured.points[1][0] = 9.0004;
    const struct {
        const char *name;
        QPointF point;
        double value;
    } inside[] = {
        { "on a measured point", { 100, 0 }, 9.0004 },
        { "on the last measured point", { 200, 100 }, 18 },
        { "on the 5.0 line", { 50 - 0.125 * 40, 40 }, 5.0 },
        { "between elements", { 25.5, 10.25 }, PlaneSurvey::plane(25.5, 10.25) },
        { "on the last column", { 200, 99.5 }, PlaneSurvey::plane(200, 99.5) },
    };
    for (const auto &c : inside) {
        SCOPED_TRACE(c.name);
        const std::optional<double> value = valueAtPoint(survey.view(), survey.measured, c.point);
        ASSERT_TRUE(value.has_value());
        EXPECT_NEAR(*value, c.value, 1e-12);
    }
    EXPECT_EQ(valueAtPoint(survey.view(), survey.measured, { 100, 0 }).value_or(-1), 9.0004); // exactly

    const std::vector<EvaluationPoint> points { { QStringLiteral("扉"), 100, 0 },
        { QStringLiteral("外"), -1, 0 } };
    const std::vector<std::optional<double>> values = valuesAtPoints(survey.view(), survey.measured, points);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].value_or(-1), 9.0004);
    EXPECT_FALSE(values[1].has_value());

    for (const QPointF outside : { QPointF(-0.5, 10), QPointF(200.5, 10), QPointF(10, 100.01),
             QPointF(10, -3), QPointF(qQNaN(), 10) }) {
        EXPECT_FALSE(valueAtPoint(survey.view(), survey.measured, outside))
            << outside.x() << ", " << outside.y();
        EXPECT_FALSE(insideSurveyedArea(survey.measured, outside));
    }
}

} // namespace
