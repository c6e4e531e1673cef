#pragma once

#include <vector>

namespace engine {

// A piecewise cubic given by its values and slopes at the data points (Hermite form): what both
// interpolants of the engine build once they have chosen their slopes, and what they evaluate.
class HermitePieces {
public:
    // Throws std::invalid_argument unless n >= 2 and x is strictly increasing: what every
    // interpolant asks of its data.
    static void checkData(const double *x, int n);

    // x strictly increasing, n >= 2 (checkData).
    void build(const double *x, const double *f, const double *slopes, int n);

    // Value at t; t below x[0] or above x[n-1] extends the first or last piece.
    double operator()(double t) const;

    // Values at t = 0, 1, ..., count-1, piece by piece (the engine's refined grid positions).
    void evaluateAtIntegers(int count, float *out) const;

private:
    // Piece k: f[k] + dt * (slope + dt * (quadratic + dt * cubic)), dt = t - x[k].
    struct Piece {
        double left, value, slope, quadratic, cubic;
        double at(double t) const
        {
            const double dt = t - left;
            return value + dt * (slope + dt * (quadratic + dt * cubic));
        }
    };

    std::vector<Piece> m_pieces;
};

} // namespace engine
