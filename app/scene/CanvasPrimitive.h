#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <memory>
#include <vector>

enum class CanvasPrimitiveKind { Line, Box, Circle, Text, Raster, Region, Polyline, HaloText, PlacedImage };

// The text and font of a Text or HaloText primitive, the layer of a Raster primitive, the image
// of a PlacedImage primitive, or the figure of a Region or Polyline primitive; kept apart so that the many
// line primitives of a curve stay small.
struct CanvasPrimitiveDetail {
    QString text;
    QString fontName; // as the caller named it, e.g. "メイリオ"
    double fontSize = 0; // points
    bool bold = false;
    bool italic = false;
    QImage raster; // a layer the size of the canvas image at the time it was drawn; PlacedImage: the image
    QTransform imageToUser; // PlacedImage: its pixels to user units
    double opacity = 1; // PlacedImage
    QRectF clip; // PlacedImage: the area it is kept inside, user units
    std::vector<QPolygonF> rings; // Region: rings filled by the odd-even rule; Polyline: one line
    double degrees = 0; // HaloText: turn of the text about its centre, clockwise on screen
    QPolygonF box; // HaloText: the area the text and its halo cover, user units
};

// One drawing operation recorded by a picture since its last clear(), in user units with the
// scale in effect when it was drawn, so that it can be replayed on any device.
struct CanvasPrimitive {
    CanvasPrimitiveKind kind = CanvasPrimitiveKind::Line;
    QPointF from; // line start, box corner 1, circle centre, text top-left, halo text centre
    QPointF to; // line end, box corner 2
    double radius = 0; // circle radius in user units (measured along X)
    QColor color;
    int lineWidth = 1; // screen pixels
    bool curvePiece = false; // Line: a piece of a traced curve, whose ends are round to meet the next
    int scaleIndex = 0; // index into CanvasPicture::recordedScales()
    int group = 0; // the annotation group it was drawn in (CanvasPicture::setAnnotationGroup)
    std::shared_ptr<const CanvasPrimitiveDetail> detail; // all kinds but Line, Box and Circle

    QString text() const { return detail ? detail->text : QString(); }
};
