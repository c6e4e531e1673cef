#pragma once

#include <QPolygonF>

// A polyline with the points left out that lie within `tolerance` of the straight line between
// the points kept on either side of them (Douglas–Peucker): a traced curve has a point at every
// crossing of the fine grid, far more than a device can show where the curve runs straight. The
// first and the last point are always kept, so a closed curve stays closed.
QPolygonF simplifiedPolyline(const QPolygonF &line, double tolerance);
