#pragma once

// The values a level paints in fill mode: level 1 everything at or above its value, level k
// the band from its own value up to that of level k − 1, both bounds included.
struct FillBand {
    double low = 0;
    double high = 0;
    bool bounded = false;

    static FillBand forLevel(int level, double value, double previousLevelValue)
    {
        return level <= 1 ? FillBand { value, 0, false } : FillBand { value, previousLevelValue, true };
    }
    bool contains(double v) const { return v >= low && (!bounded || v <= high); }
};
