#pragma once

#include "drawing/CanvasScale.h"
#include "scene/CanvasPrimitive.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>

// How a picture paints onto a device: its pen, fonts and recorded primitives, at
// `screenPixelScale` device units per screen pixel (1/96 inch).

// A font whose size in points is shown at the same physical size on every device.
QFont deviceFont(const QString &name, double points, bool bold, bool italic, const QPaintDevice *device,
    double screenPixelScale);

// The pen of lines and curves, `screenPixels` wide.
QPen canvasPen(const QColor &color, int screenPixels, double screenPixelScale);

// Draws text with its top-left corner at `topLeft`; returns the area covered.
QRectF drawTextAt(
    QPainter &painter, const QString &text, const QFont &font, const QColor &color, QPointF topLeft);

// The white outline around a text: its glyph outlines stroked `width` wide.
void drawTextHalo(QPainter &painter, const QString &text, const QFont &font, QPointF topLeft, double width);

// Draws one recorded primitive into `area` (device units) of the painter's device and returns the
// changed area.
QRectF drawPrimitive(QPainter &painter, const CanvasPrimitive &primitive, const CanvasScale &scale,
    const QRectF &area, double screenPixelScale);

// Keeps a layer small: most layers hold one colour on transparency, which fits one bit per
// pixel; up to 256 colours fit one byte.
QImage compactLayer(const QImage &layer);
