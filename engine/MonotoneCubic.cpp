#include "MonotoneCubic.h"

#include <cmath>

namespace engine {

void MonotoneCubic::build(const double *x, const double *f, int n)
{
    HermitePieces::checkData(x, n);
    m_secants.resize(n - 1);
    m_slopes.resize(n);
    for (int k = 0; k + 1 < n; ++k)
        m_secants[k] = (f[k + 1] - f[k]) / (x[k + 1] - x[k]);

    // First guess: the mean of the two neighbouring secants, zero at a peak or trough (where the
    // secants differ in sign or one is flat), the one secant at either end.
    m_slopes[0] = m_secants[0];
    m_slopes[n - 1] = m_secants[n - 2];
    for (int k = 1; k + 1 < n; ++k) {
        const double before = m_secants[k - 1], after = m_secants[k];
        m_slopes[k] = before * after > 0 ? (before + after) / 2 : 0;
    }

    // Then each interval's two slopes, as multiples a and b of its secant, are pulled back into
    // the circle a² + b² <= 9, inside which the cubic is monotone. A slope shortened for one
    // interval stays inside the circle of the next one too (a and b are never negative).
    for (int k = 0; k + 1 < n; ++k) {
        const double secant = m_secants[k];
        if (secant == 0) {
            m_slopes[k] = m_slopes[k + 1] = 0;
            continue;
        }
        const double a = m_slopes[k] / secant, b = m_slopes[k + 1] / secant;
        const double radius = a * a + b * b;
        if (radius > 9) {
            const double shrink = 3 / std::sqrt(radius);
            m_slopes[k] = shrink * a * secant;
            m_slopes[k + 1] = shrink * b * secant;
        }
    }
    m_pieces.build(x, f, m_slopes.data(), n);
}

} // namespace engine
