#pragma once

#include "InterpolationMethod.h"

#include <optional>
#include <vector>

namespace engine {

// What the interpolation along one line of a grid predicts at a point left out of it: the
// logarithm at `at` from the other points of the line (`positions` strictly increasing, `logs`
// their logarithms). Between them, the method's interpolant through all of them; beyond them
// (a point at the line's end), a one-sided estimate: the straight line through the two nearest
// points, or the one point when there is only one. Nothing without any point.
std::optional<double> predictLeftOut(const std::vector<double> &positions, const std::vector<double> &logs,
    double at, InterpolationMethod method);

} // namespace engine
