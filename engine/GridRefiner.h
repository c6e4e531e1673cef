#pragma once

#include "MeasuredGrid.h"
#include "NotAKnotSpline.h"

#include <vector>

namespace engine {

// Refines a grid of logarithms by a factor (10 or 100 refined steps per mesh interval): a spline
// along X through each measured row, then, one refined X index at a time, a spline along Y
// through the values of that X index. Only the X pass is held in memory (at most 2,401 x 25
// values), so the refined grid can be written out line by line as it is computed.
class GridRefiner {
public:
    GridRefiner(const MeasuredGrid &logarithms, int factor);

    int refinedCountX() const { return m_refinedCountX; }
    int refinedCountY() const { return m_refinedCountY; }

    // The refined values (i, 0 ... refinedCountY()-1) into out.
    void lineAtX(int i, float *out);

private:
    int m_countY;
    int m_refinedCountX;
    int m_refinedCountY;
    std::vector<float> m_alongX; // value (i, q) of the X pass at q * m_refinedCountX + i
    NotAKnotSpline m_spline;
    std::vector<double> m_knots, m_ordinates;
};

} // namespace engine
