// The comparison of two surveys: the ratio of their refined grids, the cells either survey leaves
// unmeasured, and the refusal of surveys of another grid.
#include "model/SurveyComparison.h"
#include "FileTestSupport.h"
#include "model/GridSurvey.h"
#include "model/InProcessRefinement.h"
#include "model/SurveyDataFile.h"
#include "model/SurveyGrids.h"
#include "model/SurveyOpening.h"
#include "model/WorkFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

namespace {

using filetest::freshRecord;

// The raw survey has 5 × 4 points, so 4 × 3 cells. A view refined by factor f spans (5 − 1)·f + 1
// points along x, e.g. 41 at f = 10 and 401 at f = 100.
constexpr int PointsX = 5;
constexpr int PointsY = 4;
// The other survey ("without") is this one ("with") times exp(−K·x), x in meshes: the ratio
// with ÷ without is exp(K·x).
constexpr double K = 0.4;

// A surface that is positive everywhere and rises along both axes: from 200 at (0, 0) to
// 200·exp(0.3·4 + 0.2·3) = 200·exp(1.8) ≈ 1210 at (4, 3). Since it never reaches zero, its ratio
// with a scaled copy is always defined.
double withoutScreen(int p, int q)
{
    return 200 * std::exp(0.3 * p + 0.2 * q);
}

// A survey of the values f(p, q), saved, opened for the map in a work folder of its own and
// refined in the process, as the batch mode does.
std::unique_ptr<SurveyRecord> refinedSurvey(
    const QTemporaryDir &folder, const QString &name, const std::function<double(int, int)> &f)
{
    // Point (p, q) gets f(p, q), with p along x and q along y.
    ValueGrid grid(PointsX, PointsY);
    for (int p = 0; p < PointsX; ++p)
        for (int q = 0; q < PointsY; ++q)
            grid.at(p, q) = f(p, q);
    auto written = freshRecord();
    // Every survey built here is filled with the same 50 and unit, so two compared surveys differ
    // only in their values.
    fillSurveyFromGrid(*written, grid, 50, QStringLiteral("μSv/h"));
    const QString path = QDir(folder.path()).filePath(name + QStringLiteral(".kvd"));
    // Each step is only an EXPECT, so after a failure the helper still returns a survey and the
    // later checks fail as well.
    EXPECT_TRUE(SurveyDataFile::write(*written, path, measuredGridOf(grid)).ok());
    // Each survey gets a subfolder named after it, so opening and refining the second one leaves
    // the first one's work files alone.
    QDir work(folder.path());
    work.mkpath(name);
    work.cd(name);
    auto survey = freshRecord();
    // refineInto takes its input from the engine input file in this work folder, which opening
    // writes, so the open must come first.
    EXPECT_TRUE(openSurveyForMap(*survey, path, work).ok());
    const InProcessRefinement::Outcome refined = InProcessRefinement::refineInto(
        *survey, work.filePath(WorkFiles::EngineInput), [] { return true; });
    // The problem text is streamed so that a failed refinement shows its reason.
    EXPECT_EQ(refined.step, InProcessRefinement::Outcome::Step::Refined) << refined.problem.toStdString();
    return survey;
}

// with is f and without is f·exp(−K·p), so the ratio at raw column p is exp(K·p) for every q. In a
// view refined by factor, column x stands for p = x / factor: x = 25 at factor 10 is p = 2.5, a
// ratio of exp(1.0) ≈ 2.72.
TEST(SurveyComparisonTest, RatioOfTheRefinedGridsIsTheKnownRatioToTheResultFilesPrecision)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto with = refinedSurvey(folder, QStringLiteral("with"), withoutScreen);
    auto without = refinedSurvey(folder, QStringLiteral("without"),
        [](int p, int q) { return withoutScreen(p, q) * std::exp(-K * p); });
    // The results are checked in the with record itself: its refined views, dose range and unit.
    SurveyComparison::ratioInto(*with, *without, QStringLiteral("with.kvd"), QStringLiteral("without.kvd"));

    // Each refined value has three significant digits: a ratio of two is within about 1 %.
    constexpr double Precision = 1.01e-2;
    // A failing ASSERT_NEAR returns from the lambda only, so one bad point ends that view's check
    // while the other view is still checked.
    const auto expectRatios = [&](ConstGridView ratios, int factor) {
        for (int x = 0; x <= (PointsX - 1) * factor; ++x)
            for (int y = 0; y <= (PointsY - 1) * factor; ++y)
                ASSERT_NEAR(ratios(x, y) / std::exp(K * x / factor), 1.0, Precision)
                    << "factor " << factor << " at " << x << ", " << y;
    };
    expectRatios(doseValueView(std::as_const(*with)), 10);
    expectRatios(fineGridView(std::as_const(*with)), 100);
    // The smallest ratio is exp(0) = 1 along x = 0, and the largest is exp(0.4·4) = exp(1.6) ≈
    // 4.95 along the last column.
    EXPECT_NEAR(with->DoseMin.toDouble(), 1.0, Precision);
    EXPECT_NEAR(with->DoseMax.toDouble() / std::exp(K * (PointsX - 1)), 1.0, Precision);
    EXPECT_EQ(with->DoseUnit, QStringLiteral("比"));
}

// The two surveys are identical, so every compared ratio is 1. One point is marked unmeasured in
// each, at different places, so a gap in either survey counts.
TEST(SurveyComparisonTest, PointsAndCellsAreLeftOutWhereEitherSurveyWasNotMeasured)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto with = refinedSurvey(folder, QStringLiteral("with"), withoutScreen);
    auto without = refinedSurvey(folder, QStringLiteral("without"), withoutScreen);
    with->Measured.points[0][0].state = PointState::NotMeasured;
    without->Measured.points[3][2].state = PointState::NotMeasured;
    const SurveyComparison::Comparison comparison = SurveyComparison::ratioInto(
        *with, *without, QStringLiteral("with.kvd"), QStringLiteral("without.kvd"));

    ASSERT_EQ(comparison.mask.cellsX, PointsX - 1);
    ASSERT_EQ(comparison.mask.cellsY, PointsY - 1);
    // Cell (i, j) has corner points i..i+1 and j..j+1. Point (0, 0) therefore touches only cell
    // (0, 0), and point (3, 2) touches the four cells i = 2..3, j = 1..2: five of the twelve cells
    // are masked.
    for (int i = 0; i < PointsX - 1; ++i)
        for (int j = 0; j < PointsY - 1; ++j) {
            const bool cornerOf00 = i == 0 && j == 0;
            const bool cornerOf32 = (i == 2 || i == 3) && (j == 1 || j == 2);
            EXPECT_EQ(comparison.mask.isMasked(i, j), cornerOf00 || cornerOf32) << i << ", " << j;
        }
    // Points are stored p-major with q fastest, so (3, 2) sits at 3·4 + 2 = 14.
    ASSERT_EQ(comparison.points.size(), std::size_t(PointsX * PointsY));
    for (int p = 0; p < PointsX; ++p)
        for (int q = 0; q < PointsY; ++q) {
            const SurveyComparison::ComparedPoint &point = comparison.points[std::size_t(p * PointsY + q)];
            // A point unmeasured in either survey is unmeasured and has no ratio.
            const bool left = (p == 0 && q == 0) || (p == 3 && q == 2);
            EXPECT_EQ(point.measured, !left) << p << ", " << q;
            EXPECT_EQ(point.hasRatio, !left) << p << ", " << q;
            if (!left) {
                EXPECT_NEAR(point.ratio, 1.0, 1e-3) << p << ", " << q;
            }
        }
}

// A different point count, spacing or dose quantity refuses the comparison. A different prefix of
// the same unit, or another tube voltage, only warns.
TEST(SurveyComparisonTest, SurveysOfAnotherGridAreRefusedAndOtherConditionsWarned)
{
    struct Case {
        const char *name;
        std::function<void(SurveyRecord &)> change;
        QString refusal;
        QStringList warnings;
    };
    const Case cases[] = {
        { "same grid and conditions", [](SurveyRecord &) {}, QString(), {} },
        { "other point counts",
            [](SurveyRecord &r) {
                r.PointCountX = 7.0;
                r.PointCountY = 12.0;
            },
            QStringLiteral("比較する散乱線分布データの測定点の数が違います (13 × 11 と 7 × 12)"), {} },
        { "other spacing", [](SurveyRecord &r) { r.MeshSpacingCm = 100; },
            QStringLiteral("比較する散乱線分布データのメッシュ間隔が違います (50 cm と 100 cm)"), {} },
        { "a dose against a dose rate", [](SurveyRecord &r) { r.DoseUnit = QStringLiteral("μSv"); },
            QStringLiteral("比較する散乱線分布データの単位が違います (μSv/h と μSv)"), {} },
        { "a unit that is no dose unit", [](SurveyRecord &r) { r.DoseUnit = QStringLiteral("cps"); },
            QStringLiteral("比較する散乱線分布データの単位が違います (μSv/h と cps)"), {} },
        { "another prefix", [](SurveyRecord &r) { r.DoseUnit = QStringLiteral("nSv/h"); }, QString(),
            { QStringLiteral(
                "単位が違います (μSv/h と nSv/h): 比較測定の値を μSv/h の桁に換算して比べます") } },
        { "other tube voltage and current",
            [](SurveyRecord &r) {
                // Only the voltage warning is expected, so a current written as 2.0 against 2 adds
                // none.
                r.TubeVoltage = QStringLiteral("100");
                r.TubeCurrent = QStringLiteral("2.0");
            },
            QString(), { QStringLiteral("Ｘ線管電圧が違います (80 kV と 100 kV)") } },
    };
    // Both records start from 13 × 11 points, 50 cm, μSv/h, 80 kV and 2. Each case changes only
    // other, so messages give survey's value first and other's second, as in 13 × 11 against 7 ×
    // 12.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto survey = freshRecord();
        auto other = freshRecord();
        for (SurveyRecord *r : { survey.get(), other.get() }) {
            r->PointCountX = 13.0;
            r->PointCountY = 11.0;
            r->MeshSpacingCm = 50;
            r->DoseUnit = QStringLiteral("μSv/h");
            r->TubeVoltage = QStringLiteral("80");
            r->TubeCurrent = QStringLiteral("2");
        }
        c.change(*other);
        EXPECT_EQ(SurveyComparison::refusal(*survey, *other), c.refusal);
        // Warnings are compared only where the case expects no refusal.
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(SurveyComparison::warnings(*survey, *other), c.warnings);
        }
    }
}

} // namespace
