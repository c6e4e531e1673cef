#pragma once

#include "model/MeasuredGrid.h"
#include "model/SurveyRecord.h"
#include "model/ValueGrid.h"

#include <QString>

#include <vector>

// A survey made of a grid of measured values alone, as a survey data file holds it after input
// completion: point counts, spacing, unit, the values, the canvas scale of a grid set-up, no
// room plan and no exposure conditions, and the recommended levels (see recommendedLevels), so that
// a map can be drawn at once. `grid` must be 2 … 25 points along each axis with a
// value at every point.
void fillSurveyFromGrid(SurveyRecord &record, const ValueGrid &grid, double spacingCm, const QString &unit);
// The same with the points' states (not measured, below the detection limit).
void fillSurveyFromGrid(
    SurveyRecord &record, const MeasuredGrid &grid, double spacingCm, const QString &unit);

// The dose rows of the survey data file for such a survey.
MeasuredGrid measuredGridOf(const ValueGrid &grid);
