#pragma once

#include "drawing/PageObstacles.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

// Where the measured values are written beside their points so that none covers another value,
// a point marker, the map frame's edge or anything in `taken` (the room plan's texts and
// outlines, curve labels). All in the page's units.
struct MeasuredValueRequest {
    std::vector<QPointF> points; // the measured points' centres
    double markerRadius = 0; // every point's marker is a circle of this radius
    std::vector<QSizeF> textSizes; // each point's value at the full type size, in order
    QRectF frame; // the values stay inside it
    PageObstacles taken;
    // What a value keeps clear of when it can (the room plan's texts and outlines): a point that
    // finds no place clear of these too gives them up rather than leave the map without values.
    PageObstacles soft;
    // The type may shrink down to this share of its full size (6 pt over the full size) before
    // the grid counts as too dense.
    double smallestShare = 1;
};

struct MeasuredValueLayout {
    // False when even at the smallest type some value finds no free place: the page then keeps
    // only the markers and lists the values on a page of their own ("測定値一覧").
    bool fits = false;
    double share = 1; // the type size used, as a share of the full size
    std::vector<QRectF> boxes; // where each point's text goes, in the order of the points
};

// Tries the places around each point in the order of preference (below right as the input
// window writes them, right, above right, below left, left, above left, below, above), at each
// type size from the full one down to the smallest; the points with the fewest free places are
// placed first, so that a crowded point is not left without room by its neighbours.
MeasuredValueLayout placeMeasuredValues(const MeasuredValueRequest &request);
