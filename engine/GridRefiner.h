#pragma once

#include "InterpolationMethod.h"
#include "MeasuredGrid.h"
#include "MonotoneCubic.h"
#include "NotAKnotSpline.h"

#include <vector>

namespace engine {

// Refines a grid of logarithms by a factor (10 or 100 refined steps per mesh interval): an
// interpolant of the method (the not-a-knot spline unless told) along X through each measured
// row, then, one refined X index at a time, one along Y through the values of that X index. Only the X pass
// is held in memory (at most 2,401 x 25 values), so the refined grid can be written out line by line as it is
// computed.
class GridRefiner {
public:
    GridRefiner(
        const MeasuredGrid &logarithms, int factor, InterpolationMethod method = InterpolationMethod::Spline);

    int refinedCountX() const { return m_refinedCountX; }
    int refinedCountY() const { return m_refinedCountY; }

    // The refined values (i, 0 ... refinedCountY()-1) into out.
    void lineAtX(int i, float *out);

private:
    // The interpolant of the method through the first n ordinates, evaluated at 0 ... count-1.
    void interpolate(int n, int count, float *out);

    InterpolationMethod m_method;
    int m_countY;
    int m_refinedCountX;
    int m_refinedCountY;
    std::vector<float> m_alongX; // value (i, q) of the X pass at q * m_refinedCountX + i
    NotAKnotSpline m_spline;
    MonotoneCubic m_monotone;
    std::vector<double> m_knots, m_ordinates;
};

} // namespace engine
