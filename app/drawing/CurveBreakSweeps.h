#pragma once

#include "model/GridView.h"

#include <functional>

// One marker of the curve-break repair: a square of side d with one corner at the grid element
// (x, y), reaching to the right (+) or to the left (−) of it and always downwards.
struct BreakMarker {
    int x, y;
    bool rightward;
};

// Sweeps the rows (leftward, then rightward) and then the columns (upward, then downward) of
// the hundredfold grid F(x, y), x = 0 … xmax, y = 0 … ymax, and hands over a marker wherever
// the state "at or above the level" changes from one element to the next.
void sweepCurveBreaks(const ConstGridView &grid, int xmax, int ymax, double level,
    const std::function<void(const BreakMarker &)> &mark);
