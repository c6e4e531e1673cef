/*
 * Fills every NotMeasured point of a grid by a harmonic fill in log space. The held points are
 * those of any other state; they keep their values and anchor the fill. The fill starts each point
 * at the mean logarithm of the held points. Sweeps then replace each point with the mean of its
 * grid neighbours until the largest change falls under Settled. The result is a copy; the input
 * grid is not changed.
 */
#include "model/EngineFill.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Sweeps of the fill at most; a 25 × 25 grid with one point measured settles long before.
constexpr int MaxSweeps = 20000;
// The largest change in a logarithm, over one sweep, below which the fill counts as settled.
constexpr double Settled = 1e-12;

} // namespace

namespace EngineFill {

MeasuredGrid forEngine(const MeasuredGrid &grid)
{
    MeasuredGrid filled = grid;
    const int nx = grid.pointsX, ny = grid.pointsY;
    const auto notMeasured = [&](int p, int q) { return grid.points[p][q].state == PointState::NotMeasured; };
    // The smallest positive held value; it stays infinite when there is none.
    double smallest = std::numeric_limits<double>::infinity();
    bool any = false;
    for (int p = 0; p < nx; ++p)
        for (int q = 0; q < ny; ++q) {
            any = any || notMeasured(p, q);
            if (!notMeasured(p, q) && grid.value(p, q) > 0)
                smallest = std::min(smallest, grid.value(p, q));
        }
    // With nothing to fill, the grid goes back unchanged.
    if (!any)
        return filled;
    // With no positive held value, nothing can anchor a logarithm, so every point to fill gets 0.
    if (!std::isfinite(smallest)) {
        for (int p = 0; p < nx; ++p)
            for (int q = 0; q < ny; ++q)
                if (notMeasured(p, q))
                    filled.points[p][q].value = 0;
        return filled;
    }

    // Logarithms of the held points; the points to fill start at the mean of them.
    double logs[MeasuredGrid::MaxPoints][MeasuredGrid::MaxPoints] = {};
    double sum = 0;
    int held = 0;
    for (int p = 0; p < nx; ++p)
        for (int q = 0; q < ny; ++q)
            if (!notMeasured(p, q)) {
                // A held value below a tenth of the smallest positive one is raised to that tenth,
                // so that its logarithm is finite. With smallest 0.2, a held 0 counts as
                // log(0.02).
                logs[p][q] = std::log(std::max(grid.value(p, q), smallest / 10));
                sum += logs[p][q];
                ++held;
            }
    for (int p = 0; p < nx; ++p)
        for (int q = 0; q < ny; ++q)
            if (notMeasured(p, q))
                logs[p][q] = sum / held;

    // Updates happen in place, so points later in a sweep already use values changed earlier in
    // the same sweep. The loop ends on settling or after MaxSweeps.
    for (int sweep = 0; sweep < MaxSweeps; ++sweep) {
        double change = 0;
        for (int p = 0; p < nx; ++p)
            for (int q = 0; q < ny; ++q) {
                if (!notMeasured(p, q))
                    continue;
                double total = 0;
                int neighbours = 0;
                // At an edge only the neighbours inside the grid count (a corner has two), which
                // is what continues the fill flat along the edge.
                for (const auto &[dp, dq] : { std::pair { -1, 0 }, { 1, 0 }, { 0, -1 }, { 0, 1 } }) {
                    const int a = p + dp, b = q + dq;
                    if (a < 0 || b < 0 || a >= nx || b >= ny)
                        continue;
                    total += logs[a][b];
                    ++neighbours;
                }
                const double next = total / neighbours;
                change = std::max(change, std::abs(next - logs[p][q]));
                logs[p][q] = next;
            }
        if (change < Settled)
            break;
    }
    for (int p = 0; p < nx; ++p)
        for (int q = 0; q < ny; ++q)
            if (notMeasured(p, q))
                filled.points[p][q].value = std::exp(logs[p][q]);
    return filled;
}

} // namespace EngineFill
