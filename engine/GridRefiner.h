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

    int refinedCountX() const { return refinedCountX_; }
    int refinedCountY() const { return refinedCountY_; }

    // The refined values (i, 0 ... refinedCountY()-1) into out.
    void lineAtX(int i, float *out);

private:
    int countY_;
    int refinedCountX_;
    int refinedCountY_;
    std::vector<float> alongX_; // value (i, q) of the X pass at q * refinedCountX_ + i
    NotAKnotSpline spline_;
    std::vector<double> knots_, ordinates_;
};

} // namespace engine
