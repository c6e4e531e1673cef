#pragma once

#include "model/GridView.h"
#include "model/SurveyRecord.h"

#include <algorithm>

// Views of the survey record's refined grids for the reader and the drawing algorithms, with
// their last indices for the survey's point counts (limited to the arrays).

inline GridView doseValueView(SurveyRecord &record)
{
    double *base = &record.DoseGrid(0, 0, 0);
    return GridView(base, { DoseCellGrid::Size, DoseCellGrid::Size }, &record.DoseGrid(0, 1, 0) - base,
        &record.DoseGrid(0, 0, 1) - base);
}

inline ConstGridView doseValueView(const SurveyRecord &record)
{
    const DoseCellGrid &grid = record.DoseGrid;
    const double *base = grid.address(0, 0, 0);
    return ConstGridView(base, { DoseCellGrid::Size, DoseCellGrid::Size }, grid.address(0, 1, 0) - base,
        grid.address(0, 0, 1) - base);
}

inline GridView fineGridView(FineCellGrid &grid)
{
    double *base = &grid(0, 0);
    return GridView(base, { FineCellGrid::Size, FineCellGrid::Size }, &grid(1, 0) - base, &grid(0, 1) - base);
}

inline GridView fineGridView(SurveyRecord &record)
{
    return fineGridView(record.FineGrid);
}

inline ConstGridView fineGridView(const FineCellGrid &grid)
{
    const double *base = grid.address(0, 0);
    return ConstGridView(base, { FineCellGrid::Size, FineCellGrid::Size }, grid.address(1, 0) - base,
        grid.address(0, 1) - base);
}

inline ConstGridView fineGridView(const SurveyRecord &record)
{
    return fineGridView(record.FineGrid);
}

// Last refined index along one axis for `points` measured points and `factor` refined steps
// per mesh interval; −1 when there is no grid.
inline int lastRefinedIndex(int points, int factor, int arraySize)
{
    return std::min((points - 1) * factor, arraySize - 1);
}
