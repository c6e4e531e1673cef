#include "model/SurveyRecord.h"

#include <algorithm>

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
{
}

SurveyRecord &Survey()
{
    static SurveyRecord *const record = new SurveyRecord;
    return *record;
}
