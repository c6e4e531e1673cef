#include "windows/map/MapDrawing.h"

#include "drawing/BandFill.h"
#include "drawing/ContinuousIsoline.h"
#include "drawing/IsodoseTrace.h"
#include "model/SignificantText.h"
#include "model/SurveyGrids.h"
#include "model/SurveyRecord.h"
#include "scene/LevelStroke.h"
#include "ui/Canvas.h"
#include "ui/Events.h"
#include "windows/map/Form10.h"
#include "windows/map/Form5.h"

#include <optional>

namespace {

constexpr int CurveLineWidth = 2;

// The value of the level, in its cell of the legend row just above its colour box: the
// number's line ends a little above the box (the box's height is a 75th of the scale's).
void printLegendLabel(Canvas &canvas, const SurveyRecord &r, const LevelStroke &stroke)
{
    const double w = r.CanvasScaleWidth.toDouble() / 12;
    const double height = r.CanvasScaleHeight.toDouble();
    const double boxTop = r.CanvasScaleTop.toDouble() + height - height / 75;
    const QString number = significantText(stroke.value);
    canvas.setCurrentX(r.CanvasScaleLeft.toDouble() + (stroke.level - 1) * w + 5);
    canvas.setCurrentY(boxTop - height / 300 - canvas.textSize(number).height());
    canvas.printText(number);
}

// The survey's factor-100 grid prepared for marching squares; nothing when there is no grid.
std::optional<IsolineGrid> fineContours(SurveyRecord &r)
{
    const int xmax = lastRefinedIndex(r.PointCountX.toInt(), 100, FineCellGrid::Size);
    const int ymax = lastRefinedIndex(r.PointCountY.toInt(), 100, FineCellGrid::Size);
    if (xmax < 0 || ymax < 0)
        return std::nullopt;
    return IsolineGrid(fineGridView(r), xmax, ymax);
}

// "数値ラベル": the level's value along its curves; in fill mode along the lower edge of its band.
void labelLevel(const LevelStroke &stroke, const std::optional<IsolineGrid> &contours)
{
    if (!Form5::instance().pageOptions().labels || !contours)
        return;
    LabelLevelCurves(contours->curves(stroke.value), stroke.value);
}

// "連続曲線": the curves of the level as unbroken polylines on both canvases.
void drawContinuousLevel(SurveyRecord &r, const MapCanvases &canvases, const LevelStroke &stroke)
{
    const std::optional<IsolineGrid> contours = fineContours(r);
    const std::vector<QPolygonF> curves
        = contours ? contours->curves(stroke.value) : std::vector<QPolygonF>();
    for (Canvas *canvas : { &canvases.map, &canvases.page }) {
        canvas->setLineWidth(CurveLineWidth);
        for (const QPolygonF &curve : curves)
            canvas->drawPolyline(curve, stroke.colour);
    }
    processPendingEvents();
    DrawMapMesh();
    if (Form5::instance().pageOptions().labels)
        LabelLevelCurves(curves, stroke.value);
}

// The band of the level as a vector region on both canvases (the same figure on the screen, the
// printer and in files), then the mesh.
void fillLevel(const std::optional<IsolineGrid> &contours, const LevelStroke &stroke)
{
    if (stroke.level < 1 || stroke.level > Form5::LevelCount)
        return;
    const FillBand band = FillBand::below(stroke.value, stroke.nextDrawnAbove);
    // A band whose upper bound lies below its lower one holds nothing.
    if (contours && !(band.bounded && band.high < band.low)) {
        // The elements at or above the lower bound, less those above the upper bound.
        std::vector<QPolygonF> rings = contours->regionOutlines(band.low);
        if (band.bounded) {
            std::vector<QPolygonF> above = contours->regionOutlines(band.high, IsolineBound::Exclusive);
            rings.insert(rings.end(), above.begin(), above.end());
        }
        if (!rings.empty()) {
            const MapCanvases canvases = mapCanvases();
            canvases.map.fillRegion(rings, stroke.colour);
            canvases.page.fillRegion(rings, stroke.colour);
        }
    }
    DrawMapMesh();
}

} // namespace

LevelDrawStatus DrawLevel(const LevelStroke &stroke)
{
    SurveyRecord &r = Survey();
    const MapCanvases canvases = mapCanvases();
    printLegendLabel(canvases.map, r, stroke);
    printLegendLabel(canvases.page, r, stroke);
    Form10::instance().legend().addRow(canvases.page, r, stroke);

    if (r.DisplayStyle.toInt() == 1) {
        const std::optional<IsolineGrid> contours = fineContours(r);
        fillLevel(contours, stroke);
        labelLevel(stroke, contours);
        return LevelDrawStatus::Drawn;
    }
    if (Form5::instance().pageOptions().continuous) {
        drawContinuousLevel(r, canvases, stroke);
        return LevelDrawStatus::Drawn;
    }

    canvases.map.setLineWidth(CurveLineWidth);
    canvases.page.setLineWidth(CurveLineWidth);
    const QColor color = stroke.colour;
    const int xmax = lastRefinedIndex(r.PointCountX.toInt(), 10, DoseCellGrid::Size);
    const int ymax = lastRefinedIndex(r.PointCountY.toInt(), 10, DoseCellGrid::Size);
    if (xmax < 0 || ymax < 0)
        return LevelDrawStatus::Drawn;
    const TraceOutcome outcome
        = traceIsodoseCurve(doseValueView(r), xmax, ymax, stroke.value, [&](int, QPointF from, QPointF to) {
              canvases.map.drawLine(from, to, color);
              canvases.page.drawLine(from, to, color);
          });
    switch (outcome) {
    case TraceOutcome::EqualValues:
        return LevelDrawStatus::CurveIncomplete;
    case TraceOutcome::NoLineForLastTrace:
        break;
    case TraceOutcome::Completed:
        processPendingEvents();
        DrawMapMesh();
        break;
    }
    if (Form5::instance().pageOptions().labels)
        labelLevel(stroke, fineContours(r));
    return LevelDrawStatus::Drawn;
}
