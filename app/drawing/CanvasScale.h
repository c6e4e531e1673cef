#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// The user scale of a canvas: four numbers (left, top, width, height) that say which user
// coordinates the canvas area shows. Converts user units to device pixels and back for an
// area of a given pixel size. A negative width or height mirrors the axis; a zero one is
// treated as one unit so that no conversion divides by zero.
class CanvasScale {
public:
    CanvasScale() = default;
    CanvasScale(double left, double top, double width, double height);

    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setLeft(double left) { left_ = left; }
    void setTop(double top) { top_ = top; }
    void setWidth(double width) { width_ = width; }
    void setHeight(double height) { height_ = height; }

    // Maps into / out of the device rectangle `area` (pixels, or any device unit).
    QPointF toDevice(QPointF user, const QRectF &area) const;
    QPointF toUser(QPointF device, const QRectF &area) const;
    double toDeviceX(double userX, const QRectF &area) const;
    double toDeviceY(double userY, const QRectF &area) const;
    double toUserX(double deviceX, const QRectF &area) const;
    double toUserY(double deviceY, const QRectF &area) const;
    // Device units per user unit along each axis (signed).
    double deviceUnitsPerUserX(const QRectF &area) const;
    double deviceUnitsPerUserY(const QRectF &area) const;

    bool operator==(const CanvasScale &other) const;
    bool operator!=(const CanvasScale &other) const { return !(*this == other); }

private:
    double safeWidth() const { return width_ == 0 ? 1.0 : width_; }
    double safeHeight() const { return height_ == 0 ? 1.0 : height_; }

    double left_ = 0;
    double top_ = 0;
    double width_ = 1;
    double height_ = 1;
};
