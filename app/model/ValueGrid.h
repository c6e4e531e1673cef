#pragma once

#include <vector>

// The values of a rectangular block of grid points, x fastest; −1 marks a point without a
// value, as in the survey record.
struct ValueGrid {
    static constexpr double Missing = -1;

    int columns = 0; // along X
    int rows = 0; // along Y
    std::vector<double> values;

    ValueGrid() = default;
    ValueGrid(int columnCount, int rowCount)
        : columns(columnCount)
        , rows(rowCount)
        , values(std::size_t(columnCount) * std::size_t(rowCount), Missing)
    {
    }
    double &at(int x, int y) { return values[std::size_t(y) * std::size_t(columns) + std::size_t(x)]; }
    double at(int x, int y) const { return values[std::size_t(y) * std::size_t(columns) + std::size_t(x)]; }
    bool isEmpty() const { return columns == 0 || rows == 0; }
};
