#pragma once

#include <vector>

namespace engine {

// The measured grid of "B2F.dat": countX x countY values, X index outer as in the file.
struct MeasuredGrid {
    static constexpr int MinCount = 2;
    static constexpr int MaxCount = 25;

    int countX = 0;
    int countY = 0;
    std::vector<float> values; // value of point (p, q) at p * countY + q

    float &at(int p, int q) { return values[static_cast<std::size_t>(p) * countY + q]; }
    float at(int p, int q) const { return values[static_cast<std::size_t>(p) * countY + q]; }

    // Replaces every value of 0 or less by a tenth of the smallest positive value (positive values
    // of 100000 or more do not count; 10000 if there is none), then takes natural logarithms.
    // Refining in log space keeps every refined dose(rate) positive.
    void takeLogarithms();
};

} // namespace engine
