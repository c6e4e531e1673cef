#pragma once

#include "model/CellMask.h"

#include <QColor>
#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <vector>

// The parts of a map's figures that stand on measured values only: what lies in a masked mesh
// cell (a corner not measured) is taken away. Survey coordinates: mesh cell (i, j) spans
// [100 i, 100 (i + 1)] × [100 j, 100 (j + 1)]. A point on the edge between a masked cell and a
// drawn one belongs to the drawn one.
namespace MaskedCells {

// How a masked cell looks on the map, the page and in the legend: light grey, hatched darker.
inline const QColor Fill(232, 232, 232);
inline const QColor Hatch(150, 150, 150);

// Whether `point` lies inside a masked cell.
bool covers(const CellMask &mask, QPointF point);
// The masked cells as rectangles, row by row.
std::vector<QRectF> rectangles(const CellMask &mask);
// The segments whose middle lies outside the masked cells. A segment of a trace on the refined
// grids lies within one mesh cell, so that its middle says where it is.
std::vector<QLineF> segmentsOutside(const std::vector<QLineF> &segments, const CellMask &mask);
// The polylines cut where they enter a masked cell: the runs of their segments outside (a
// segment judged by its middle as above), a closed curve that a masked cell cuts becoming open.
std::vector<QPolygonF> curvesOutside(const std::vector<QPolygonF> &curves, const CellMask &mask);
// The region that `rings` cover by the odd-even rule less the masked cells, again as rings to
// fill by the odd-even rule.
std::vector<QPolygonF> regionOutside(const std::vector<QPolygonF> &rings, const CellMask &mask);
// The boxes whose centre lies outside the masked cells (markers of a point each).
std::vector<QRectF> boxesOutside(const std::vector<QRectF> &boxes, const CellMask &mask);

} // namespace MaskedCells
