#include "drawing/CurveBreakSweeps.h"

#include <cstdint>
#include <vector>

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
        const std::function<void(int, bool)> markAt = [&](int x, bool right) { mark({ x, y, right }); };
        sweep(xmax, 0, level, false, value, markAt); // leftward: to high "−", to low "+"
        sweep(0, xmax, level, true, value, markAt); // rightward: to high "+", to low "−"
    }
    // The column sweeps run over all columns at once, row by row, so that the grid is read in
    // memory order; every column keeps its own state. The markers are those of sweeping each
    // column on its own.
    std::vector<std::uint8_t> high(std::size_t(xmax) + 1);
    auto sweepRows = [&](int first, int last, bool towardsHigh) {
        const int step = last >= first ? 1 : -1;
        for (int x = 0; x <= xmax; ++x)
            high[std::size_t(x)] = grid(x, first) >= level;
        for (int y = first + step; y != last + step; y += step) {
            for (int x = 0; x <= xmax; ++x) {
                const bool nowHigh = grid(x, y) >= level;
                if (nowHigh != bool(high[std::size_t(x)])) {
                    mark({ x, y, nowHigh ? towardsHigh : !towardsHigh });
                    high[std::size_t(x)] = nowHigh;
                }
            }
        }
    };
    sweepRows(ymax, 0, false); // upward: to high "−", to low "+"
    sweepRows(0, ymax, true); // downward: to high "+", to low "−"
}
