#include "drawing/CanvasScale.h"

CanvasScale::CanvasScale(double left, double top, double width, double height)
    : left_(left)
    , top_(top)
    , width_(width)
    , height_(height)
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
    return area.left() + (userX - left_) * deviceUnitsPerUserX(area);
}

double CanvasScale::toDeviceY(double userY, const QRectF &area) const
{
    return area.top() + (userY - top_) * deviceUnitsPerUserY(area);
}

double CanvasScale::toUserX(double deviceX, const QRectF &area) const
{
    if (area.width() == 0)
        return left_;
    return left_ + (deviceX - area.left()) / deviceUnitsPerUserX(area);
}

double CanvasScale::toUserY(double deviceY, const QRectF &area) const
{
    if (area.height() == 0)
        return top_;
    return top_ + (deviceY - area.top()) / deviceUnitsPerUserY(area);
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
    return left_ == other.left_ && top_ == other.top_ && width_ == other.width_ && height_ == other.height_;
}
