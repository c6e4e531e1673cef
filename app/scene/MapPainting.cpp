#include "scene/MapPainting.h"

#include "drawing/CurveLabels.h"
#include "drawing/LevelColors.h"
#include "drawing/MaskedCells.h"
#include "drawing/PageObstacles.h"
#include "model/SignificantText.h"
#include "scene/CanvasPicture.h"
#include "scene/PointLabel.h"

namespace {

const QColor MeshColor(128, 128, 128);
constexpr double HatchStep = 20; // survey units between the lines of a masked cell's hatching
constexpr int CurveLineWidth = 2;
constexpr int LevelCount = 11;
// The halo around a label's text, added to the text's size on each side as a share of its
// height, so that neighbouring labels keep clear of each other's halos too.
constexpr double LabelMarginShare = 0.2;

bool isCurveLabel(const CanvasPrimitive &primitive)
{
    return primitive.kind == CanvasPrimitiveKind::HaloText;
}

// The areas a new label must keep clear of: the labels already there and the room plan's texts.
// The measured values are not among them: at 13 × 11 points and more they leave no free run of
// a curve, and the label's halo keeps it readable over them.
std::vector<QPolygonF> takenAreas(const CanvasPicture &picture)
{
    std::vector<QPolygonF> taken;
    for (const QRectF &text : picture.planTextAreas())
        taken.push_back(PageObstacles::polygonOf(text));
    for (const CanvasPrimitive &annotation : picture.annotations())
        if (isCurveLabel(annotation))
            taken.push_back(annotation.detail->box);
    return taken;
}

// Runs `draw` on the annotation layer with a line width of one pixel, then goes back.
template <class Draw> void onAnnotations(CanvasPicture &picture, Draw draw)
{
    const int lineWidth = picture.lineWidth();
    picture.setLineWidth(1);
    picture.setLayer(CanvasPicture::Layer::Annotations);
    draw();
    picture.setLayer(CanvasPicture::Layer::Image);
    picture.setLineWidth(lineWidth);
}

} // namespace

void paintMesh(CanvasPicture &picture, int meshCountX, int meshCountY)
{
    picture.setLineWidth(1);
    for (int i = 0; i <= meshCountX; ++i)
        picture.drawLine(QPointF(100.0 * i, -20), QPointF(100.0 * i, 100.0 * meshCountY + 50), MeshColor);
    for (int j = 0; j <= meshCountY; ++j)
        picture.drawLine(QPointF(-20, 100.0 * j), QPointF(100.0 * meshCountX + 50, 100.0 * j), MeshColor);
}

void paintMaskedCells(CanvasPicture &picture, const CellMask &mask)
{
    const int lineWidth = picture.lineWidth();
    picture.setLineWidth(1);
    for (const QRectF &cell : MaskedCells::rectangles(mask)) {
        picture.fillBox(cell.topLeft(), cell.bottomRight(), MaskedCells::Fill);
        // Hatching at 45°, each line cut at the cell's edges.
        const double side = cell.width();
        for (double d = HatchStep; d < 2 * side; d += HatchStep) {
            const QPointF from = d <= side ? QPointF(d, 0) : QPointF(side, d - side);
            const QPointF to = d <= side ? QPointF(0, d) : QPointF(d - side, side);
            picture.drawLine(cell.topLeft() + from, cell.topLeft() + to, MaskedCells::Hatch);
        }
    }
    picture.setLineWidth(lineWidth);
}

void paintColourStrip(CanvasPicture &picture, const QString &doseUnit)
{
    const double w = picture.scaleWidth();
    const double h = picture.scaleHeight();
    const double left = picture.scaleLeft();
    const double bottom = picture.scaleTop() + h;
    for (int k = 1; k <= LevelCount; ++k)
        picture.fillBox(QPointF(left + (k - 1) * w / 12, bottom - h / 75), QPointF(left + k * w / 12, bottom),
            levelColor(k));
    picture.setCurrentX(left + 11 * w / 12);
    picture.setCurrentY(bottom - h / 75 - h / 40);
    picture.printText(doseUnit);
}

void paintStripLabel(CanvasPicture &picture, const LevelStroke &stroke)
{
    // The number's line ends a little above the box (the box's height is a 75th of the scale's).
    const double w = picture.scaleWidth() / 12;
    const double height = picture.scaleHeight();
    const double boxTop = picture.scaleTop() + height - height / 75;
    const QString number = significantText(stroke.value);
    picture.setCurrentX(picture.scaleLeft() + (stroke.level - 1) * w + 5);
    picture.setCurrentY(boxTop - height / 300 - picture.textSize(number).height());
    picture.printText(number);
}

void paintLevelFigure(CanvasPicture &picture, const SceneLevel &level, double bandOpacity)
{
    const QColor &colour = level.stroke.colour;
    switch (level.figure) {
    case SceneLevel::Figure::TracedSegments:
        picture.setLineWidth(CurveLineWidth);
        for (const QLineF &segment : level.segments)
            picture.drawCurvePiece(segment.p1(), segment.p2(), colour);
        break;
    case SceneLevel::Figure::Curves:
        picture.setLineWidth(CurveLineWidth);
        for (const QPolygonF &curve : level.curves)
            picture.drawPolyline(curve, colour);
        break;
    case SceneLevel::Figure::Band:
        if (!level.bandRings.empty()) {
            QColor band = colour;
            band.setAlphaF(float(bandOpacity));
            picture.fillRegion(level.bandRings, band);
        }
        break;
    }
}

void paintBreakMarkers(CanvasPicture &picture, const SceneLevel &level)
{
    for (const QRectF &marker : level.breakMarkers)
        picture.fillBox(marker.topLeft(), marker.bottomRight(), level.stroke.colour);
}

void paintMeasuredValues(CanvasPicture &picture, const std::vector<MeasuredValueMark> &marks)
{
    picture.removeAnnotations([](const CanvasPrimitive &p) { return !isCurveLabel(p); });
    if (marks.empty())
        return;
    onAnnotations(picture, [&] {
        for (const MeasuredValueMark &mark : marks)
            drawPointLabel(picture, mark.point, mark.text, markerOf(mark.state));
    });
}

void paintCurveLabels(
    CanvasPicture &picture, const std::vector<QPolygonF> &curves, double value, const QRectF &grid)
{
    const QString text = significantText(value);
    const QSizeF textSize = picture.textSize(text);
    const double margin = textSize.height() * LabelMarginShare;
    std::vector<QPolygonF> taken = takenAreas(picture);
    const std::vector<CurveLabelPlacement> placements = placeCurveLabels(
        curves, QSizeF(textSize.width() + 2 * margin, textSize.height() + 2 * margin), grid, taken);
    picture.setLayer(CanvasPicture::Layer::Annotations);
    for (const CurveLabelPlacement &label : placements)
        picture.drawHaloText(text, label.centre, label.degrees, Qt::black, label.box);
    picture.setLayer(CanvasPicture::Layer::Image);
}

void removeCurveLabels(CanvasPicture &picture)
{
    picture.removeAnnotations(isCurveLabel);
}
