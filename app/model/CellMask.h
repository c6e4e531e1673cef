#pragma once

#include <vector>

struct MeasuredGrid;

// Which mesh cells of a grid are left undrawn because a corner of theirs was not measured: no
// band, curve or boundary line may cross them. Cell (i, j) lies between points i, i + 1 along X
// and j, j + 1 along Y.
struct CellMask {
    int cellsX = 0;
    int cellsY = 0;
    std::vector<bool> masked; // x fastest

    CellMask() = default;
    CellMask(int columns, int rows)
        : cellsX(columns)
        , cellsY(rows)
        , masked(std::size_t(columns) * std::size_t(rows), false)
    {
    }

    bool isMasked(int i, int j) const
    {
        return !masked.empty() && masked[std::size_t(j) * std::size_t(cellsX) + std::size_t(i)];
    }
    void setMasked(int i, int j) { masked[std::size_t(j) * std::size_t(cellsX) + std::size_t(i)] = true; }
    bool any() const;

    // The cells of `grid` with a corner not measured (none for a grid without such points).
    static CellMask of(const MeasuredGrid &grid);
    // The cells masked in either mask (of the same grid), as when two surveys are compared.
    CellMask united(const CellMask &other) const;
};
