/*
 * Stores a piecewise cubic as one power-form piece per interval, built from values and slopes.
 * operator() evaluates one point by binary search over the pieces' left ends. evaluateAtIntegers
 * walks the pieces in order. checkData is the validation the interpolants run before build.
 */
#include "HermitePieces.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

void HermitePieces::checkData(const double *x, int n)
{
    if (n < 2)
        throw std::invalid_argument("a spline needs at least two data points");
    for (int k = 0; k + 1 < n; ++k) {
        if (!(x[k] < x[k + 1]))
            throw std::invalid_argument("spline abscissas must be strictly increasing");
    }
}

void HermitePieces::build(const double *x, const double *f, const double *slopes, int n)
{
    m_pieces.resize(n - 1);
    for (int k = 0; k + 1 < n; ++k) {
        const double h = x[k + 1] - x[k];
        const double secant = (f[k + 1] - f[k]) / h;
        // The quadratic and cubic coefficients follow from matching the value and the slope at
        // both ends of the interval.
        const double excess = (slopes[k] + slopes[k + 1] - 2 * secant) / h;
        m_pieces[k] = { x[k], f[k], slopes[k], (secant - slopes[k]) / h - excess, excess / h };
    }
}

double HermitePieces::operator()(double t) const
{
    // Piece k serves x[k] <= t < x[k+1]; the end pieces also serve everything beyond them.
    const auto after = std::upper_bound(m_pieces.begin() + 1, m_pieces.end(), t,
        [](double value, const Piece &piece) { return value < piece.left; });
    return (after - 1)->at(t);
}

void HermitePieces::evaluateAtIntegers(int count, float *out) const
{
    int t = 0;
    const auto pieceCount = m_pieces.size();
    for (std::size_t k = 0; k < pieceCount; ++k) {
        const bool last = k + 1 == pieceCount;
        // Piece k serves the integers below the ceiling of the next left end, so an integer knot
        // such as 10 starts the next piece. The last piece takes everything up to count.
        const int end
            = last ? count : static_cast<int>(std::min<double>(count, std::ceil(m_pieces[k + 1].left)));
        const Piece piece = m_pieces[k];
        for (; t < end; ++t)
            out[t] = static_cast<float>(piece.at(t));
    }
}

} // namespace engine
