#include "map/CurveBreakSweeps.h"

namespace {

// One sweep along a line of the grid from `first` to `last` (either direction). On a change to
// high the marker reaches the way `towardsHigh` says, on a change to low the other way.
template <class Value>
void sweep(int first, int last, double level, bool towardsHigh, const Value &value,
           const std::function<void(int, bool)> &mark)
{
    const int step = last >= first ? 1 : -1;
    bool high = value(first) >= level;
    for (int i = first + step; i != last + step; i += step) {
        const bool nowHigh = value(i) >= level;
        if (nowHigh != high) {
            mark(i, nowHigh ? towardsHigh : !towardsHigh);
            high = nowHigh;
        }
    }
}

} // namespace

void sweepCurveBreaks(const ConstGridView &grid, int xmax, int ymax, double level,
                      const std::function<void(const BreakMarker &)> &mark)
{
    if (xmax < 0 || ymax < 0)
        return;
    for (int y = 0; y <= ymax; ++y) {
        const auto value = [&](int x) { return grid(x, y); };
        const std::function<void(int, bool)> markAt = [&](int x, bool right) { mark({x, y, right}); };
        sweep(xmax, 0, level, false, value, markAt); // leftward: to high "−", to low "+"
        sweep(0, xmax, level, true, value, markAt); // rightward: to high "+", to low "−"
    }
    for (int x = 0; x <= xmax; ++x) {
        const auto value = [&](int y) { return grid(x, y); };
        const std::function<void(int, bool)> markAt = [&](int y, bool right) { mark({x, y, right}); };
        sweep(ymax, 0, level, false, value, markAt); // upward
        sweep(0, ymax, level, true, value, markAt); // downward
    }
}
