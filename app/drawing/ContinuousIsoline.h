#pragma once

#include "model/GridView.h"

#include <QPolygonF>

#include <vector>

// Marching squares on a refined grid G(x, y), x = 0 … xmax, y = 0 … ymax, whose element (x, y)
// lies at canvas point (x, y) (the factor-100 grid). An element is high when G ≥ level, or
// G > level with Bound::Exclusive. Each cell is cut between its high and low corners, the cut
// points interpolated linearly along the cell's edges; a saddle cell (high corners on one
// diagonal only) joins its high corners when the average of its four corners is high, else it
// keeps them apart. The pieces are joined into polylines.
enum class IsolineBound { Inclusive, Exclusive };

// A refined grid prepared for tracing several levels: the least and greatest value of each run
// of elements along every row, so that a trace passes over the runs that no curve crosses
// instead of looking at each of their cells. A run takes in the first element of the next, the
// right corner of its last cell, so that the summaries alone decide.
class IsolineGrid {
public:
    IsolineGrid(const ConstGridView &grid, int xmax, int ymax);

    // The curves of `level` (see traceContinuousIsolines).
    std::vector<QPolygonF> curves(double level, IsolineBound bound = IsolineBound::Inclusive) const;
    // The outlines of the high region of `level` (see traceRegionOutlines).
    std::vector<QPolygonF> regionOutlines(double level, IsolineBound bound = IsolineBound::Inclusive) const;

    static constexpr int RunLength = 64;
    const ConstGridView &grid() const { return m_grid; }
    int xmax() const { return m_xmax; }
    int ymax() const { return m_ymax; }
    int runCount() const { return m_runs; }
    // The least and greatest value of run r of row y (elements RunLength·r … RunLength·r + RunLength
    // as far as the grid goes).
    double runMin(int y, int r) const { return m_min[std::size_t(y) * std::size_t(m_runs) + std::size_t(r)]; }
    double runMax(int y, int r) const { return m_max[std::size_t(y) * std::size_t(m_runs) + std::size_t(r)]; }

private:
    ConstGridView m_grid;
    int m_xmax;
    int m_ymax;
    int m_runs;
    std::vector<double> m_min;
    std::vector<double> m_max;
};

// The curves of `level`: each polyline is closed (its last point equals its first) or begins
// and ends on the grid's edge.
std::vector<QPolygonF> traceContinuousIsolines(const ConstGridView &grid, int xmax, int ymax, double level,
    IsolineBound bound = IsolineBound::Inclusive);

// The outlines of the high region of `level`: closed rings that follow the curves inside the
// grid and the grid's edge where high elements lie on it. Filled with the odd-even rule they
// cover the high region; together with the rings of a higher level they cover the band between.
std::vector<QPolygonF> traceRegionOutlines(const ConstGridView &grid, int xmax, int ymax, double level,
    IsolineBound bound = IsolineBound::Inclusive);
