#pragma once

// The values a level paints in fill mode: from its own value up to the value of the nearest level
// above it that is drawn, both bounds included; the topmost drawn level everything at or above
// its value. A level skipped on the way (its box empty or refused) bounds nothing, so that no
// band is left unpainted between two drawn levels.
struct FillBand {
    double low = 0;
    double high = 0;
    bool bounded = false;

    // The band of a level with `value` below a drawn level of `nextDrawnAbove` (0: none drawn).
    static FillBand below(double value, double nextDrawnAbove)
    {
        return nextDrawnAbove > 0 ? FillBand { value, nextDrawnAbove, true } : FillBand { value, 0, false };
    }
    bool contains(double v) const { return v >= low && (!bounded || v <= high); }
};

// The value of the nearest level above `level` (level − 1, then level − 2, … 1) that is drawn,
// `valueOf(k)` giving level k's value with 0 for a level not drawn; 0 when none is.
template <typename ValueOfLevel> double nearestDrawnLevelAbove(int level, ValueOfLevel valueOf)
{
    for (int k = level - 1; k >= 1; --k)
        if (const double value = valueOf(k); value > 0)
            return value;
    return 0;
}
