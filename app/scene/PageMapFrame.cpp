#include "scene/PageMapFrame.h"

#include "drawing/EdgeCoordinates.h"
#include "scene/CanvasPicture.h"
#include "scene/PageMapGeometry.h"

#include <QMarginsF>

#include <algorithm>

namespace {

// Page points of the distances and of the note line.
constexpr double CoordinatePoints = 8;
constexpr double NotePoints = 8.5;
// Page pixels: the gap kept from the page's edges and the mesh lines' ends, the strip's and the
// note line's height.
constexpr double EdgeGap = 4;
constexpr double StripHeight = 44;
constexpr double NoteHeight = 18;
constexpr double StripGap = 6;
// User units the mesh lines reach beyond the outer measured points (see paintMesh).
constexpr double MeshStubBefore = 20;
constexpr double MeshStubAfter = 50;
// Page pixels: the farthest the texts around a sparse grid stand from its outer mesh lines.
constexpr double FarthestTextOffset = 60;
// How often the map is moved inward before it settles (each move changes the scale a little).
constexpr int PlacementRounds = 3;

double spanOf(const CanvasPicture &page)
{
    return page.scaleSpan() > 0 ? page.scaleSpan() : page.layoutSize().height();
}

// How far beyond the outer mesh lines (page pixels) the texts around the map start: one mesh
// out, where the map's area ends and a room plan's walls usually stand inside, but no farther
// than a few lines of text on a sparse grid (past the mesh lines' ends all the same), where the
// texts then end within the map's area rather than straddle its edge.
double textOffset(double meshPixels, double stubPixels, double textRoom)
{
    const double near = std::max(stubPixels + EdgeGap, std::min(meshPixels, FarthestTextOffset));
    return near + textRoom <= meshPixels ? near : std::max(meshPixels, near);
}

// The outer mesh lines in page pixels.
QRectF meshLines(const CanvasPicture &page, int meshCountX, int meshCountY)
{
    return PageMapGeometry(page).toPage(
        QRectF(QPointF(0, 0), QPointF(100.0 * meshCountX, 100.0 * meshCountY)));
}

EdgeCoordinateRequest coordinateRequest(
    CanvasPicture &page, int meshCountX, int meshCountY, double spacingCm, const QRectF &frame)
{
    const PageMapGeometry geometry(page);
    EdgeCoordinateRequest request;
    request.frame = frame;
    for (int i = 0; i <= meshCountX; ++i)
        request.columns.push_back(geometry.toPage(QPointF(100.0 * i, 0)).x());
    for (int j = 0; j <= meshCountY; ++j)
        request.rows.push_back(geometry.toPage(QPointF(0, 100.0 * j)).y());
    request.spacingCm = spacingCm;
    request.measure = pageTextMeasure(page, CoordinatePoints);
    return request;
}

QMarginsF coordinateRoom(CanvasPicture &page, int meshCountX, int meshCountY, double spacingCm)
{
    return edgeCoordinateRoom(
        coordinateRequest(page, meshCountX, meshCountY, spacingCm, meshLines(page, meshCountX, meshCountY)));
}

// The frame the texts on the map stay inside and the distances and the strip outside of.
QRectF textFrame(CanvasPicture &page, int meshCountX, int meshCountY, const QMarginsF &room)
{
    const PageMapGeometry geometry(page);
    const QRectF lines = meshLines(page, meshCountX, meshCountY);
    const double unitX = geometry.pixelsPerUnitX();
    const double unitY
        = std::abs(geometry.toPage(QPointF(0, 100)).y() - geometry.toPage(QPointF(0, 0)).y()) / 100;
    return lines.adjusted(-textOffset(100 * unitX, MeshStubBefore * unitX, room.left()),
        -textOffset(100 * unitY, MeshStubBefore * unitY, room.top()),
        textOffset(100 * unitX, MeshStubAfter * unitX, 0),
        textOffset(100 * unitY, MeshStubAfter * unitY, StripGap + StripHeight));
}

} // namespace

void placeMapOnPage(CanvasPicture &page, int meshCountX, int meshCountY, double spacingCm)
{
    for (int round = 0; round < PlacementRounds; ++round) {
        const QMarginsF room = coordinateRoom(page, meshCountX, meshCountY, spacingCm);
        const QRectF frame = textFrame(page, meshCountX, meshCountY, room);
        const QMarginsF needed(std::max(0.0, room.left() + EdgeGap - frame.left()),
            std::max(0.0, room.top() + EdgeGap - frame.top()),
            std::max(0.0, frame.right() + EdgeGap - page.layoutSize().width()),
            std::max(0.0, frame.bottom() + StripGap + StripHeight + NoteHeight + EdgeGap - spanOf(page)));
        if (needed.left() + needed.top() + needed.right() + needed.bottom() < 0.5)
            return;
        insetPageMap(page, needed);
    }
}

PageMapRoom pageMapRoom(CanvasPicture &page, int meshCountX, int meshCountY, double spacingCm)
{
    PageMapRoom room;
    room.frame
        = textFrame(page, meshCountX, meshCountY, coordinateRoom(page, meshCountX, meshCountY, spacingCm));
    const double width = page.layoutSize().width();
    const double span = spanOf(page);
    const double stripTop = room.frame.bottom() + StripGap;
    const double noteTop = span - NoteHeight - EdgeGap;
    room.strip
        = QRectF(QPointF(room.frame.left(), stripTop), QPointF(width - EdgeGap, stripTop + StripHeight));
    room.note = QRectF(QPointF(room.frame.left(), noteTop), QPointF(width - EdgeGap, span - EdgeGap));
    // A strip within one mesh of the outer lines (a sparse grid) stays within the map's area
    // sideways too, so that it never straddles the area's edge.
    const PageMapGeometry geometry(page);
    const QRectF area = geometry.toPage(
        QRectF(QPointF(-100, -100), QPointF(100.0 * meshCountX + 100, 100.0 * meshCountY + 100)));
    if (room.strip.top() < area.bottom())
        room.strip.setRight(std::min(room.strip.right(), area.right()));
    return room;
}

void writeEdgeCoordinates(CanvasPicture &page, int meshCountX, int meshCountY, double spacingCm)
{
    const PageMapRoom room = pageMapRoom(page, meshCountX, meshCountY, spacingCm);
    const std::vector<EdgeText> texts
        = placeEdgeCoordinates(coordinateRequest(page, meshCountX, meshCountY, spacingCm, room.frame));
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
