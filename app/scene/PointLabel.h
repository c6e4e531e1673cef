#pragma once

#include "model/MeasuredGrid.h"

#include <QPointF>
#include <QString>

class CanvasPicture;

// The font a point label is written in. Normally the canvas font; on a dense grid a long value
// ("1234.6" at 25 × 25 points) would run into the label of the next point, so such a label is
// written in a narrow face of the same size when one is installed.
QString pointLabelFontName(const CanvasPicture &canvas, const QString &labelText);

// The mark and value of a measured point at `point` (user units): a small black circle and the
// value as the input window shows it (formatPointValue) below it to the right, in the point
// label font, as the input canvas draws it.
void drawPointLabel(CanvasPicture &canvas, QPointF point, double value);
// The same with the value written as `text` (the map writes its own number form).
void drawPointLabel(CanvasPicture &canvas, QPointF point, const QString &text);

// The mark of a point on the map: the ring of a reading, a hollow square for a value filled in,
// a small "×" for a point not measured.
enum class PointMarker { Ring, HollowSquare, Cross };
PointMarker markerOf(PointState state);
// The mark alone, `half` user units from its centre to its edge.
void drawPointMarker(CanvasPicture &canvas, QPointF point, double half, PointMarker marker);
// The label with the mark `marker`; an empty `text` writes no value.
void drawPointLabel(CanvasPicture &canvas, QPointF point, const QString &text, PointMarker marker);
