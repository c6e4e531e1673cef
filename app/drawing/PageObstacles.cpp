/*
 * Reduces every obstacle to convex polygons for convexPolygonsOverlap. Boxes become four-corner
 * polygons, turned boxes are used as given, and lines are tested segment by segment.
 */
#include "drawing/PageObstacles.h"

#include "drawing/CurveLabels.h"

#include <algorithm>

QPolygonF PageObstacles::polygonOf(const QRectF &box)
{
    return QPolygonF({ box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft() });
}

bool PageObstacles::hits(const QPolygonF &area) const
{
    const auto overlaps = [&](const QPolygonF &other) { return convexPolygonsOverlap(area, other); };
    if (std::any_of(boxes.begin(), boxes.end(), [&](const QRectF &box) { return overlaps(polygonOf(box)); }))
        return true;
    if (std::any_of(convex.begin(), convex.end(), overlaps))
        return true;
    // A segment is a convex polygon of two corners to the separating-axis test.
    const QRectF bounds = area.boundingRect();
    for (const QPolygonF &line : lines) {
        // A cheap bounds check skips lines far from the area before their segments are tested.
        const QRectF reach = line.boundingRect(); // may be flat: compared by its edges
        if (reach.right() < bounds.left() || reach.left() > bounds.right() || reach.bottom() < bounds.top()
            || reach.top() > bounds.bottom())
            continue;
        for (int i = 1; i < line.size(); ++i)
            if (line[i - 1] != line[i] && overlaps(QPolygonF({ line[i - 1], line[i] })))
                return true;
    }
    return false;
}

bool PageObstacles::hits(const QRectF &area) const
{
    return hits(polygonOf(area));
}
