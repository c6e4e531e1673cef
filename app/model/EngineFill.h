#pragma once

#include "model/MeasuredGrid.h"

// The values the engine is given for the points not measured, so that its spline, which must pass
// through a value at every point, bends as little as the measured values around them allow: in
// log space, each such point takes the mean of its neighbours along X and Y (those of the grid),
// measured or filled so, until the values settle (a harmonic fill, the discrete Laplace equation
// with the measured points held). The fill stays within the logarithms of its measured
// neighbours, so it neither dips to an artificial low nor peaks between them; along the grid's
// edge it continues flat. The points are drawn as masked cells, never with these values.
namespace EngineFill {

// `grid` with every point not measured given its fill; the other points as they are. Measured 0
// counts as the engine takes it, a tenth of the smallest positive value. Without a single positive
// value every point not measured is given 0, which the engine takes the same way.
MeasuredGrid forEngine(const MeasuredGrid &grid);

} // namespace EngineFill
