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

    double left() const { return m_left; }
    double top() const { return m_top; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    void setLeft(double left) { m_left = left; }
    void setTop(double top) { m_top = top; }
    void setWidth(double width) { m_width = width; }
    void setHeight(double height) { m_height = height; }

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
    double safeWidth() const { return m_width == 0 ? 1.0 : m_width; }
    double safeHeight() const { return m_height == 0 ? 1.0 : m_height; }

    double m_left = 0;
    double m_top = 0;
    double m_width = 1;
    double m_height = 1;
};
