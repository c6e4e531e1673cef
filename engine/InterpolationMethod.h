#pragma once

namespace engine {

// How a grid of logarithms is interpolated between its measured points, line by line along X
// and then along Y.
enum class InterpolationMethod {
    // The not-a-knot cubic spline: smooth, but it may overshoot between steep neighbours.
    Spline,
    // A monotone piecewise cubic (Fritsch–Carlson): every value stays within the two measured
    // values it lies between.
    Monotone,
};

} // namespace engine
