#pragma once

#include "scene/MapScene.h"
#include "scene/PageMapFrame.h"

#include <QPolygonF>
#include <QRectF>

#include <vector>

class CanvasPicture;

// The texts on the print page's map, each placed where it covers no other text, marker or the
// frame: the measured values beside their markers and the curve labels, which give way to them.

// The measured values with their markers (annotations of their own group, drawn anew). False
// when the grid is too dense for values of readable size: the markers are drawn alone and the
// note line under the map says where the values are.
bool paintPageMeasuredValues(
    CanvasPicture &page, const std::vector<MeasuredValueMark> &marks, const PageMapRoom &room);

// `value` along `curves` inside `grid` (user units), on the straightest free runs, clear of the
// labels there, the room plan's texts and the measured values and markers, at one printed size.
void paintPageCurveLabels(
    CanvasPicture &page, const std::vector<QPolygonF> &curves, double value, const QRectF &grid);
