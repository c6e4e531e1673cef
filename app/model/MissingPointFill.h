#pragma once

#include <array>

// Fills the points of a measurement grid that have no value (negative) by linear interpolation
// in dose space: first the left and right edge columns along Y, then every row along X. Only
// the values known before a line is started serve as support, so interior points are filled
// from their own row alone.
class MissingPointFill {
public:
    static constexpr int MaxIndex = 25;
    // values[i][j] is the point with X index i and Y index j; negative means missing.
    using Grid = std::array<std::array<double, MaxIndex + 1>, MaxIndex + 1>;

    enum class Outcome { NothingMissing, CornerMissing, Filled };

    // Works on points (0 … lastX, 0 … lastY). Leaves the grid unchanged unless it returns Filled.
    static Outcome fill(Grid &values, int lastX, int lastY);

    // Fills the missing inner points of one line whose first and last points are known.
    template <typename At> static void fillLine(int last, At &&at);
};

template <typename At> void MissingPointFill::fillLine(int last, At &&at)
{
    // Known points of the line as they stand before filling: (position, value).
    std::array<int, MaxIndex + 1> knownPosition {};
    std::array<double, MaxIndex + 1> knownValue {};
    int known = 0;
    bool anyMissing = false;
    for (int t = 0; t <= last; ++t) {
        if (at(t) < 0) {
            anyMissing = true;
            continue;
        }
        knownPosition[known] = t;
        knownValue[known] = at(t);
        ++known;
    }
    if (!anyMissing)
        return;
    for (int t = 1; t < last; ++t) {
        if (at(t) >= 0)
            continue;
        int k = 1;
        while (k < known && t >= knownPosition[k])
            ++k;
        if (k >= known || known < 2)
            continue; // no known point after t: the line's ends were not both known
        const double p1 = knownPosition[k - 1], v1 = knownValue[k - 1];
        const double p2 = knownPosition[k], v2 = knownValue[k];
        at(t) = v1 + (v2 - v1) * (t - p1) / (p2 - p1);
    }
}
