/*
 * Refines a grid of logarithms in two passes. The constructor interpolates along X for each
 * measured Y index and keeps every refined X value. lineAtX then interpolates along Y through the
 * kept values of one refined X index. Both passes share one knot array and one ordinate buffer,
 * and interpolate reads only the first n entries of each.
 */
#include "GridRefiner.h"

#include <algorithm>

namespace engine {

GridRefiner::GridRefiner(const MeasuredGrid &logarithms, int factor, InterpolationMethod method)
    : m_method(method)
    , m_countY(logarithms.countY)
    , m_refinedCountX(factor * (logarithms.countX - 1) + 1)
    , m_refinedCountY(factor * (logarithms.countY - 1) + 1)
    , m_alongX(static_cast<std::size_t>(m_refinedCountX) * m_countY)
{
    // Measured point p sits at refined position factor * p.
    const int countX = logarithms.countX;
    // Sized for the longer axis, so one knot array serves both passes: countX 25 and countY 5 give
    // 25 knots 0, factor, ..., 24 * factor.
    m_knots.resize(std::max(countX, m_countY));
    m_ordinates.resize(m_knots.size());
    for (std::size_t k = 0; k < m_knots.size(); ++k)
        m_knots[k] = static_cast<double>(factor) * k;

    for (int q = 0; q < m_countY; ++q) {
        for (int p = 0; p < countX; ++p)
            m_ordinates[p] = logarithms.at(p, q);
        interpolate(countX, m_refinedCountX, &m_alongX[static_cast<std::size_t>(q) * m_refinedCountX]);
    }
}

void GridRefiner::lineAtX(int i, float *out)
{
    for (int q = 0; q < m_countY; ++q)
        m_ordinates[q] = m_alongX[static_cast<std::size_t>(q) * m_refinedCountX + i];
    interpolate(m_countY, m_refinedCountY, out);
}

void GridRefiner::interpolate(int n, int count, float *out)
{
    if (m_method == InterpolationMethod::Monotone) {
        m_monotone.build(m_knots.data(), m_ordinates.data(), n);
        m_monotone.evaluateAtIntegers(count, out);
    } else {
        m_spline.build(m_knots.data(), m_ordinates.data(), n);
        m_spline.evaluateAtIntegers(count, out);
    }
}

} // namespace engine
