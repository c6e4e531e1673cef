#pragma once

#include "model/CellMask.h"
#include "model/MeasuredGrid.h"
#include "scene/LevelStroke.h"

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <vector>

// How one drawn level looks on the map: the figure it was drawn as, in survey coordinates (100
// units between neighbouring measured points), and the curves its value labels follow.
struct SceneLevel {
    enum class Figure {
        TracedSegments, // the window's trace on the tenfold grid, segment by segment
        Curves, // "連続曲線": unbroken polylines on the hundredfold grid
        Band, // fill mode: the rings of the band, filled by the odd-even rule
    };
    LevelStroke stroke;
    Figure figure = Figure::TracedSegments;
    std::vector<QLineF> segments; // TracedSegments
    std::vector<QPolygonF> curves; // Curves; and whatever the figure, the curves labels follow
    std::vector<QPolygonF> bandRings; // Band
    std::vector<QRectF> breakMarkers; // "曲線の途切れ補修": a box at each crossing of the level
    bool labelled = false; // "数値ラベル": the level's value written along its curves
    // The window's trace reached the curve's end: the mesh goes over the figure again.
    bool complete = true;
};

// A measured point as the map writes it: where it lies and its value ("< 0.1" below the
// detection limit, "(12.3)" filled, "×" alone for a point not measured).
struct MeasuredValueMark {
    QPointF point;
    QString text;
    PointState state = PointState::Measured;
};

// Everything the map shows beyond its room plan, in survey coordinates: the mesh of the layout,
// the levels drawn since the layout (each level number once: drawing level k again replaces it),
// each with its curve-break markers, and the measured values when they are shown. The map
// window paints its picture as the scene grows; the page is drawn from the scene afresh.
struct MapScene {
    int meshCountX = 0;
    int meshCountY = 0;
    QString doseUnit;
    bool fill = false; // the levels were last drawn as bands
    // The levels are ratios of two surveys (a comparison): each band in the diverging colours of
    // its bounds rather than its level's fixed colour, and a band below the lowest level.
    bool ratio = false;
    std::vector<SceneLevel> levels; // in drawing order
    std::vector<MeasuredValueMark> measuredValues; // empty when not shown
    // The mesh cells left undrawn (a corner not measured): hatched grey, crossed by no figure.
    CellMask mask;

    // Level k as drawn now, or nothing when it is not drawn.
    const SceneLevel *level(int k) const;
    SceneLevel *level(int k);
    // Records `level`, replacing the level of the same number drawn before.
    void setLevel(SceneLevel level);
    // Forgets level k (its box was emptied or its value refused).
    void removeLevel(int k);
    // The value of the nearest level drawn above level k (a smaller number), which bounds its
    // band; 0 when none is.
    double nearestDrawnAbove(int k) const;
    // Level k with `value` below a drawn level of `nextDrawnAbove`, in the colour this map gives it.
    LevelStroke strokeOf(int k, double value, double nextDrawnAbove) const;
};
