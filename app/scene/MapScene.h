#pragma once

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
};

// A measured point as the map writes it: where it lies and its value.
struct MeasuredValueMark {
    QPointF point;
    QString text;
};

// Everything the map shows beyond its room plan, in survey coordinates, in the order it was
// drawn since the layout: the mesh and the colour strip of the layout, each drawn level with its
// curve-break markers, and the measured values when they are shown. Every picture of the map
// (the map window's, the page's) is painted from it in its own style, so all show the same map.
struct MapScene {
    int meshCountX = 0;
    int meshCountY = 0;
    QString doseUnit;
    bool fill = false;
    std::vector<SceneLevel> levels;
    std::vector<MeasuredValueMark> measuredValues; // empty when not shown
};
