/*
 * Builds the text of the three-month evaluation block from an evaluation, the survey's unit, the
 * measured range and the value at each evaluation point. compose first gets an EvaluationScale,
 * returning nothing with its error when the settings are invalid. It then writes the workload,
 * formula and method lines, one row per shown boundary line and one row per evaluation point.
 * threeSignificantDigits and doseText give every computed figure the same three significant
 * digits.
 */
#include "model/EvaluationBlock.h"

#include <algorithm>
#include <cmath>

namespace {

// A figure the user entered, as entered: 20 → "20", 0.25 → "0.25".
QString enteredText(double value)
{
    return QString::number(value, 'g', 6);
}

// "20 時間/週" or "50 回/週".
QString workloadText(MeasureKind kind, double workload)
{
    return enteredText(workload)
        + (kind == MeasureKind::Rate ? QStringLiteral(" 時間/週") : QStringLiteral(" 回/週"));
}

// The unit's quantity without "/h": "μSv", "μGy".
QString quantityOf(const QString &doseUnit)
{
    // "μSv/h" gives "μSv", "μGy" stays "μGy".
    QString quantity = doseUnit.trimmed();
    if (quantity.endsWith(QLatin1String("/h")))
        quantity.chop(2);
    return quantity;
}

// The factors after the limit: "20 時間/週 × 13 週" (× the unit's factor when it is not 1).
QString usageFactors(const DoseEvaluation &evaluation, const EvaluationScale &scale, const QString &doseUnit,
    LimitPeriod period)
{
    // The week count appears only for a three-month period, and the unit factor only when it is
    // not 1. "mSv/h" at 20 h/週 and 13 weeks gives "20 時間/週 × 13 週 × 1000 μSv/mSv".
    QString factors = workloadText(scale.kind(), evaluation.workloadPerWeek);
    if (period == LimitPeriod::ThreeMonths)
        factors += QStringLiteral(" × %1 週").arg(enteredText(evaluation.weeksPerThreeMonths));
    if (scale.microsievertPerValue() != 1)
        factors += QStringLiteral(" × %1 μSv/%2")
                       .arg(enteredText(scale.microsievertPerValue()), quantityOf(doseUnit));
    return factors;
}

QString outsideNote(ThresholdPlacement placement)
{
    switch (placement) {
    case ThresholdPlacement::AboveRange:
        return QStringLiteral(
            "測定値の最大値以上のため、境界は測定範囲の外にあります（測定範囲全体が限度以下）");
    case ThresholdPlacement::BelowRange:
        return QStringLiteral(
            "測定値の最小値以下のため、境界は測定範囲の外にあります（測定範囲全体が限度超過）");
    case ThresholdPlacement::Inside:
        break;
    }
    return QString();
}

} // namespace

QString threeSignificantDigits(double value)
{
    // Non-finite values show as a dash.
    if (!std::isfinite(value))
        return QStringLiteral("－");
    // Zero would otherwise give an exponent of 0 through the scientific form; it is fixed at
    // "0.00".
    if (value == 0)
        return QStringLiteral("0.00");
    // Rounded to three digits first, so that 9.996 counts as 10.0.
    const QString scientific = QString::number(value, 'e', 2);
    const double rounded = scientific.toDouble();
    const int exponent = scientific.mid(scientific.indexOf(QLatin1Char('e')) + 1).toInt();
    // Beyond this range the scientific form is shown: 1234567 gives "1.23E+06".
    if (exponent < -4 || exponent >= 6)
        return QString::number(value, 'E', 2);
    return QString::number(rounded, 'f', std::max(0, 2 - exponent));
}

QString doseText(double microsievert)
{
    // A magnitude of 1000 μSv or more goes to mSv: 1300 gives "1.30 mSv".
    if (std::fabs(microsievert) >= 1000)
        return threeSignificantDigits(microsievert / 1000) + QStringLiteral(" mSv");
    return threeSignificantDigits(microsievert) + QStringLiteral(" μSv");
}

std::optional<EvaluationBlock> EvaluationBlock::compose(const DoseEvaluation &evaluation,
    const QString &doseUnit, double measuredMin, double measuredMax,
    const std::vector<std::optional<double>> &pointValues, QString &error)
{
    const std::optional<EvaluationScale> scale = EvaluationScale::of(evaluation, doseUnit, error);
    if (!scale)
        return std::nullopt;
    const bool rate = scale->kind() == MeasureKind::Rate;
    const QString unit = doseUnit.trimmed();

    EvaluationBlock block;
    block.workload = (rate ? QStringLiteral("使用時間 ") : QStringLiteral("照射回数 "))
        + workloadText(scale->kind(), evaluation.workloadPerWeek)
        + QStringLiteral("、%1 週/3月").arg(enteredText(evaluation.weeksPerThreeMonths));
    block.formula = QStringLiteral("3月線量 = %1 (%2) × %3 × 占有係数")
                        .arg(rate ? QStringLiteral("線量率") : QStringLiteral("1回あたりの線量"), unit,
                            usageFactors(evaluation, *scale, doseUnit, LimitPeriod::ThreeMonths));
    block.method = QStringLiteral("線量評価: 3月線量 = 測定値 × %1")
                       .arg(usageFactors(evaluation, *scale, doseUnit, LimitPeriod::ThreeMonths));

    // Hidden lines get no row; the rows keep the order of evaluation.lines.
    for (const BoundaryLine &line : evaluation.lines) {
        if (!line.shown)
            continue;
        ThresholdRow row;
        row.line = line;
        row.threshold = scale->threshold(line.limit);
        row.placement = placeThreshold(row.threshold, measuredMin, measuredMax);
        QString factors = usageFactors(evaluation, *scale, doseUnit, line.limit.period);
        // Parentheses appear only around more than one factor. A weekly limit for a μSv survey has
        // a single factor and none.
        if (factors.contains(QStringLiteral(" × ")))
            factors = QLatin1Char('(') + factors + QLatin1Char(')');
        // An example row: "管理区域境界 1.3 mSv/3月: 1300 μSv ÷ (20 時間/週 × 13 週) = 5.00 μSv/h".
        row.text = QStringLiteral("%1: %2 μSv ÷ %3 = %4 %5")
                       .arg(limitCaption(line.limit), enteredText(line.limit.microsievert), factors,
                           threeSignificantDigits(row.threshold), unit);
        row.outsideNote = outsideNote(row.placement);
        block.thresholds.push_back(row);
    }

    for (std::size_t i = 0; i < evaluation.points.size(); ++i) {
        const EvaluationPoint &point = evaluation.points[i];
        PointRow row;
        row.name = point.name;
        row.limit = limitText(point.limit);
        // Values are matched to points by index. A missing entry, or a vector too short, makes the
        // point out of range, and that row's judged stays empty.
        const std::optional<double> value = i < pointValues.size() ? pointValues[i] : std::nullopt;
        if (!value) {
            row.value = QStringLiteral("測定範囲外");
            row.dose = QStringLiteral("－");
            row.verdict = QStringLiteral("－");
        } else {
            row.value = threeSignificantDigits(*value) + QLatin1Char(' ') + unit;
            // The dose covers the point's own limit period, so a point judged against a weekly
            // limit gets a weekly dose.
            const double dose = scale->dose(*value, point.occupancy, point.limit.period);
            row.dose = doseText(dose) + QLatin1Char('/') + periodText(point.limit.period);
            row.judged = judge(dose, point.limit);
            row.verdict = verdictText(*row.judged);
        }
        block.points.push_back(row);
    }
    return block;
}
