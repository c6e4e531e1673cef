#include "windows/map/MapDrawing.h"

#include "drawing/CurveLabels.h"
#include "model/SignificantText.h"
#include "model/SurveyRecord.h"
#include "ui/Canvas.h"
#include "ui/PointLabel.h"
#include "windows/map/Form5.h"

#include <algorithm>

namespace {

// The halo around a label's text, added to the text's size on each side as a share of its
// height, so that neighbouring labels keep clear of each other's halos too.
constexpr double LabelMarginShare = 0.2;

bool isCurveLabel(const CanvasPrimitive &primitive)
{
    return primitive.kind == CanvasPrimitiveKind::HaloText;
}

QPolygonF boxPolygon(const QRectF &box)
{
    return QPolygonF({ box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft() });
}

// The areas a new label must keep clear of: the labels already there and the room plan's texts.
// The measured values are not among them: at 13 × 11 points and more they leave no free run of
// a curve, and the label's halo keeps it readable over them.
std::vector<QPolygonF> takenAreas(Canvas &canvas)
{
    std::vector<QPolygonF> taken;
    for (const QRectF &text : canvas.planTextAreas())
        taken.push_back(boxPolygon(text));
    for (const CanvasPrimitive &annotation : canvas.annotations())
        if (isCurveLabel(annotation))
            taken.push_back(annotation.detail->box);
    return taken;
}

} // namespace

void DrawMeasuredPoints()
{
    SurveyRecord &r = Survey();
    const bool shown = Form5::instance().pageOptions().points;
    const MapCanvases canvases = mapCanvases();
    for (Canvas *canvas : { &canvases.map, &canvases.page }) {
        canvas->removeAnnotations([](const CanvasPrimitive &p) { return !isCurveLabel(p); });
        if (!shown)
            continue;
        const int lineWidth = canvas->lineWidth();
        canvas->setLineWidth(1);
        canvas->setLayer(Canvas::Layer::Annotations);
        const int nx = std::min(r.PointCountX.toInt(), SurveyRecord::MaxPoints);
        const int ny = std::min(r.PointCountY.toInt(), SurveyRecord::MaxPoints);
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j)
                drawPointLabel(*canvas, { 100.0 * i, 100.0 * j },
                    significantText(r.MeasuredDose[i + 1][j + 1].toDouble()));
        canvas->setLayer(Canvas::Layer::Image);
        canvas->setLineWidth(lineWidth);
    }
}

void LabelLevelCurves(const std::vector<QPolygonF> &curves, double value)
{
    const SurveyRecord &r = Survey();
    const QString text = significantText(value);
    const QRectF grid(0, 0, 100.0 * (r.PointCountX.toInt() - 1), 100.0 * (r.PointCountY.toInt() - 1));
    const MapCanvases canvases = mapCanvases();
    for (Canvas *canvas : { &canvases.map, &canvases.page }) {
        const QSizeF textSize = canvas->textSize(text);
        const double margin = textSize.height() * LabelMarginShare;
        std::vector<QPolygonF> taken = takenAreas(*canvas);
        const std::vector<CurveLabelPlacement> placements = placeCurveLabels(
            curves, QSizeF(textSize.width() + 2 * margin, textSize.height() + 2 * margin), grid, taken);
        canvas->setLayer(Canvas::Layer::Annotations);
        for (const CurveLabelPlacement &label : placements)
            canvas->drawHaloText(text, label.centre, label.degrees, Qt::black, label.box);
        canvas->setLayer(Canvas::Layer::Image);
    }
}

void RemoveCurveLabels()
{
    const MapCanvases canvases = mapCanvases();
    for (Canvas *canvas : { &canvases.map, &canvases.page })
        canvas->removeAnnotations(isCurveLabel);
}
