#include "scene/CrossCheckRings.h"

#include "scene/CanvasPicture.h"
#include "scene/CanvasPrimitive.h"

#include <QColor>
#include <QPointF>

namespace {

// A third of a mesh: around the point's value without covering its neighbours'.
constexpr double RingRadius = 33;
constexpr int RingLineWidth = 3;
// Magenta: apart from the level colours, the evaluation's blue and the chosen point's orange.
QColor ringInk()
{
    return QColor(200, 0, 170);
}

} // namespace

void drawCrossCheckRings(CanvasPicture &picture, const std::vector<QPoint> &points)
{
    const int lineWidth = picture.lineWidth();
    picture.setLayer(CanvasPicture::Layer::Annotations);
    picture.setLineWidth(RingLineWidth);
    for (const QPoint &point : points)
        picture.drawCircle(QPointF(100.0 * point.x(), 100.0 * point.y()), RingRadius, ringInk());
    picture.setLineWidth(lineWidth);
    picture.setLayer(CanvasPicture::Layer::Image);
}

void removeCrossCheckRings(CanvasPicture &picture)
{
    picture.removeAnnotations(isCrossCheckRing);
}

bool isCrossCheckRing(const CanvasPrimitive &primitive)
{
    return primitive.color == ringInk();
}
