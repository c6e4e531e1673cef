/*
 * Compares the shown survey with another of the same grid. refusal() rejects pairs whose point
 * counts, mesh spacing or unit kind differ. warnings() lists the differences the comparison is
 * still drawn with. ratioInto() gathers the description rows and the per-point values, scales the
 * other survey by unitFactor, and divides both refined grids in place while tracking their range.
 * It then rewrites the survey's measured values, range and unit as the ratio. Callers are expected
 * to call refusal() first, because ratioInto reads both surveys with this survey's point counts.
 */
#include "model/SurveyComparison.h"

#include "model/CalibratedMeasures.h"
#include "model/DoseEvaluation.h"
#include "model/SignificantText.h"
#include "model/SurveyGrids.h"
#include "model/SurveyRecord.h"
#include "model/TypedNumber.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Filled with what differs, then this survey's value, then the other's.
const QString Refused = QStringLiteral("比較する散乱線分布データの%1が違います (%2 と %3)");

// Counts are capped at MaxPoints so that loops over them stay inside the record's arrays.
int countX(const SurveyRecord &survey)
{
    return std::min(survey.PointCountX.toInt(), SurveyRecord::MaxPoints);
}

int countY(const SurveyRecord &survey)
{
    return std::min(survey.PointCountY.toInt(), SurveyRecord::MaxPoints);
}

// Relative tolerance of a millionth of the larger magnitude: 80 and 80.00005 match (difference
// 5e-5, bound 8e-5), and two zeros match since 0 ≤ 0.
bool sameNumber(double a, double b)
{
    return std::fabs(a - b) <= 1e-6 * std::max(std::fabs(a), std::fabs(b));
}

// Two texts of a condition read as the same: equal numbers when both are numbers, else equal
// texts without the blanks around them.
bool sameCondition(const QString &a, const QString &b)
{
    // " 80.0" and "80" compare as numbers and match; "連続 " and "連続" are not numbers and match as
    // trimmed texts.
    bool aNumber = false, bNumber = false;
    const double x = a.trimmed().toDouble(&aNumber);
    const double y = b.trimmed().toDouble(&bNumber);
    if (aNumber && bNumber)
        return sameNumber(x, y);
    return a.trimmed() == b.trimmed();
}

// The units of both surveys when they differ but measure the same kind (a rate, or a dose per
// exposure), so that a ratio still means something.
struct UnitPair {
    DoseUnitMeaning unit;
    DoseUnitMeaning otherUnit;
};

std::optional<UnitPair> convertibleUnits(const SurveyRecord &survey, const SurveyRecord &other)
{
    const std::optional<DoseUnitMeaning> unit = doseUnitMeaning(survey.DoseUnit);
    const std::optional<DoseUnitMeaning> otherUnit = doseUnitMeaning(other.DoseUnit);
    // None when either unit text is not read as a dose unit, or when the two are of different
    // kinds.
    if (!unit || !otherUnit || unit->kind != otherUnit->kind)
        return std::nullopt;
    return UnitPair { *unit, *otherUnit };
}

bool sameUnitText(const SurveyRecord &survey, const SurveyRecord &other)
{
    return survey.DoseUnit.trimmed() == other.DoseUnit.trimmed();
}

// What the other survey's values are multiplied by to be in this survey's unit: its prefix
// against this one's (Sv and Gy are compared as they are).
double unitFactor(const SurveyRecord &survey, const SurveyRecord &other)
{
    // Identical unit texts need no factor, even when doseUnitMeaning cannot read them.
    if (sameUnitText(survey, other))
        return 1;
    const std::optional<UnitPair> units = convertibleUnits(survey, other);
    // With the other unit's toMicro 1000 and this one's 1, each value of the other survey is
    // multiplied by 1000; an unconvertible pair falls back to 1.
    return units ? units->otherUnit.toMicro / units->unit.toMicro : 1;
}

// The unit follows a number ("80 kV"), not a word ("連続"), as on the page of one survey.
QString withUnit(const QString &text, const char *unit)
{
    const QString trimmed = text.trimmed();
    // "80" becomes "80 kV", while a word or an empty text is returned trimmed without a unit.
    return trimmed.isEmpty() || !readTypedNumber(trimmed) ? trimmed : trimmed + QString::fromUtf8(unit);
}

QString rangeText(const SurveyRecord &survey, double value)
{
    // A survey whose maximum is not positive shows no range, so its 最大値 and 最小値 texts are empty.
    if (survey.DoseMax.toDouble() <= 0)
        return QString();
    const QString unit = survey.DoseUnit.trimmed();
    return unit.isEmpty() ? significantText(value) : significantText(value) + QLatin1Char(' ') + unit;
}

std::vector<SurveyComparison::ComparedField> comparedFields(
    const SurveyRecord &s, const SurveyRecord &o, const QString &file, const QString &otherFile)
{
    enum Kind { Fact, Condition };
    const struct {
        Kind kind;
        const char *caption;
        QString text, otherText;
    } rows[] = {
        { Fact, "データファイル", file, otherFile },
        { Fact, "測定日", s.MeasureDate, o.MeasureDate },
        { Condition, "測定箇所", s.RoomName, o.RoomName },
        { Condition, "装置型名", s.DeviceModel, o.DeviceModel },
        { Condition, "Ｘ線管電圧", withUnit(s.TubeVoltage, " kV"), withUnit(o.TubeVoltage, " kV") },
        { Condition, "Ｘ線管電流", withUnit(s.TubeCurrent, " mA"), withUnit(o.TubeCurrent, " mA") },
        { Condition, "照射形式", s.ExposureMode, o.ExposureMode },
        { Condition, "照射時間", withUnit(s.ExposureTime, " 秒"), withUnit(o.ExposureTime, " 秒") },
        { Condition, "線束方向", s.BeamDirection, o.BeamDirection },
        { Condition, "ファントム", s.Phantom, o.Phantom },
        { Condition, "測定点床上", withUnit(s.MeasureHeightCm, " cm"), withUnit(o.MeasureHeightCm, " cm") },
        { Condition, "測定器", s.Instrument, o.Instrument },
        { Condition, "単位", s.DoseUnit, o.DoseUnit },
        { Fact, "最大値", rangeText(s, s.DoseMax.toDouble()), rangeText(o, o.DoseMax.toDouble()) },
        { Fact, "最小値", rangeText(s, s.DoseMin.toDouble()), rangeText(o, o.DoseMin.toDouble()) },
        { Fact, "測定者", s.Measurer, o.Measurer },
        { Fact, "コメント", s.DataComment, o.DataComment },
    };
    std::vector<SurveyComparison::ComparedField> fields;
    for (const auto &row : rows) {
        const QString text = row.text.trimmed(), otherText = row.otherText.trimmed();
        // A row empty in both surveys is dropped, so `fields` can be shorter than `rows`; only
        // Condition rows can be marked as differing.
        if (text.isEmpty() && otherText.isEmpty())
            continue;
        const bool condition = row.kind == Condition;
        fields.push_back({ QString::fromUtf8(row.caption), text, otherText, condition,
            condition && !sameCondition(text, otherText) });
    }
    return fields;
}

// Divides the refined grid `values` by `others` (times `factor`) over the indices 0 … last, and
// widens [low, high] to the ratios.
void divide(const GridView &values, const ConstGridView &others, int lastX, int lastY, double factor,
    double &low, double &high)
{
    // A refined value is positive (the refinement works on logarithms); the guard keeps a zero
    // read from a damaged file from dividing by zero.
    constexpr double Smallest = std::numeric_limits<double>::min();
    // The bounds are inclusive indices; a last index of −1 visits nothing and leaves low and high
    // as they were.
    for (int x = 0; x <= lastX; ++x)
        for (int y = 0; y <= lastY; ++y) {
            // The ratio overwrites this survey's grid in place; `factor` brings the other grid to
            // this survey's prefix, as for the measured points.
            const double ratio = values(x, y) / std::max(others(x, y) * factor, Smallest);
            values(x, y) = ratio;
            low = std::min(low, ratio);
            high = std::max(high, ratio);
        }
}

} // namespace

QStringList SurveyComparison::defaultLevelTexts()
{
    // Ordered from the highest ratio down; 5 and 0.2, 2 and 0.5, and 1.25 and 0.8 are reciprocal
    // pairs.
    return { QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("1.25"), QStringLiteral("0.8"),
        QStringLiteral("0.5"), QStringLiteral("0.2"), QStringLiteral("0.1") };
}

QString SurveyComparison::refusal(const SurveyRecord &survey, const SurveyRecord &other)
{
    // Only the first difference found, in this order, is reported.
    if (countX(survey) != countX(other) || countY(survey) != countY(other))
        return Refused.arg(QStringLiteral("測定点の数"),
            QStringLiteral("%1 × %2").arg(countX(survey)).arg(countY(survey)),
            QStringLiteral("%1 × %2").arg(countX(other)).arg(countY(other)));
    const double spacing = survey.MeshSpacingCm.toDouble(), otherSpacing = other.MeshSpacingCm.toDouble();
    if (!sameNumber(spacing, otherSpacing))
        return Refused.arg(QStringLiteral("メッシュ間隔"), significantText(spacing) + QStringLiteral(" cm"),
            significantText(otherSpacing) + QStringLiteral(" cm"));
    // Differing unit texts pass only when convertibleUnits finds them to be of one kind.
    if (!sameUnitText(survey, other) && !convertibleUnits(survey, other))
        return Refused.arg(QStringLiteral("単位"), survey.DoseUnit.trimmed(), other.DoseUnit.trimmed());
    return QString();
}

QStringList SurveyComparison::warnings(const SurveyRecord &survey, const SurveyRecord &other)
{
    QStringList lines;
    const auto condition = [&](const char *caption, const QString &text, const QString &otherText,
                               const char *unit) {
        if (!sameCondition(text, otherText))
            lines << QStringLiteral("%1が違います (%2 と %3)")
                         .arg(QString::fromUtf8(caption), withUnit(text, unit), withUnit(otherText, unit));
    };
    condition("Ｘ線管電圧", survey.TubeVoltage, other.TubeVoltage, " kV");
    condition("Ｘ線管電流", survey.TubeCurrent, other.TubeCurrent, " mA");
    if (!sameUnitText(survey, other)) {
        const std::optional<UnitPair> units = convertibleUnits(survey, other);
        QString line = QStringLiteral("単位が違います (%1 と %2)")
                           .arg(survey.DoseUnit.trimmed(), other.DoseUnit.trimmed());
        // Both notes can end up on the one line when the quantity and the prefix both differ.
        if (units && units->unit.gray != units->otherUnit.gray)
            line += QStringLiteral(": Sv と Gy を換算せずに比べます");
        if (units && units->unit.toMicro != units->otherUnit.toMicro)
            line += QStringLiteral(": 比較測定の値を %1 の桁に換算して比べます")
                        .arg(survey.DoseUnit.trimmed());
        lines << line;
    }
    return lines;
}

QString SurveyComparison::ratioText(double ratio)
{
    // 0.2 gives −80, written "0.2 (80 % 減)"; 1.004 gives 0.4, which rounds to 0 and is written "1
    // (変化なし)".
    const long percent = std::lround((ratio - 1) * 100);
    const QString value = significantText(ratio);
    if (percent == 0)
        return QStringLiteral("%1 (変化なし)").arg(value);
    if (percent < 0)
        return QStringLiteral("%1 (%2 % 減)").arg(value).arg(-percent);
    return QStringLiteral("%1 (%2 % 増)").arg(value).arg(percent);
}

SurveyComparison::Comparison SurveyComparison::ratioInto(
    SurveyRecord &survey, const SurveyRecord &other, const QString &file, const QString &otherFile)
{
    Comparison comparison;
    comparison.file = file;
    comparison.otherFile = otherFile;
    comparison.fields = comparedFields(survey, other, file, otherFile);
    // A cell is undrawn when either survey lacks one of its corners, so the two masks are united.
    comparison.mask = CellMask::of(survey.Measured).united(CellMask::of(other.Measured));
    const double factor = unitFactor(survey, other);
    // Both surveys are read with this survey's counts, which refusal() has matched to the other's.
    const int nx = countX(survey), ny = countY(survey);
    comparison.pointsX = nx;
    comparison.pointsY = ny;
    for (int p = 0; p < nx; ++p)
        for (int q = 0; q < ny; ++q) {
            ComparedPoint point;
            // MeasuredDose is indexed from 1, hence p + 1 and q + 1.
            point.value = CalibratedMeasures::at(survey, p + 1, q + 1);
            point.otherValue = CalibratedMeasures::at(other, p + 1, q + 1) * factor;
            point.measured = survey.Measured.points[p][q].state != PointState::NotMeasured
                && other.Measured.points[p][q].state != PointState::NotMeasured;
            // A zero or negative value gives no ratio, and such a point keeps ratio 0.
            point.hasRatio = point.measured && point.value > 0 && point.otherValue > 0;
            point.ratio = point.hasRatio ? point.value / point.otherValue : 0;
            comparison.points.push_back(point);
        }

    // Starting from +∞ and −∞ lets the first ratio set both bounds; the two divide calls widen the
    // same range.
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    // The two grids have 10 and 100 refined steps per mesh interval, and the last index is capped
    // at each array's end.
    divide(doseValueView(survey), doseValueView(other), lastRefinedIndex(nx, 10, DoseCellGrid::Size),
        lastRefinedIndex(ny, 10, DoseCellGrid::Size), factor, low, high);
    divide(fineGridView(survey), fineGridView(other), lastRefinedIndex(nx, 100, FineCellGrid::Size),
        lastRefinedIndex(ny, 100, FineCellGrid::Size), factor, low, high);
    // When no refined cell was visited, the range becomes 1 to 1, the ratio of no change.
    if (low > high)
        low = high = 1;

    survey.DoseMin = low;
    survey.DoseMax = high;
    // The points were stored at p * ny + q, so each ratio returns to its own point; points without
    // a ratio get 0.
    for (int p = 0; p < nx; ++p)
        for (int q = 0; q < ny; ++q)
            survey.MeasuredDose[p + 1][q + 1] = comparison.points[std::size_t(p * ny + q)].ratio;
    // From here on the record holds a ratio, so its evaluation and measurement record are reset.
    survey.DoseUnit = QStringLiteral("比");
    survey.Evaluation.reset();
    survey.Record = MeasurementRecord();
    return comparison;
}
