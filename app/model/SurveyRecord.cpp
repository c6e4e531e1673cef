#include "model/SurveyRecord.h"

#include <algorithm>
#include <cstdlib>
#include <new>

DoseCellGrid::DoseCellGrid()
    : m_cells(new double[std::size_t(Layers) * Size * Size]())
{
}

void DoseCellGrid::fill(double value)
{
    std::fill_n(m_cells.get(), std::size_t(Layers) * Size * Size, value);
}

FineCellGrid::FineCellGrid()
{
    // calloc of a large block maps fresh zero pages: no 50 MB memset at start-up.
    auto *cells = static_cast<double *>(std::calloc(std::size_t(Size) * Size, sizeof(double)));
    if (!cells)
        throw std::bad_alloc();
    m_cells.reset(cells);
}

void FineCellGrid::FreeDeleter::operator()(double *cells) const
{
    std::free(cells);
}

SurveyRecord &Survey()
{
    static SurveyRecord *const record = new SurveyRecord;
    return *record;
}
