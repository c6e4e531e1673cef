/*
 * Turns a survey's dose unit and the user's workload figures into the factors that convert a
 * measured value into a dose over a limit's period, and formats limits and verdicts as Japanese
 * text. doseUnitMeaning reads the unit string. EvaluationScale::of checks the evaluation against
 * that unit and is the only way to build a scale, so the scale's methods divide by the usage and
 * the unit factor without checking them again. threshold and dose undo each other:
 * dose(threshold(limit), 1, limit.period) gives limit.microsievert back.
 */
#include "model/DoseEvaluation.h"

namespace {

// A week has 168 hours; of() rejects a beam-on time per week above this.
constexpr int hoursPerWeek = 7 * 24;

} // namespace

std::vector<BoundaryLine> DoseEvaluation::standardLines()
{
    return { { StandardLimits::ControlledArea, true }, { StandardLimits::SiteBoundary, true },
        { StandardLimits::RoomWall, true } };
}

// Reads the unit from its end: first "/h", then the quantity, then the prefix. Tracing "mSv/h":
// "/h" is chopped, leaving "mSv"; it ends in Sv, so gray is false; chopping "Sv" leaves "m", so
// toMicro is 1e3 and kind stays Rate. "μGy" has no "/h", so it is PerExposure. A prefix such as
// "k" gives nothing.
std::optional<DoseUnitMeaning> doseUnitMeaning(const QString &unit)
{
    QString text = unit.trimmed();
    DoseUnitMeaning meaning;
    if (text.endsWith(QLatin1String("/h"))) {
        text.chop(2);
    } else {
        meaning.kind = MeasureKind::PerExposure;
    }
    if (text.endsWith(QLatin1String("Sv"))) {
        meaning.gray = false;
    } else if (text.endsWith(QLatin1String("Gy"))) {
        meaning.gray = true;
    } else {
        return std::nullopt;
    }
    text.chop(2);
    // An empty prefix means whole Sv or Gy: 1 Sv is 1e6 μSv.
    if (text.isEmpty())
        meaning.toMicro = 1e6;
    else if (text == QLatin1String("m"))
        meaning.toMicro = 1e3;
    else if (text == QStringLiteral("μ") || text == QStringLiteral("µ") || text == QLatin1String("u"))
        meaning.toMicro = 1;
    else if (text == QLatin1String("n"))
        meaning.toMicro = 1e-3;
    else
        return std::nullopt;
    return meaning;
}

EvaluationScale::EvaluationScale(const DoseEvaluation &evaluation, DoseUnitMeaning unit)
    : m_workload(evaluation.workloadPerWeek)
    , m_weeks(evaluation.weeksPerThreeMonths)
    , m_gyToSv(evaluation.gyToSv)
    , m_unit(unit)
{
}

// The checks run in a fixed order: unit, workload, hour cap (rates only), weeks, then the Gy
// factor only for a gray unit, so a Sv survey is never stopped by a bad factor. `error` is written
// only on failure.
std::optional<EvaluationScale> EvaluationScale::of(
    const DoseEvaluation &evaluation, const QString &doseUnit, QString &error)
{
    const std::optional<DoseUnitMeaning> unit = doseUnitMeaning(doseUnit);
    if (!unit) {
        error = QStringLiteral("単位「%1」の値は線量評価に使えません (μSv/h, μGy/h, μSv, μGy など)")
                    .arg(doseUnit);
        return std::nullopt;
    }
    // Written so that NaN fails too.
    if (!(evaluation.workloadPerWeek > 0)) {
        // The message names hours or exposures according to the unit's kind.
        error = unit->kind == MeasureKind::Rate ? QStringLiteral("週あたりの照射時間が正の数ではありません")
                                                : QStringLiteral("週あたりの照射回数が正の数ではありません");
        return std::nullopt;
    }
    // Only a rate is capped at 168 hours; exposures per week have no upper bound.
    if (unit->kind == MeasureKind::Rate && evaluation.workloadPerWeek > hoursPerWeek) {
        error = QStringLiteral("週あたりの照射時間は %1 時間以下にして下さい").arg(hoursPerWeek);
        return std::nullopt;
    }
    if (!(evaluation.weeksPerThreeMonths > 0)) {
        error = QStringLiteral("3月あたりの週数が正の数ではありません");
        return std::nullopt;
    }
    if (unit->gray && !(evaluation.gyToSv > 0)) {
        error = QStringLiteral("μGy から μSv への換算係数が正の数ではありません");
        return std::nullopt;
    }
    return EvaluationScale(evaluation, *unit);
}

// For example, "mGy/h" with gyToSv 1 gives 1000.
double EvaluationScale::microsievertPerValue() const
{
    return m_unit.toMicro * (m_unit.gray ? m_gyToSv : 1.0);
}

double EvaluationScale::usage(LimitPeriod period) const
{
    // A three-month limit multiplies the weekly workload by the week count; a weekly limit uses
    // the workload alone. 20 h/週 × 13 weeks gives 260 h.
    return m_workload * (period == LimitPeriod::ThreeMonths ? m_weeks : 1.0);
}

double EvaluationScale::threshold(const DoseLimit &limit) const
{
    // Worked number: ControlledArea 1300 μSv/3月 for a μSv/h survey at 20 h/週 and 13 weeks gives
    // 1300 / (260 × 1) = 5 μSv/h. The checks in of() have made both divisors positive.
    return limit.microsievert / (usage(limit.period) * microsievertPerValue());
}

double EvaluationScale::dose(double value, double occupancy, LimitPeriod period) const
{
    // 2 μSv/h at occupancy 0.5 over 260 h gives 260 μSv.
    return value * microsievertPerValue() * usage(period) * occupancy;
}

// Both ends count as outside. The maximum is tested first, so with min == max == threshold the
// result is AboveRange.
ThresholdPlacement placeThreshold(double threshold, double measuredMin, double measuredMax)
{
    if (threshold >= measuredMax)
        return ThresholdPlacement::AboveRange;
    if (threshold <= measuredMin)
        return ThresholdPlacement::BelowRange;
    return ThresholdPlacement::Inside;
}

Verdict judge(double doseMicrosievert, const DoseLimit &limit)
{
    // A dose equal to the limit is Within.
    return doseMicrosievert <= limit.microsievert ? Verdict::Within : Verdict::Exceeds;
}

QString verdictText(Verdict verdict)
{
    return verdict == Verdict::Within ? QStringLiteral("以下") : QStringLiteral("超過");
}

QString periodText(LimitPeriod period)
{
    return period == LimitPeriod::ThreeMonths ? QStringLiteral("3月") : QStringLiteral("週");
}

QString limitText(const DoseLimit &limit)
{
    // From 1000 μSv up, the limit is shown in mSv: 1300 gives "1.3 mSv/3月", 250 gives "250
    // μSv/3月". 'g' with 6 drops trailing zeros.
    const bool milli = limit.microsievert >= 1000;
    const double shown = milli ? limit.microsievert / 1000 : limit.microsievert;
    return QStringLiteral("%1 %2/%3")
        .arg(QString::number(shown, 'g', 6), milli ? QStringLiteral("mSv") : QStringLiteral("μSv"),
            periodText(limit.period));
}

QString limitCaption(const DoseLimit &limit)
{
    QString name = QStringLiteral("設定限度");
    // The match compares both value and period exactly, so a user limit equal to a standard one
    // takes the standard name.
    if (limit == StandardLimits::ControlledArea)
        name = QStringLiteral("管理区域境界");
    else if (limit == StandardLimits::SiteBoundary)
        name = QStringLiteral("敷地境界・居住区域");
    else if (limit == StandardLimits::RoomWall)
        name = QStringLiteral("診療室画壁外側");
    return name + QLatin1Char(' ') + limitText(limit);
}
