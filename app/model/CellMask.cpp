/*
 * Builds and combines masks of mesh cells that touch an unmeasured grid point, with one flag per
 * cell and x varying fastest.
 */
#include "model/CellMask.h"

#include "model/MeasuredGrid.h"

#include <algorithm>

bool CellMask::any() const
{
    return std::find(masked.begin(), masked.end(), true) != masked.end();
}

CellMask CellMask::of(const MeasuredGrid &grid)
{
    // Fewer than two points along an axis leaves no cell, and the empty mask reports nothing
    // masked.
    if (grid.pointsX < 2 || grid.pointsY < 2)
        return CellMask();
    CellMask mask(grid.pointsX - 1, grid.pointsY - 1);
    const auto notMeasured
        = [&grid](int p, int q) { return grid.points[p][q].state == PointState::NotMeasured; };
    for (int i = 0; i < mask.cellsX; ++i)
        for (int j = 0; j < mask.cellsY; ++j)
            if (notMeasured(i, j) || notMeasured(i + 1, j) || notMeasured(i, j + 1)
                || notMeasured(i + 1, j + 1))
                mask.setMasked(i, j);
    return mask;
}

CellMask CellMask::united(const CellMask &other) const
{
    // An empty mask adds nothing, so the other is returned unchanged.
    if (masked.empty())
        return other;
    CellMask both = *this;
    for (std::size_t k = 0; k < both.masked.size() && k < other.masked.size(); ++k)
        if (other.masked[k])
            both.masked[k] = true;
    return both;
}
