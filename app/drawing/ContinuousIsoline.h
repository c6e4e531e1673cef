#pragma once

#include "model/GridView.h"

#include <QPolygonF>

#include <vector>

// Marching squares on a refined grid G(x, y), x = 0 … xmax, y = 0 … ymax, whose element (x, y)
// lies at canvas point (x, y) (the factor-100 grid). An element is high when G ≥ level, or
// G > level with Bound::Exclusive. Each cell is cut between its high and low corners, the cut
// points interpolated linearly along the cell's edges; a saddle cell (high corners on one
// diagonal only) joins its high corners when the average of its four corners is high, else it
// keeps them apart. The pieces are joined into polylines.
enum class IsolineBound { Inclusive, Exclusive };

// The curves of `level`: each polyline is closed (its last point equals its first) or begins
// and ends on the grid's edge.
std::vector<QPolygonF> traceContinuousIsolines(const ConstGridView &grid, int xmax, int ymax, double level,
    IsolineBound bound = IsolineBound::Inclusive);

// The outlines of the high region of `level`: closed rings that follow the curves inside the
// grid and the grid's edge where high elements lie on it. Filled with the odd-even rule they
// cover the high region; together with the rings of a higher level they cover the band between.
std::vector<QPolygonF> traceRegionOutlines(const ConstGridView &grid, int xmax, int ymax, double level,
    IsolineBound bound = IsolineBound::Inclusive);
