#pragma once

#include "scene/MapScene.h"

#include <QRectF>

#include <vector>

class CanvasPicture;

// Paints the parts of a map scene on one picture, in survey coordinates. The picture's font
// size decides how large its texts are; everything else looks alike on every picture.

// The grey mesh lines through the measured points, a little beyond the last ones.
void paintMesh(CanvasPicture &picture, int meshCountX, int meshCountY);
// The masked cells hatched in grey: "未測定", nothing drawn there.
void paintMaskedCells(CanvasPicture &picture, const CellMask &mask);
// Eleven boxes in the level colours along the lower edge of the user scale, then the dose unit.
void paintColourStrip(CanvasPicture &picture, const QString &doseUnit);
// A level's value in its cell of the colour strip, just above its colour box.
void paintStripLabel(CanvasPicture &picture, const LevelStroke &stroke);
// The level's figure: its segments, curves or band (the mesh is painted again by the caller); a
// band at `bandOpacity` (0 to 1), so that an underlay shows through it.
void paintLevelFigure(CanvasPicture &picture, const SceneLevel &level, double bandOpacity = 1);
// The level's curve-break markers.
void paintBreakMarkers(CanvasPicture &picture, const SceneLevel &level);
// The measured values: a mark and the value at each point, on the annotation layer. The marks
// drawn before (all annotations but curve labels) go first.
void paintMeasuredValues(CanvasPicture &picture, const std::vector<MeasuredValueMark> &marks);
// `value` along `curves`, clear of the labels already there and the room plan's texts, inside
// `grid` (the measured area), on the annotation layer.
void paintCurveLabels(
    CanvasPicture &picture, const std::vector<QPolygonF> &curves, double value, const QRectF &grid);
// Takes the curve labels off the picture.
void removeCurveLabels(CanvasPicture &picture);
