#pragma once

#include "model/DoseEvaluation.h"

#include <QString>

#include <optional>
#include <vector>

// What the page's evaluation block prints, as texts: the workload, the formula with its figures,
// the threshold of each shown boundary line and the table of evaluation points. Computed figures
// are written with three significant digits; the user's own figures as entered.

// One shown boundary line: "管理区域境界 1.3 mSv/3月: 1300 μSv ÷ (20 時間/週 × 13 週) = 5.00 μSv/h",
// and whether the line lies inside the measured range (only then is it drawn).
struct ThresholdRow {
    BoundaryLine line;
    double threshold = 0; // in the survey's unit
    ThresholdPlacement placement = ThresholdPlacement::Inside;
    QString text;
    QString outsideNote; // why the line is not drawn; empty when it lies inside the range
};

// One evaluation point.
struct PointRow {
    QString name;
    QString value; // "12.3 μSv/h", or "測定範囲外" for a point outside the surveyed area
    // The dose with occupancy over the period of the point's limit, the one judged: "1.23 mSv/3月",
    // or "0.630 mSv/週" against a weekly limit.
    QString dose;
    QString limit; // "1.3 mSv/3月"
    QString verdict; // "以下", "超過", or "－" when there is no value
    std::optional<Verdict> judged;
};

struct EvaluationBlock {
    QString workload; // "使用時間 20 時間/週、13 週/3月"
    QString formula; // "3月線量 = 線量率 (μSv/h) × 20 時間/週 × 13 週 × 占有係数"
    std::vector<ThresholdRow> thresholds;
    std::vector<PointRow> points;
    QString method; // the evaluation named for the page's method line

    // The block for `evaluation` of a survey in `doseUnit` whose measured values span
    // [measuredMin, measuredMax]; `pointValues` holds the value read at each of the evaluation's
    // points, in order (nothing where the point lies outside the surveyed area). Fails with the
    // reason of EvaluationScale::of.
    static std::optional<EvaluationBlock> compose(const DoseEvaluation &evaluation, const QString &doseUnit,
        double measuredMin, double measuredMax, const std::vector<std::optional<double>> &pointValues,
        QString &error);
};

// A figure with three significant digits: 5 → "5.00", 0.012345 → "0.0123", 1234 → "1230";
// exponent form below 0.0001 and from a million on ("1.23E-05").
QString threeSignificantDigits(double value);
// A dose in μSv as the block writes it: below 1000 μSv in μSv, else in mSv ("1.30 mSv").
QString doseText(double microsievert);
