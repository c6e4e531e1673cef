#pragma once

#include "HermitePieces.h"

#include <vector>

namespace engine {

// The monotone piecewise cubic interpolant of Fritsch and Carlson: between two data points it
// rises or falls with them (flat where a point is a local peak or trough), so it never leaves the
// range of the two values it lies between. Built once per data line, then evaluated as the
// not-a-knot spline is.
class MonotoneCubic {
public:
    // x strictly increasing, n >= 2; throws std::invalid_argument otherwise.
    void build(const double *x, const double *f, int n);

    // Value at t; t below x[0] or above x[n-1] extends the first or last piece.
    double operator()(double t) const { return m_pieces(t); }

    // Values at t = 0, 1, ..., count-1, piece by piece (the engine's refined grid positions).
    void evaluateAtIntegers(int count, float *out) const { m_pieces.evaluateAtIntegers(count, out); }

private:
    HermitePieces m_pieces;
    std::vector<double> m_slopes, m_secants;
};

} // namespace engine
