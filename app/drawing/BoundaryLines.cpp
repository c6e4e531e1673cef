/*
 * Turns each shown limit of an evaluation into a threshold in the survey's unit and, when that
 * lies inside the measured range, its curves.
 */
#include "drawing/BoundaryLines.h"

std::vector<BoundaryTrace> traceBoundaryLines(const IsolineGrid &grid, const DoseEvaluation &evaluation,
    const EvaluationScale &scale, double measuredMin, double measuredMax)
{
    std::vector<BoundaryTrace> traces;
    for (const BoundaryLine &line : evaluation.lines) {
        if (!line.shown)
            continue;
        BoundaryTrace trace;
        trace.line = line;
        trace.threshold = scale.threshold(line.limit);
        trace.placement = placeThreshold(trace.threshold, measuredMin, measuredMax);
        // A threshold outside the range keeps no curves but is still returned, for the report.
        if (trace.placement == ThresholdPlacement::Inside)
            trace.curves = grid.curves(trace.threshold);
        traces.push_back(std::move(trace));
    }
    return traces;
}
