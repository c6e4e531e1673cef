#include "NotAKnotSpline.h"

#include <stdexcept>

namespace engine {

void NotAKnotSpline::build(const double *x, const double *f, int n)
{
    HermitePieces::checkData(x, n);
    solveSlopes(x, f, n);
    m_pieces.build(x, f, m_slopes.data(), n);
}

// Slopes at the data points. Two points give the line, three the parabola through them (the
// not-a-knot conditions then coincide and the general system is singular). From four points on,
// the usual tridiagonal system with the not-a-knot relations as first and last rows; with four
// points its solution is the cubic through them. The system is solved without pivoting: after
// elimination every pivot stays positive for increasing abscissas.
void NotAKnotSpline::solveSlopes(const double *x, const double *f, int n)
{
    m_slopes.resize(n);
    const auto width = [x](int k) { return x[k + 1] - x[k]; };
    const auto secant = [x, f](int k) { return (f[k + 1] - f[k]) / (x[k + 1] - x[k]); };

    if (n == 2) {
        m_slopes[0] = m_slopes[1] = secant(0);
        return;
    }
    if (n == 3) {
        const double curvature = (secant(1) - secant(0)) / (x[2] - x[0]);
        m_slopes[0] = secant(0) - curvature * width(0);
        m_slopes[1] = secant(0) + curvature * width(0);
        m_slopes[2] = secant(0) + curvature * (width(0) + 2 * width(1));
        return;
    }

    m_upper.resize(n);
    m_rhs.resize(n);
    double previousUpper = 0; // upper coefficient of the previous row after elimination
    double previousRhs = 0;
    for (int row = 0; row < n; ++row) {
        double lower, diagonal, upper, rhs;
        if (row == 0) {
            const double span = x[2] - x[0];
            lower = 0;
            diagonal = width(1);
            upper = span;
            rhs = ((width(0) + 2 * span) * width(1) * secant(0) + width(0) * width(0) * secant(1)) / span;
        } else if (row == n - 1) {
            const double span = x[n - 1] - x[n - 3];
            lower = span;
            diagonal = width(n - 3);
            upper = 0;
            rhs = (width(n - 2) * width(n - 2) * secant(n - 3)
                      + (2 * span + width(n - 2)) * width(n - 3) * secant(n - 2))
                / span;
        } else {
            lower = width(row);
            diagonal = 2 * (width(row - 1) + width(row));
            upper = width(row - 1);
            rhs = 3 * (width(row) * secant(row - 1) + width(row - 1) * secant(row));
        }
        const double pivot = diagonal - lower * previousUpper;
        previousUpper = m_upper[row] = upper / pivot;
        previousRhs = m_rhs[row] = (rhs - lower * previousRhs) / pivot;
    }
    m_slopes[n - 1] = m_rhs[n - 1];
    for (int row = n - 2; row >= 0; --row)
        m_slopes[row] = m_rhs[row] - m_upper[row] * m_slopes[row + 1];
}

void SplineInterpolate(int n, const float *x, const float *f, int m, const float *t, float *v)
{
    if (n < 2)
        throw std::invalid_argument("a spline needs at least two data points");
    if (m < 1)
        throw std::invalid_argument("a spline needs at least one evaluation point");
    const std::vector<double> knots(x, x + n);
    const std::vector<double> values(f, f + n);
    NotAKnotSpline spline;
    spline.build(knots.data(), values.data(), n);
    for (int r = 0; r < m; ++r)
        v[r] = static_cast<float>(spline(t[r]));
}

} // namespace engine
