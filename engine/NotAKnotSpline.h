#pragma once

#include "HermitePieces.h"

#include <vector>

namespace engine {

// Cubic spline interpolant with the not-a-knot end condition: the first two pieces form one cubic,
// and so do the last two. Built once per data line, then evaluated at as many points as needed.
// Fewer than four points give the polynomial through them (line, parabola).
class NotAKnotSpline {
public:
    // x strictly increasing, n >= 2; throws std::invalid_argument otherwise.
    void build(const double *x, const double *f, int n);

    // Value at t; t below x[0] or above x[n-1] extends the first or last piece.
    double operator()(double t) const { return m_pieces(t); }

    // Values at t = 0, 1, ..., count-1, piece by piece (the engine's refined grid positions).
    void evaluateAtIntegers(int count, float *out) const { m_pieces.evaluateAtIntegers(count, out); }

private:
    void solveSlopes(const double *x, const double *f, int n);

    HermitePieces m_pieces;
    // Work arrays of the slope system, kept to avoid reallocating for every line.
    std::vector<double> m_slopes, m_upper, m_rhs;
};

// The six-argument operation of the engine: v[r] = s(t[r]) for the spline s through (x[k], f[k]).
// Throws std::invalid_argument for n < 2, m < 1 or abscissas that are not strictly increasing.
void SplineInterpolate(int n, const float *x, const float *f, int m, const float *t, float *v);

} // namespace engine
