#pragma once

#include "model/GridView.h"

#include <QPointF>

#include <functional>

// How the tracing of one isodose curve ended.
enum class TraceOutcome {
    Completed, // all four traces ran; the caller redraws the mesh
    NoLineForLastTrace, // the search of the right-side trace found no further row: return at once
    EqualValues, // a step across two lines met equal values: the curve cannot be drawn
};

// Traces the isodose curve of `level` on a refined grid G(x, y), x = 0 … xmax, y = 0 … ymax,
// with the four line-by-line traces (1 top, 2 bottom, 3 left, 4 right outline). Every segment
// to draw is handed to drawSegment with its trace number, in canvas units (refined point (x, y)
// is at (10·x, 10·y)).
using TraceSegmentSink = std::function<void(int trace, QPointF from, QPointF to)>;
TraceOutcome traceIsodoseCurve(
    const ConstGridView &grid, int xmax, int ymax, double level, const TraceSegmentSink &drawSegment);
