#include "scene/PageMapFrame.h"

#include "drawing/EdgeCoordinates.h"
#include "scene/CanvasPicture.h"
#include "scene/PageMapGeometry.h"

#include <QMarginsF>

namespace {

// Page points of the distances and of the note line.
constexpr double CoordinatePoints = 8;
constexpr double NotePoints = 8.5;
// Page pixels: the gap kept from the page's edges, the strip's and the note line's height.
constexpr double EdgeGap = 4;
constexpr double StripHeight = 44;
constexpr double NoteHeight = 18;
constexpr double StripGap = 6;

EdgeCoordinateRequest coordinateRequest(CanvasPicture &page, int meshCountX, int meshCountY, double spacingCm)
{
    const PageMapGeometry geometry(page);
    EdgeCoordinateRequest request;
    request.frame = geometry.toPage(PageMapGeometry::frameInUser(meshCountX, meshCountY));
    for (int i = 0; i <= meshCountX; ++i)
        request.columns.push_back(geometry.toPage(QPointF(100.0 * i, 0)).x());
    for (int j = 0; j <= meshCountY; ++j)
        request.rows.push_back(geometry.toPage(QPointF(0, 100.0 * j)).y());
    request.spacingCm = spacingCm;
    request.measure = pageTextMeasure(page, CoordinatePoints);
    return request;
}

} // namespace

void placeMapOnPage(CanvasPicture &page, int meshCountX, int meshCountY, double spacingCm)
{
    const QMarginsF room = edgeCoordinateRoom(coordinateRequest(page, meshCountX, meshCountY, spacingCm));
    insetPageMap(page,
        QMarginsF(room.left() + EdgeGap, room.top() + EdgeGap, EdgeGap, StripHeight + NoteHeight + EdgeGap));
}

PageMapRoom pageMapRoom(const CanvasPicture &page, int meshCountX, int meshCountY)
{
    const PageMapGeometry geometry(page);
    PageMapRoom room;
    room.frame = PageMapGeometry::frameInUser(meshCountX, meshCountY);
    const QRectF frame = geometry.toPage(room.frame);
    const double width = page.layoutSize().width();
    const double span = page.scaleSpan() > 0 ? page.scaleSpan() : page.layoutSize().height();
    const double stripTop = frame.bottom() + StripGap;
    const double noteTop = span - NoteHeight - EdgeGap;
    room.strip = QRectF(QPointF(frame.left(), stripTop), QPointF(width - EdgeGap, noteTop - StripGap));
    room.note = QRectF(QPointF(frame.left(), noteTop), QPointF(width - EdgeGap, span - EdgeGap));
    return room;
}

void writeEdgeCoordinates(CanvasPicture &page, int meshCountX, int meshCountY, double spacingCm)
{
    const std::vector<EdgeText> texts
        = placeEdgeCoordinates(coordinateRequest(page, meshCountX, meshCountY, spacingCm));
    const PageMapGeometry geometry(page);
    const double savedPoints = page.fontSize();
    page.setFontSize(CoordinatePoints);
    for (const EdgeText &text : texts) {
        const QPointF at = geometry.toUser(text.box.topLeft());
        page.setCurrentX(at.x());
        page.setCurrentY(at.y());
        page.printText(text.text);
    }
    page.setFontSize(savedPoints);
}

void writeNoteLine(CanvasPicture &page, const PageMapRoom &room, const QString &text)
{
    const PageMapGeometry geometry(page);
    const QPointF at = geometry.toUser(room.note.topLeft());
    const double savedPoints = page.fontSize();
    page.setFontSize(NotePoints);
    page.setCurrentX(at.x());
    page.setCurrentY(at.y());
    page.printText(text);
    page.setFontSize(savedPoints);
}
