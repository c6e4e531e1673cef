#pragma once

#include "model/DoseEvaluation.h"
#include "model/GridView.h"
#include "model/MeasuredGrid.h"

#include <QPointF>

#include <optional>
#include <vector>

// Values of the survey at the evaluation's points, read where the point is.

// True when `point` (canvas units) lies in the surveyed area: the rectangle of the measured
// grid points, edges included.
bool insideSurveyedArea(const MeasuredGrid &measured, QPointF point);

// The value at `point` from the factor-100 grid `fine` (element (x, y) at canvas (x, y)):
// bilinear between the four surrounding elements, as the boundary lines are cut linearly along
// the cells' edges, so that a point on a line reads the line's value. A point exactly on a
// measured point reads its measured value (the refined grid keeps only three decimals). Nothing
// for a point outside the surveyed area.
std::optional<double> valueAtPoint(const ConstGridView &fine, const MeasuredGrid &measured, QPointF point);

// valueAtPoint for each of the evaluation's points, in order: what the page's table lists; none for
// a point in a mesh cell with a corner not measured (CellMask of `measured`).
std::vector<std::optional<double>> valuesAtPoints(
    const ConstGridView &fine, const MeasuredGrid &measured, const std::vector<EvaluationPoint> &points);
