/*
 * Maps linearly between user coordinates and a device rectangle: device = area origin + (user −
 * left or top) × area size / scale size, with a zero scale size read as one.
 */
#include "drawing/CanvasScale.h"

CanvasScale::CanvasScale(double left, double top, double width, double height)
    : m_left(left)
    , m_top(top)
    , m_width(width)
    , m_height(height)
{
}

double CanvasScale::deviceUnitsPerUserX(const QRectF &area) const
{
    return area.width() / safeWidth();
}

double CanvasScale::deviceUnitsPerUserY(const QRectF &area) const
{
    return area.height() / safeHeight();
}

double CanvasScale::toDeviceX(double userX, const QRectF &area) const
{
    // For left 0, width 100 and an area 200 wide starting at 10, user 25 maps to 10 + 25 × 2 = 60.
    return area.left() + (userX - m_left) * deviceUnitsPerUserX(area);
}

double CanvasScale::toDeviceY(double userY, const QRectF &area) const
{
    return area.top() + (userY - m_top) * deviceUnitsPerUserY(area);
}

double CanvasScale::toUserX(double deviceX, const QRectF &area) const
{
    // A zero-width area would divide by zero here; every device x then maps to the left edge.
    if (area.width() == 0)
        return m_left;
    return m_left + (deviceX - area.left()) / deviceUnitsPerUserX(area);
}

double CanvasScale::toUserY(double deviceY, const QRectF &area) const
{
    if (area.height() == 0)
        return m_top;
    return m_top + (deviceY - area.top()) / deviceUnitsPerUserY(area);
}

QPointF CanvasScale::toDevice(QPointF user, const QRectF &area) const
{
    return { toDeviceX(user.x(), area), toDeviceY(user.y(), area) };
}

QPointF CanvasScale::toUser(QPointF device, const QRectF &area) const
{
    return { toUserX(device.x(), area), toUserY(device.y(), area) };
}

bool CanvasScale::operator==(const CanvasScale &other) const
{
    return m_left == other.m_left && m_top == other.m_top && m_width == other.m_width
        && m_height == other.m_height;
}
