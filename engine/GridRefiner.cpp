#include "GridRefiner.h"

#include <algorithm>

namespace engine {

GridRefiner::GridRefiner(const MeasuredGrid &logarithms, int factor)
    : countY_(logarithms.countY)
    , refinedCountX_(factor * (logarithms.countX - 1) + 1)
    , refinedCountY_(factor * (logarithms.countY - 1) + 1)
    , alongX_(static_cast<std::size_t>(refinedCountX_) * countY_)
{
    // Measured point p sits at refined position factor * p.
    const int countX = logarithms.countX;
    knots_.resize(std::max(countX, countY_));
    ordinates_.resize(knots_.size());
    for (std::size_t k = 0; k < knots_.size(); ++k)
        knots_[k] = static_cast<double>(factor) * k;

    for (int q = 0; q < countY_; ++q) {
        for (int p = 0; p < countX; ++p)
            ordinates_[p] = logarithms.at(p, q);
        spline_.build(knots_.data(), ordinates_.data(), countX);
        spline_.evaluateAtIntegers(refinedCountX_, &alongX_[static_cast<std::size_t>(q) * refinedCountX_]);
    }
}

void GridRefiner::lineAtX(int i, float *out)
{
    for (int q = 0; q < countY_; ++q)
        ordinates_[q] = alongX_[static_cast<std::size_t>(q) * refinedCountX_ + i];
    spline_.build(knots_.data(), ordinates_.data(), countY_);
    spline_.evaluateAtIntegers(refinedCountY_, out);
}

} // namespace engine
