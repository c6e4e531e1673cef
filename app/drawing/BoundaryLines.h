#pragma once

#include "drawing/ContinuousIsoline.h"
#include "model/DoseEvaluation.h"

#include <QPolygonF>

#include <vector>

// The boundary line of one shown limit: the rate (or dose per exposure) at which the limit is
// reached and its curves on the factor-100 grid. A threshold outside the measured range has no
// curves; its placement says on which side the range lies, for the report.
struct BoundaryTrace {
    BoundaryLine line;
    double threshold = 0; // in the survey's unit
    ThresholdPlacement placement = ThresholdPlacement::Inside;
    std::vector<QPolygonF> curves;
};

// Traces the shown lines of the evaluation, in its order, with the continuous tracer.
std::vector<BoundaryTrace> traceBoundaryLines(const IsolineGrid &grid, const DoseEvaluation &evaluation,
    const EvaluationScale &scale, double measuredMin, double measuredMax);
