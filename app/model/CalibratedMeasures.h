#pragma once

#include "model/FileResult.h"
#include "model/MeasuredGrid.h"

struct SurveyRecord;

// The measured values as the map, the evaluation, the refined grids and the page read them: each
// reading × the record's calibration factor when "測定値に適用" is ticked, else the reading. The
// survey's files, the input window's walk and its table keep the readings (MeasuredDose, DoseGrid).
namespace CalibratedMeasures {

// The factor the readings are multiplied by (1 when none is applied).
double factor(const SurveyRecord &survey);
// MeasuredDose[i][j] (1-based) as the map reads it.
double at(const SurveyRecord &survey, int i, int j);
// MeasuredGrid::fromMeasuredDose with every value as the map reads it.
FileResult grid(const SurveyRecord &survey, MeasuredGrid &grid);
// DoseMax and DoseMin, taken from the readings by the file's reader, as the map reads them.
void calibrateDoseRange(SurveyRecord &survey);

} // namespace CalibratedMeasures
