/*
 * Tests survey points against the cell mask and filters figures by that test. covers divides a
 * point by the cell size and floors it to find its cell. Segments and boxes are kept or dropped by
 * their middle. Polylines are split into runs between covered segments. Filled regions have the
 * merged masked rectangles subtracted from them. Each filter returns its input unchanged when no
 * cell is masked.
 */
#include "drawing/MaskedCells.h"

#include <QPainterPath>

#include <cmath>

namespace {

// One mesh cell spans 100 survey units; the header's cell spans and every covers test follow from
// this value.
constexpr double CellSize = 100;

} // namespace

namespace MaskedCells {

bool covers(const CellMask &mask, QPointF point)
{
    if (!mask.any())
        return false;
    const double x = point.x() / CellSize, y = point.y() / CellSize;
    // Floor, not truncation, so that x = −0.5 falls in cell −1 and is rejected rather than counted
    // in cell 0.
    const int i = int(std::floor(x)), j = int(std::floor(y));
    if (i < 0 || j < 0 || i >= mask.cellsX || j >= mask.cellsY)
        return false;
    if (!mask.isMasked(i, j))
        return false;
    // On an edge or a corner: masked only when every cell sharing it is.
    const bool onX = x == std::floor(x), onY = y == std::floor(y);
    // Cells beyond the mesh count as masked, so an outer border point of a masked cell stays
    // covered.
    const auto masked = [&mask](int a, int b) {
        return a < 0 || b < 0 || a >= mask.cellsX || b >= mask.cellsY || mask.isMasked(a, b);
    };
    // Example: point (100, 50) lies on the edge between cells (0, 0) and (1, 0); with only (1, 0)
    // masked, this returns false and the point counts as drawn.
    if (onX && !masked(i - 1, j))
        return false;
    if (onY && !masked(i, j - 1))
        return false;
    // A point on a corner also needs the diagonal neighbour masked.
    return !(onX && onY && !masked(i - 1, j - 1));
}

std::vector<QRectF> rectangles(const CellMask &mask)
{
    std::vector<QRectF> cells;
    for (int j = 0; j < mask.cellsY; ++j)
        for (int i = 0; i < mask.cellsX; ++i)
            if (mask.isMasked(i, j))
                cells.emplace_back(CellSize * i, CellSize * j, CellSize, CellSize);
    return cells;
}

std::vector<QLineF> segmentsOutside(const std::vector<QLineF> &segments, const CellMask &mask)
{
    if (!mask.any())
        return segments;
    std::vector<QLineF> kept;
    for (const QLineF &segment : segments)
        if (!covers(mask, segment.center()))
            kept.push_back(segment);
    return kept;
}

std::vector<QPolygonF> curvesOutside(const std::vector<QPolygonF> &curves, const CellMask &mask)
{
    if (!mask.any())
        return curves;
    std::vector<QPolygonF> kept;
    for (const QPolygonF &curve : curves) {
        QPolygonF run;
        for (qsizetype k = 1; k < curve.size(); ++k) {
            // A covered segment ends the current run and is itself dropped.
            if (covers(mask, (curve[k - 1] + curve[k]) / 2)) {
                if (run.size() > 1)
                    kept.push_back(run);
                run.clear();
                continue;
            }
            // Curve A B C D with BC covered gives runs A B and C D.
            if (run.isEmpty())
                run << curve[k - 1];
            run << curve[k];
        }
        if (run.size() > 1)
            kept.push_back(run);
    }
    return kept;
}

std::vector<QPolygonF> regionOutside(const std::vector<QPolygonF> &rings, const CellMask &mask)
{
    if (!mask.any() || rings.empty())
        return rings;
    QPainterPath region;
    region.setFillRule(Qt::OddEvenFill);
    for (const QPolygonF &ring : rings)
        region.addPolygon(ring);
    QPainterPath masked;
    for (const QRectF &cell : rectangles(mask))
        masked.addRect(cell);
    // Merges touching cell rectangles into one outline before the subtraction.
    masked = masked.simplified();
    // Holes come back as separate rings, which the odd-even rule set above keeps as holes.
    const QList<QPolygonF> outside = region.subtracted(masked).toSubpathPolygons();
    return std::vector<QPolygonF>(outside.begin(), outside.end());
}

std::vector<QRectF> boxesOutside(const std::vector<QRectF> &boxes, const CellMask &mask)
{
    if (!mask.any())
        return boxes;
    std::vector<QRectF> kept;
    for (const QRectF &box : boxes)
        if (!covers(mask, box.normalized().center()))
            kept.push_back(box);
    return kept;
}

} // namespace MaskedCells
