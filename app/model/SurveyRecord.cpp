/*
 * Allocates the survey grids and hands out the one shared record. Each fine grid takes a new
 * number when it is made and on every move, so Revision values of different cells never match.
 */
#include "model/SurveyRecord.h"

#include <algorithm>
#include <atomic>

// The trailing () value-initializes the array, so every cell of both layers starts at 0.0.
DoseCellGrid::DoseCellGrid()
    : m_cells(new double[std::size_t(Layers) * Size * Size]())
{
}

void DoseCellGrid::fill(double value)
{
    std::fill_n(m_cells.get(), std::size_t(Layers) * Size * Size, value);
}

FineCellGrid::FineCellGrid()
    : m_cells(std::size_t(Size) * Size * sizeof(double))
    , m_grid(newGridNumber())
{
}

FineCellGrid::FineCellGrid(FineCellGrid &&other) noexcept
    : m_cells(std::move(other.m_cells))
    , m_grid(newGridNumber())
{
    // The moved-from grid takes a new number too, so its emptied cells are never taken for the
    // cells it held.
    other.m_grid = newGridNumber();
}

FineCellGrid &FineCellGrid::operator=(FineCellGrid &&other) noexcept
{
    m_cells = std::move(other.m_cells);
    m_grid = newGridNumber();
    other.m_grid = newGridNumber();
    return *this;
}

std::uint64_t FineCellGrid::newGridNumber()
{
    // Grids are made on the booklet's threads side by side.
    static std::atomic<std::uint64_t> next { 1 };
    return next++;
}

SurveyRecord &Survey()
{
    static SurveyRecord *const record = new SurveyRecord;
    return *record;
}
