/*
 * Checks how a dose evaluation turns measured values into judgements. EvaluationScale::of
 * validates the workload against the unit, threshold and dose convert between a measured value and
 * the dose over a limit's period, and judge and placeThreshold classify the results.
 * EvaluationBlock::compose gathers all of these into the texts of the printed block. Each test
 * builds its DoseEvaluation through workload and compares the results against hand-worked numbers.
 */
#include "model/DoseEvaluation.h"
#include "model/EvaluationBlock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Sets only the three workload fields, so lines and points keep the defaults of DoseEvaluation; by
// default the period is 13 weeks and one Gy counts as one Sv.
DoseEvaluation workload(double perWeek, double weeks = 13, double gyToSv = 1)
{
    DoseEvaluation evaluation;
    evaluation.workloadPerWeek = perWeek;
    evaluation.weeksPerThreeMonths = weeks;
    evaluation.gyToSv = gyToSv;
    return evaluation;
}

EvaluationScale scaleOf(const DoseEvaluation &evaluation, const QString &unit)
{
    QString error;
    const std::optional<EvaluationScale> scale = EvaluationScale::of(evaluation, unit, error);
    EXPECT_TRUE(scale.has_value()) << error.toStdString();
    // If the scale is refused, the expectation above already fails; a scale for a one-hour
    // workload in μSv/h is then returned, so the caller's checks still run instead of reading an
    // empty optional.
    return scale.value_or(*EvaluationScale::of(workload(1), QStringLiteral("μSv/h"), error));
}

TEST(DoseEvaluationTest, ThresholdIsTheLimitOverTheUsageOfItsPeriod)
{
    struct Case {
        const char *name;
        const char *unit;
        DoseEvaluation evaluation;
        DoseLimit limit;
        double threshold;
    };
    // Each threshold is the limit in μSv divided by the usage over the limit's period. For 20
    // h/week over 13 weeks that is 1300 / 260 = 5 μSv/h, while a weekly limit divides by one
    // week's 20 h, 1000 / 20 = 50.
    const Case cases[] = {
        { "1.3 mSv / (20 h/week × 13)", "μSv/h", workload(20), StandardLimits::ControlledArea, 5.0 },
        { "250 μSv / (20 h/week × 13)", "μSv/h", workload(20), StandardLimits::SiteBoundary, 250.0 / 260 },
        { "1 mSv / 20 h in one week", "μSv/h", workload(20), StandardLimits::RoomWall, 50.0 },
        { "twelve weeks", "μSv/h", workload(20, 12), StandardLimits::ControlledArea, 1300.0 / 240 },
        { "μGy/h with 1.3 μSv per μGy", "μGy/h", workload(20, 13, 1.3), StandardLimits::ControlledArea,
            1000.0 / 260 },
        { "per exposure: 100 exposures/week", "μSv", workload(100), StandardLimits::ControlledArea, 1.0 },
        { "per exposure in μGy", "μGy", workload(100, 13, 2), StandardLimits::RoomWall, 5.0 },
        { "mSv/h is a thousand μSv/h", "mSv/h", workload(20), StandardLimits::ControlledArea, 0.005 },
        { "micro sign as typed on Linux", "\u00b5Sv/h", workload(20), StandardLimits::ControlledArea, 5.0 },
        { "Gy factor ignored for Sv", "μSv/h", workload(20, 13, 2), StandardLimits::ControlledArea, 5.0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const EvaluationScale scale = scaleOf(c.evaluation, QString::fromUtf8(c.unit));
        // The tolerance scales with the expected threshold, so 0.005 is held to the same relative
        // precision as 50.
        EXPECT_NEAR(scale.threshold(c.limit), c.threshold, 1e-12 * c.threshold);
        // At the threshold the dose over the limit's period is the limit.
        EXPECT_NEAR(scale.dose(c.threshold, 1, c.limit.period), c.limit.microsievert, 1e-9);
    }
}

TEST(DoseEvaluationTest, UnitsAreRatesOrDosesPerExposure)
{
    EXPECT_EQ(doseUnitMeaning(QStringLiteral("μSv/h"))->kind, MeasureKind::Rate);
    EXPECT_EQ(doseUnitMeaning(QStringLiteral("μGy/h"))->kind, MeasureKind::Rate);
    EXPECT_EQ(doseUnitMeaning(QStringLiteral("μSv"))->kind, MeasureKind::PerExposure);
    EXPECT_EQ(doseUnitMeaning(QStringLiteral("μGy"))->kind, MeasureKind::PerExposure);
    // Units outside the four known ones have no meaning and yield an empty optional; this includes
    // an empty string and a kilo-gray rate.
    for (const char *unknown : { "", "cps", "Sv/min", "kGy/h" })
        EXPECT_FALSE(doseUnitMeaning(QString::fromUtf8(unknown))) << unknown;

    QString error;
    EXPECT_FALSE(EvaluationScale::of(workload(20), QString(), error));
    EXPECT_EQ(error, QStringLiteral("単位「」の値は線量評価に使えません (μSv/h, μGy/h, μSv, μGy など)"));
    EXPECT_FALSE(EvaluationScale::of(workload(0), QStringLiteral("μSv/h"), error));
    EXPECT_EQ(error, QStringLiteral("週あたりの照射時間が正の数ではありません"));
    // For a rate unit the workload is hours per week and cannot pass the 168 hours in a week; the
    // next check shows that the same 169 is accepted as exposures per week for a dose unit.
    EXPECT_FALSE(EvaluationScale::of(workload(169), QStringLiteral("μSv/h"), error));
    EXPECT_EQ(error, QStringLiteral("週あたりの照射時間は 168 時間以下にして下さい"));
    EXPECT_TRUE(EvaluationScale::of(workload(169), QStringLiteral("μSv"), error)); // exposures
    EXPECT_FALSE(EvaluationScale::of(workload(0), QStringLiteral("μGy"), error));
    EXPECT_EQ(error, QStringLiteral("週あたりの照射回数が正の数ではありません"));
    // Zero weeks and a zero Gy-to-Sv factor are refused as well, and so is a NaN workload; only
    // the return value is checked, not the error text.
    EXPECT_FALSE(EvaluationScale::of(workload(20, 0), QStringLiteral("μGy"), error));
    EXPECT_FALSE(EvaluationScale::of(workload(20, 13, 0), QStringLiteral("μGy/h"), error));
    EXPECT_FALSE(EvaluationScale::of(workload(std::nan("")), QStringLiteral("μSv/h"), error));
}

TEST(DoseEvaluationTest, PointDoseCountsOccupancyAndIsJudgedInTheLimitsPeriod)
{
    const EvaluationScale scale = scaleOf(workload(20), QStringLiteral("μSv/h"));
    // 5 μSv/h × 20 h/week × 13 weeks = 1300 μSv. With occupancy 0.25, 10 μSv/h gives 10 × 260 ×
    // 0.25 = 650.
    EXPECT_DOUBLE_EQ(scale.dose(5.0, 1, LimitPeriod::ThreeMonths), 1300);
    EXPECT_DOUBLE_EQ(scale.dose(10.0, 0.25, LimitPeriod::ThreeMonths), 650);
    EXPECT_EQ(judge(1300, StandardLimits::ControlledArea), Verdict::Within); // at the limit: 以下
    EXPECT_EQ(judge(1300.001, StandardLimits::ControlledArea), Verdict::Exceeds);
    // 60 μSv/h for 20 h is 1.2 mSv in one week, over the weekly limit of 1 mSv.
    EXPECT_EQ(judge(scale.dose(60, 1, LimitPeriod::Week), StandardLimits::RoomWall), Verdict::Exceeds);
    // 40 μSv/h for 20 h is 800 μSv, under the 1 mSv weekly limit.
    EXPECT_EQ(judge(scale.dose(40, 1, LimitPeriod::Week), StandardLimits::RoomWall), Verdict::Within);
    EXPECT_EQ(verdictText(Verdict::Within), QStringLiteral("以下"));
    EXPECT_EQ(verdictText(Verdict::Exceeds), QStringLiteral("超過"));
}

TEST(DoseEvaluationTest, ThresholdOutsideTheMeasuredRangeIsPlacedOnItsSide)
{
    // A threshold equal to the measured maximum counts as above the range, and one equal to the
    // minimum counts as below, so Inside needs a value strictly between the extremes.
    EXPECT_EQ(placeThreshold(5, 0.1, 100), ThresholdPlacement::Inside);
    EXPECT_EQ(placeThreshold(100, 0.1, 100), ThresholdPlacement::AboveRange); // as a level at the maximum
    EXPECT_EQ(placeThreshold(500, 0.1, 100), ThresholdPlacement::AboveRange);
    EXPECT_EQ(placeThreshold(0.1, 0.1, 100), ThresholdPlacement::BelowRange);
    EXPECT_EQ(placeThreshold(0.01, 0.1, 100), ThresholdPlacement::BelowRange);
}

TEST(DoseEvaluationTest, CaptionsNameTheLimits)
{
    // The standard limits carry their own names: 1300 and 1000 μSv are shown in mSv, while 250 and
    // 500 stay in μSv, and a limit that is not standard gets the generic caption.
    EXPECT_EQ(limitCaption(StandardLimits::ControlledArea), QStringLiteral("管理区域境界 1.3 mSv/3月"));
    EXPECT_EQ(limitCaption(StandardLimits::SiteBoundary), QStringLiteral("敷地境界・居住区域 250 μSv/3月"));
    EXPECT_EQ(limitCaption(StandardLimits::RoomWall), QStringLiteral("診療室画壁外側 1 mSv/週"));
    EXPECT_EQ(limitCaption({ 500, LimitPeriod::ThreeMonths }), QStringLiteral("設定限度 500 μSv/3月"));
}

TEST(EvaluationBlockTest, FiguresHaveThreeSignificantDigits)
{
    const struct {
        double value;
        const char *text;
    } cases[] = { { 5, "5.00" }, { 0.961538, "0.962" }, { 0.012345, "0.0123" }, { 1234, "1230" },
        { 9.996, "10.0" }, { 50, "50.0" }, { 999999, "1.00E+06" }, { 0.0000123, "1.23E-05" }, { 0, "0.00" } };
    // Rounding 9.996 carries it to 10.0 while keeping three digits, 1234 loses its last digit to
    // become 1230, and values as large as 999999 or as small as 0.0000123 switch to E notation.
    for (const auto &c : cases)
        EXPECT_EQ(threeSignificantDigits(c.value), QString::fromLatin1(c.text)) << c.value;
    // 1300 μSv is written as 1.30 mSv, while 650 stays in μSv.
    EXPECT_EQ(doseText(1300), QStringLiteral("1.30 mSv"));
    EXPECT_EQ(doseText(650), QStringLiteral("650 μSv"));
}

TEST(EvaluationBlockTest, FluoroscopyRoomOfTwentyHoursAWeek)
{
    DoseEvaluation evaluation = workload(20);
    // The default lines are 1.3 mSv and 250 μSv per three months, then 1 mSv per week, so hiding
    // lines[2] leaves two thresholds.
    evaluation.lines[2].shown = false; // the weekly line is not printed
    evaluation.points.push_back({ QStringLiteral("操作者位置"), 0, 0, 1, StandardLimits::ControlledArea });
    evaluation.points.push_back({ QStringLiteral("扉"), 0, 0, 0.5, StandardLimits::ControlledArea });
    evaluation.points.push_back({ QStringLiteral("廊下"), 0, 0, 1, StandardLimits::RoomWall });
    evaluation.points.push_back({ QStringLiteral("画壁外側"), 0, 0, 1, StandardLimits::RoomWall });

    QString error;
    const auto block = EvaluationBlock::compose(
        evaluation, QStringLiteral("μSv/h"), 1.0, 4000, { 12.0, 8.0, std::nullopt, 31.5 }, error);
    ASSERT_TRUE(block) << error.toStdString();
    EXPECT_EQ(block->workload, QStringLiteral("使用時間 20 時間/週、13 週/3月"));
    EXPECT_EQ(block->formula, QStringLiteral("3月線量 = 線量率 (μSv/h) × 20 時間/週 × 13 週 × 占有係数"));
    ASSERT_EQ(block->thresholds.size(), 2u);
    EXPECT_EQ(block->thresholds[0].text,
        QStringLiteral("管理区域境界 1.3 mSv/3月: 1300 μSv ÷ (20 時間/週 × 13 週) = 5.00 μSv/h"));
    EXPECT_EQ(block->thresholds[0].placement, ThresholdPlacement::Inside);
    EXPECT_TRUE(block->thresholds[0].outsideNote.isEmpty());
    // 250 μSv / 260 h = 0.962 μSv/h, below the smallest measured value 1.0.
    EXPECT_EQ(block->thresholds[1].text,
        QStringLiteral("敷地境界・居住区域 250 μSv/3月: 250 μSv ÷ (20 時間/週 × 13 週) = 0.962 μSv/h"));
    EXPECT_EQ(block->thresholds[1].placement, ThresholdPlacement::BelowRange);
    EXPECT_FALSE(block->thresholds[1].outsideNote.isEmpty());

    // Each dose is the point's value × 260 h × its occupancy. It is written with three significant
    // digits, followed by the period of the point's limit.
    ASSERT_EQ(block->points.size(), 4u);
    const PointRow &operatorPlace = block->points[0];
    EXPECT_EQ(operatorPlace.value, QStringLiteral("12.0 μSv/h"));
    EXPECT_EQ(operatorPlace.dose, QStringLiteral("3.12 mSv/3月")); // 12 × 260
    EXPECT_EQ(operatorPlace.limit, QStringLiteral("1.3 mSv/3月"));
    EXPECT_EQ(operatorPlace.verdict, QStringLiteral("超過"));
    EXPECT_EQ(block->points[1].dose, QStringLiteral("1.04 mSv/3月")); // 8 × 260 × 0.5
    EXPECT_EQ(block->points[1].verdict, QStringLiteral("以下"));
    // A point without a value reads as outside the measured range and gets no judgement.
    EXPECT_EQ(block->points[2].value, QStringLiteral("測定範囲外"));
    EXPECT_FALSE(block->points[2].judged.has_value());
    // A weekly limit is judged, and shown, by the weekly dose: 31.5 × 20 = 630 μSv (not the
    // three-month 8.19 mSv).
    EXPECT_EQ(block->points[3].dose, QStringLiteral("630 μSv/週"));
    EXPECT_EQ(block->points[3].verdict, QStringLiteral("以下"));

    // A dose unit: exposures, and the μGy factor written out.
    const auto perExposure
        = EvaluationBlock::compose(workload(100, 13, 1.2), QStringLiteral("μGy"), 0.1, 50, {}, error);
    ASSERT_TRUE(perExposure) << error.toStdString();
    EXPECT_EQ(perExposure->workload, QStringLiteral("照射回数 100 回/週、13 週/3月"));
    EXPECT_EQ(perExposure->thresholds[2].text,
        QStringLiteral("診療室画壁外側 1 mSv/週: 1000 μSv ÷ (100 回/週 × 1.2 μSv/μGy) = 8.33 μGy"));
}

} // namespace
