#pragma once

#include "model/CellMask.h"
#include "model/GridView.h"
#include "model/ValueGrid.h"

#include <QByteArray>

// The tenfold refined grid as a CSV file, as the map window's "補間格子をCSVで保存…" and the
// batch mode's --grid-out write it. Written as the point table's CSV export is (UTF-8 with byte
// order mark, so that spreadsheets in Japan open it right; CR LF; commas): the first row the X
// distances in cm, the first column the Y distances in cm, the first cell "Y\X"; rows are Y.
// Values have four significant digits; a measured point carries its measured value instead of
// the refined one; a point of which every mesh cell around it is masked is an empty cell.
namespace RefinedGridCsv {

// Refined steps per mesh interval of the grid written.
constexpr int Factor = 10;

// `tenFold`: the refined grid, at least (Factor · (columns − 1) + 1) × (Factor · (rows − 1) + 1);
// `measured`: the measured values, `columns` × `rows`, negative where a point holds no measured
// value (the refined value is then written); `mask`: the masked mesh cells (empty: none).
QByteArray write(ConstGridView tenFold, const ValueGrid &measured, double spacingCm, const CellMask &mask);

} // namespace RefinedGridCsv
