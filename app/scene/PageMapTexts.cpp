/*
 * Draws the print map's measured values and curve labels as annotations, each placed clear of
 * other texts. paintPageMeasuredValues converts the marks, the plan's texts and its outlines to
 * page pixels. placeMeasuredValues then picks one box per value and one shrink share, and the
 * markers and texts are drawn back in user units. paintPageCurveLabels gets its obstacles from the
 * annotations already drawn, through takenByTexts, so values must be painted before labels for the
 * labels to avoid them. Both functions give the font size back and leave the layer at Image.
 */
#include "scene/PageMapTexts.h"

#include "drawing/CurveLabels.h"
#include "drawing/MeasuredValuePlacement.h"
#include "model/SignificantText.h"
#include "scene/CanvasPicture.h"
#include "scene/PageAnnotations.h"
#include "scene/PageMapGeometry.h"
#include "scene/PointLabel.h"

namespace {

// Page points: the measured values at full size and the least they may shrink to (about 6 pt
// on paper, where the page is printed at 0.815 of its size), the curve labels (about 7.3 pt).
constexpr double ValuePoints = 10;
// As a share of ValuePoints this is 0.74, the least the values may shrink.
constexpr double SmallestValuePoints = 7.4;
constexpr double CurveLabelPoints = 9;
// Page pixels: the radius of a point's marker.
constexpr double MarkerRadius = 3;
// The halo around a curve label, as a share of its text height on each side.
constexpr double LabelMarginShare = 0.2;

const QString TooDenseNote = QStringLiteral("測定値は 2 ページ目の「測定値一覧」に示します");

bool isMeasuredValue(const CanvasPrimitive &p)
{
    return p.group == PageAnnotationGroup::MeasuredValues;
}

// What a curve label gives way to on the page, in user units: the room plan's texts and the
// curve labels already placed (`taken`), the measured values' texts and markers (`avoid`).
std::vector<QPolygonF> takenByTexts(CanvasPicture &page, PageObstacles &avoid)
{
    const PageMapGeometry geometry(page);
    const double savedPoints = page.fontSize();
    std::vector<QPolygonF> taken;
    for (const QRectF &text : page.planTextAreas())
        taken.push_back(PageObstacles::polygonOf(text));
    for (const CanvasPrimitive &p : page.annotations()) {
        // Halo texts drawn earlier, such as the labels of other levels, count as taken through the
        // box stored with them.
        if (p.kind == CanvasPrimitiveKind::HaloText && p.detail)
            taken.push_back(p.detail->box);
        if (!isMeasuredValue(p))
            continue;
        // A marker is boxed 3 page pixels around its centre and converted back to user units, so
        // it keeps its pixel size whatever the scale.
        if (p.kind == CanvasPrimitiveKind::Circle) {
            const QPointF centre = geometry.toPage(p.from);
            const QPointF reach(MarkerRadius, MarkerRadius);
            avoid.boxes.push_back(geometry.toUser(QRectF(centre - reach, centre + reach)));
        } else if (p.kind == CanvasPrimitiveKind::Text && p.detail) {
            // Each value text is measured at the size it was printed at, with its top-left corner
            // at the primitive's point.
            page.setFontSize(p.detail->fontSize);
            avoid.boxes.push_back(QRectF(p.from, page.textSize(p.detail->text)));
        }
    }
    page.setFontSize(savedPoints);
    return taken;
}

} // namespace

bool paintPageMeasuredValues(
    CanvasPicture &page, const std::vector<MeasuredValueMark> &marks, const PageMapRoom &room)
{
    // Earlier values are removed first, so painting again does not stack them. With no marks
    // nothing needs to fit, so the result is true and no note is written.
    page.removeAnnotations(isMeasuredValue);
    if (marks.empty())
        return true;
    const PageMapGeometry geometry(page);
    const TextMeasure measure = pageTextMeasure(page, ValuePoints);
    MeasuredValueRequest request;
    request.markerRadius = MarkerRadius;
    request.frame = room.frame;
    request.smallestShare = SmallestValuePoints / ValuePoints;
    // Plan texts and outlines go in as soft obstacles only. Empty text areas are skipped.
    for (const QRectF &text : page.planTextAreas())
        if (!text.isEmpty())
            request.soft.boxes.push_back(geometry.toPage(text));
    for (const QPolygonF &outline : page.planOutlines()) {
        QPolygonF onPage;
        for (const QPointF &corner : outline)
            onPage << geometry.toPage(corner);
        request.soft.lines.push_back(onPage);
    }
    for (const MeasuredValueMark &mark : marks) {
        request.points.push_back(geometry.toPage(mark.point));
        request.textSizes.push_back(measure(mark.text));
    }
    const MeasuredValueLayout layout = placeMeasuredValues(request);

    const double savedPoints = page.fontSize();
    page.setLayer(CanvasPicture::Layer::Annotations);
    page.setAnnotationGroup(PageAnnotationGroup::MeasuredValues);
    page.setLineWidth(1);
    // The marker radius is converted to user units; for example, 2 pixels per unit gives a radius
    // of 1.5.
    const double radius = MarkerRadius / geometry.pixelsPerUnitX();
    // Every value prints at the one size the layout chose; a share of 0.8 gives 8 pt.
    page.setFontSize(ValuePoints * layout.share);
    for (std::size_t k = 0; k < marks.size(); ++k) {
        drawPointMarker(page, marks[k].point, radius, markerOf(marks[k].state));
        // A marker is drawn for every mark, but its text only when the layout fits, has a box for
        // it and the text is not empty.
        if (!layout.fits || k >= layout.boxes.size() || marks[k].text.isEmpty())
            continue;
        const QRectF box = geometry.toUser(layout.boxes[k]);
        page.setCurrentX(box.left());
        page.setCurrentY(box.top());
        page.printText(marks[k].text);
    }
    page.setFontSize(savedPoints);
    // The note is written while the MeasuredValues group is still set.
    if (!layout.fits)
        writeNoteLine(page, room, TooDenseNote);
    page.setAnnotationGroup(PageAnnotationGroup::None);
    page.setLayer(CanvasPicture::Layer::Image);
    return layout.fits;
}

void paintPageCurveLabels(
    CanvasPicture &page, const std::vector<QPolygonF> &curves, double value, const QRectF &grid)
{
    const QString text = significantText(value);
    const double savedPoints = page.fontSize();
    page.setFontSize(CurveLabelPoints);
    const QSizeF textSize = page.textSize(text);
    // The halo adds a fifth of the text height on each side; a height of 12 gives 2.4, so the box
    // grows by 4.8 each way.
    const double margin = textSize.height() * LabelMarginShare;
    CurveLabelOptions options;
    options.straightest = true;
    options.avoid.lines = page.planOutlines();
    // Besides returning the taken polygons, this call fills options.avoid.boxes with the values
    // and markers.
    std::vector<QPolygonF> taken = takenByTexts(page, options.avoid);
    const std::vector<CurveLabelPlacement> placements = placeCurveLabels(
        curves, QSizeF(textSize.width() + 2 * margin, textSize.height() + 2 * margin), grid, taken, options);
    page.setLayer(CanvasPicture::Layer::Annotations);
    for (const CurveLabelPlacement &label : placements)
        page.drawHaloText(text, label.centre, label.degrees, Qt::black, label.box);
    page.setLayer(CanvasPicture::Layer::Image);
    page.setFontSize(savedPoints);
}
