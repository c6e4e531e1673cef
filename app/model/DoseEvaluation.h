#pragma once

#include <QString>

#include <optional>
#include <vector>

// The three-month evaluation of a survey: how the measured dose rate (or dose per exposure)
// turns into the dose a person receives over three months, and the limits it is judged against.

// The period a dose limit refers to.
enum class LimitPeriod { ThreeMonths, Week };

// A dose limit in μSv over its period.
struct DoseLimit {
    double microsievert = 0;
    LimitPeriod period = LimitPeriod::ThreeMonths;

    bool operator==(const DoseLimit &other) const
    {
        return microsievert == other.microsievert && period == other.period;
    }
    bool operator!=(const DoseLimit &other) const { return !(*this == other); }
};

// The limits of Japanese practice.
namespace StandardLimits {
constexpr DoseLimit ControlledArea { 1300, LimitPeriod::ThreeMonths }; // 管理区域境界
constexpr DoseLimit SiteBoundary { 250, LimitPeriod::ThreeMonths }; // 敷地境界・居住区域
constexpr DoseLimit RoomWall { 1000, LimitPeriod::Week }; // outside the walls of an X-ray room
} // namespace StandardLimits

// A boundary line at the rate (or dose per exposure) where a limit is reached; the user can
// switch it off without losing it.
struct BoundaryLine {
    DoseLimit limit;
    bool shown = true;

    bool operator==(const BoundaryLine &other) const { return limit == other.limit && shown == other.shown; }
};

// A named place on the map whose three-month dose is evaluated. Position in canvas units
// (100 per mesh interval, point (0, 0) at the first grid point).
struct EvaluationPoint {
    QString name;
    double x = 0;
    double y = 0;
    double occupancy = 1; // the share of the time a person is there
    DoseLimit limit = StandardLimits::ControlledArea; // what the point is judged against

    bool operator==(const EvaluationPoint &other) const
    {
        return name == other.name && x == other.x && y == other.y && occupancy == other.occupancy
            && limit == other.limit;
    }
};

struct DoseEvaluation {
    // Beam-on hours per week for a rate unit, exposures per week for a dose unit.
    double workloadPerWeek = 0;
    double weeksPerThreeMonths = 13;
    double gyToSv = 1; // μGy → μSv
    std::vector<BoundaryLine> lines = standardLines();
    std::vector<EvaluationPoint> points;

    // The three limits of Japanese practice, each shown.
    static std::vector<BoundaryLine> standardLines();

    bool operator==(const DoseEvaluation &other) const
    {
        return workloadPerWeek == other.workloadPerWeek && weeksPerThreeMonths == other.weeksPerThreeMonths
            && gyToSv == other.gyToSv && lines == other.lines && points == other.points;
    }
    bool operator!=(const DoseEvaluation &other) const { return !(*this == other); }
};

// What the survey's values measure.
enum class MeasureKind {
    Rate, // per hour: the workload is beam-on hours per week
    PerExposure, // per exposure: the workload is exposures per week
};

// A survey dose unit read as prefix, quantity and kind: "μSv/h", "μGy", "mSv/h", "nGy/h" …
// (μ may also be written µ or u). Nothing for a unit that is neither Sv nor Gy, or empty.
struct DoseUnitMeaning {
    MeasureKind kind = MeasureKind::Rate;
    double toMicro = 1; // the prefix relative to μ
    bool gray = false;
};
std::optional<DoseUnitMeaning> doseUnitMeaning(const QString &unit);

// The evaluation's numbers for one survey unit: a value of the survey times
// microsievertPerValue() is μSv per hour (or per exposure); times usage() it is the dose over
// a period.
class EvaluationScale {
public:
    // Fails, with a one-line Japanese reason, for a unit the evaluation cannot read or a
    // workload, week count or factor that is not positive.
    static std::optional<EvaluationScale> of(
        const DoseEvaluation &evaluation, const QString &doseUnit, QString &error);

    MeasureKind kind() const { return m_unit.kind; }
    // μSv per hour (or per exposure) for one unit of the survey's values.
    double microsievertPerValue() const;
    // Beam-on hours (or exposures) in the period.
    double usage(LimitPeriod period) const;
    // The value, in the survey's unit, at which `limit` is reached.
    double threshold(const DoseLimit &limit) const;
    // The dose in μSv over `period` at a place of value `value` with `occupancy`.
    double dose(double value, double occupancy, LimitPeriod period) const;

private:
    EvaluationScale(const DoseEvaluation &evaluation, DoseUnitMeaning unit);
    double m_workload;
    double m_weeks;
    double m_gyToSv;
    DoseUnitMeaning m_unit;
};

// Where a threshold lies against the measured range: a line exists only strictly inside it, as
// a level does.
enum class ThresholdPlacement {
    Inside,
    AboveRange, // the whole surveyed area is below the limit
    BelowRange, // the whole surveyed area is above the limit
};
ThresholdPlacement placeThreshold(double threshold, double measuredMin, double measuredMax);

// 以下 when the dose does not exceed the limit, else 超過.
enum class Verdict { Within, Exceeds };
Verdict judge(double doseMicrosievert, const DoseLimit &limit);
QString verdictText(Verdict verdict);

// "1.3 mSv/3月", "250 μSv/3月", "1 mSv/週": a limit of 1000 μSv or more in mSv.
QString limitText(const DoseLimit &limit);
// "管理区域境界 1.3 mSv/3月" for a standard limit, "設定限度 0.5 mSv/3月" for another.
QString limitCaption(const DoseLimit &limit);
// "3月" or "週".
QString periodText(LimitPeriod period);
