/*
 * Multiplies readings by the record's applied calibration factor, for a single point or a whole
 * MeasuredGrid. calibrateDoseRange does the same to DoseMax and DoseMin and overwrites them in the
 * record.
 */
#include "model/CalibratedMeasures.h"

#include "model/SurveyRecord.h"

namespace CalibratedMeasures {

double factor(const SurveyRecord &survey)
{
    return survey.Record.appliedFactor().value_or(1.0);
}

double at(const SurveyRecord &survey, int i, int j)
{
    return survey.MeasuredDose[i][j].toDouble() * factor(survey);
}

FileResult grid(const SurveyRecord &survey, MeasuredGrid &grid)
{
    FileResult result = MeasuredGrid::fromMeasuredDose(survey, grid);
    const double f = factor(survey);
    // A failed conversion or a factor of 1 leaves the grid as fromMeasuredDose made it; a reading
    // of 2.0 at factor 1.1 becomes 2.2.
    if (result && f != 1.0)
        for (int p = 0; p < grid.pointsX; ++p)
            for (int q = 0; q < grid.pointsY; ++q)
                grid.points[p][q].value *= f;
    return result;
}

void calibrateDoseRange(SurveyRecord &survey)
{
    const double f = factor(survey);
    if (f == 1.0)
        return;
    survey.DoseMax = survey.DoseMax.toDouble() * f;
    survey.DoseMin = survey.DoseMin.toDouble() * f;
}

} // namespace CalibratedMeasures
