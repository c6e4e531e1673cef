#pragma once

#include "drawing/PageObstacles.h"

#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

#include <vector>

// Where a curve's value is written: centred on a straight-enough run of the curve, turned along
// it and upright, covering `box` (user units).
struct CurveLabelPlacement {
    QPointF centre;
    double degrees = 0; // clockwise on screen, −90 < degrees ≤ 90
    QPolygonF box;
};

// At most this many labels on one curve.
constexpr int MaxLabelsPerCurve = 3;

// Places labels of `size` (user units) along the curves: each where a run of the curve a little
// longer than the label stays within a fraction of the label's height of its chord, inside
// `bounds`, clear of every area in `taken` (convex polygons: texts already on the map, earlier
// labels); the labels of one curve are spread along it. Every box placed is added to `taken`.
std::vector<CurveLabelPlacement> placeCurveLabels(
    const std::vector<QPolygonF> &curves, QSizeF size, const QRectF &bounds, std::vector<QPolygonF> &taken);

// What the labels also give way to, and how a run is chosen.
struct CurveLabelOptions {
    // The measured values and markers (boxes) and the room plan's outlines (lines): a label
    // moves off them, so that no number is struck through.
    PageObstacles avoid;
    // Each label on the straightest free run of its curve (the least distance of the curve from
    // the label's baseline) rather than on the first straight-enough one along it.
    bool straightest = false;
};

// As above, clear of `options.avoid` too.
std::vector<CurveLabelPlacement> placeCurveLabels(const std::vector<QPolygonF> &curves, QSizeF size,
    const QRectF &bounds, std::vector<QPolygonF> &taken, const CurveLabelOptions &options);

// True when two convex polygons overlap (touching edges do not count).
bool convexPolygonsOverlap(const QPolygonF &a, const QPolygonF &b);
