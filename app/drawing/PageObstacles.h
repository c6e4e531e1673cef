#pragma once

#include <QPolygonF>
#include <QRectF>

#include <vector>

// What a text placed on the page must keep clear of, in the page's units: boxes (texts, markers,
// swatches), turned boxes (curve labels; convex polygons) and lines (the room plan's outlines,
// curves), each line given as a polyline.
struct PageObstacles {
    std::vector<QRectF> boxes;
    std::vector<QPolygonF> convex;
    std::vector<QPolygonF> lines;

    // True when the convex polygon `area` overlaps any obstacle (touching does not count).
    bool hits(const QPolygonF &area) const;
    bool hits(const QRectF &area) const;

    // The four corners of a box, clockwise on screen.
    static QPolygonF polygonOf(const QRectF &box);
};
