#pragma once

#include "model/CellMask.h"

#include <QString>
#include <QStringList>

#include <vector>

struct SurveyRecord;

// The comparison of the survey shown ("本測定") with another saved survey of the same grid
// ("比較測定"): with and without a shield, before and after new shielding, this year against last
// year. Both surveys go through the same refinement; the map then shows this survey ÷ the other.
// The refinement works on logarithms, so the log of the ratio is the difference of the refined
// logs and the ratio of the refined grids is the refined ratio itself.
namespace SurveyComparison {

// The ratio levels drawn when none are given, level 1 first (the bands of a tenfold reduction up
// to a fivefold increase, with "about the same" between 0.8 and 1.25).
QStringList defaultLevelTexts();

// Empty when `other` can be compared with `survey`; else the message naming the first difference
// that makes a ratio meaningless: the point counts, the mesh spacing, or a unit of another kind
// (a dose rate against a dose) or one that is not read as a dose unit.
QString refusal(const SurveyRecord &survey, const SurveyRecord &other);

// The differences a comparison is drawn with but its reader must know of, one line each: the tube
// voltage, the tube current and a unit of another quantity (Sv against Gy) or prefix (the other
// survey's values are then converted to this survey's prefix).
QStringList warnings(const SurveyRecord &survey, const SurveyRecord &other);

// A ratio as the legend and the table write it: "0.2 (80 % 減)", "2 (100 % 増)", "1 (変化なし)".
QString ratioText(double ratio);

// One line of the description of both surveys; `condition` marks an exposure condition, which
// `differs` when the two surveys' texts are not the same.
struct ComparedField {
    QString caption;
    QString text; // this survey's
    QString otherText; // the other survey's
    bool condition = false;
    bool differs = false;
};

// One measured point of both surveys: the values as the map reads them (the other one in this
// survey's unit) and their ratio; `measured` is false where either survey has no measured value.
struct ComparedPoint {
    double value = 0;
    double otherValue = 0;
    double ratio = 0;
    bool measured = true; // both surveys measured the point
    bool hasRatio = true; // measured, and both values positive
};

// What a comparison draws besides the ratio map: both surveys' descriptions (file, date, place,
// the exposure conditions, unit, range), the points with
// both values and the ratio, and the cells left undrawn because either survey was not measured
// at a corner of theirs.
struct Comparison {
    QString file; // this survey's file name
    QString otherFile;
    std::vector<ComparedField> fields;
    int pointsX = 0;
    int pointsY = 0;
    std::vector<ComparedPoint> points; // point (p, q) at p * pointsY + q
    CellMask mask;
};

// Turns `survey`, refined, into the map of itself ÷ `other` (refined too, of the same grid,
// refusal() empty): both refined grids of `survey` hold the ratio, DoseMin and DoseMax its range,
// the measured values the ratio at the points, the unit "比"; it has no evaluation and no
// calibration factor any more. Returns the comparison the page draws (file names as given).
Comparison ratioInto(
    SurveyRecord &survey, const SurveyRecord &other, const QString &file, const QString &otherFile);

} // namespace SurveyComparison
