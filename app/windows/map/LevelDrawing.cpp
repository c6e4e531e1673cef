#include "windows/map/MapDrawing.h"

#include "drawing/BandFill.h"
#include "drawing/ContinuousIsoline.h"
#include "drawing/IsodoseTrace.h"
#include "model/SurveyGrids.h"
#include "model/SurveyRecord.h"
#include "ui/Canvas.h"
#include "ui/Events.h"
#include "windows/map/Form5.h"

#include <QElapsedTimer>

namespace {

constexpr int CurveLineWidth = 2;
// Pending events are let through at most this often while a band is painted, which keeps the
// window responsive without spending the drawing time on the event loop.
constexpr qint64 EventIntervalMs = 20;

QColor currentLevelColor(const SurveyRecord &r)
{
    return QColor(r.LevelRed.toInt(), r.LevelGreen.toInt(), r.LevelBlue.toInt());
}

// The value of the level, in its cell of the legend row just above its colour box.
void printLegendLabel(Canvas &canvas, const SurveyRecord &r)
{
    const double w = r.CanvasScaleWidth.toDouble() / 12;
    const double h = r.CanvasScaleHeight.toDouble() / 50;
    const int k = r.CurrentLevelIndex.toInt();
    canvas.setCurrentX(r.CanvasScaleLeft.toDouble() + (k - 1) * w + 5);
    canvas.setCurrentY(r.CanvasScaleTop.toDouble() + r.CanvasScaleHeight.toDouble() - 2 * h);
    canvas.printNumber(r.CurrentLevel.toDouble());
}

// The curves of the current level on the factor-100 grid, traced by marching squares.
std::vector<QPolygonF> continuousCurves(SurveyRecord &r)
{
    const int xmax = lastRefinedIndex(r.PointCountX.toInt(), 100, FineCellGrid::Size);
    const int ymax = lastRefinedIndex(r.PointCountY.toInt(), 100, FineCellGrid::Size);
    return traceContinuousIsolines(fineGridView(r), xmax, ymax, r.CurrentLevel.toDouble());
}

// "数値ラベル": the level's value along its curves; in fill mode along the lower edge of its band.
void labelLevel(SurveyRecord &r, const std::vector<QPolygonF> *traced = nullptr)
{
    if (!Form5::instance().pageOptions().labels)
        return;
    LabelLevelCurves(traced ? *traced : continuousCurves(r));
}

// "連続曲線": the curves of the current level as unbroken polylines on both canvases.
void drawContinuousLevel(SurveyRecord &r, const MapCanvases &canvases)
{
    const std::vector<QPolygonF> curves = continuousCurves(r);
    const QColor color = currentLevelColor(r);
    for (Canvas *canvas : { &canvases.map, &canvases.page }) {
        canvas->setLineWidth(CurveLineWidth);
        for (const QPolygonF &curve : curves)
            canvas->drawPolyline(curve, color);
    }
    processPendingEvents();
    DrawMapMesh();
    labelLevel(r, &curves);
}

} // namespace

LevelDrawStatus DrawLevel()
{
    SurveyRecord &r = Survey();
    const MapCanvases canvases = mapCanvases();
    printLegendLabel(canvases.map, r);
    printLegendLabel(canvases.page, r);

    if (r.DisplayStyle.toInt() == 1) {
        DrawLevelFill();
        labelLevel(r);
        return LevelDrawStatus::Drawn;
    }
    if (Form5::instance().pageOptions().continuous) {
        drawContinuousLevel(r, canvases);
        return LevelDrawStatus::Drawn;
    }

    canvases.map.setLineWidth(CurveLineWidth);
    canvases.page.setLineWidth(CurveLineWidth);
    const QColor color = currentLevelColor(r);
    const int xmax = lastRefinedIndex(r.PointCountX.toInt(), 10, DoseCellGrid::Size);
    const int ymax = lastRefinedIndex(r.PointCountY.toInt(), 10, DoseCellGrid::Size);
    if (xmax < 0 || ymax < 0)
        return LevelDrawStatus::Drawn;
    const TraceOutcome outcome = traceIsodoseCurve(
        doseValueView(r), xmax, ymax, r.CurrentLevel.toDouble(), [&](int, QPointF from, QPointF to) {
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
    labelLevel(r);
    return LevelDrawStatus::Drawn;
}

void DrawLevelFill()
{
    SurveyRecord &r = Survey();
    const int k = r.CurrentLevelIndex.toInt();
    if (k < 1 || k > Form5::LevelCount)
        return;
    const int xmax = lastRefinedIndex(r.PointCountX.toInt(), 100, FineCellGrid::Size);
    const int ymax = lastRefinedIndex(r.PointCountY.toInt(), 100, FineCellGrid::Size);
    if (xmax >= 0 && ymax >= 0) {
        const double previous = k >= 2 ? r.LevelValues[k - 1].toDouble() : 0.0;
        const FillBand band = FillBand::forLevel(k, r.LevelValues[k].toDouble(), previous);
        const BandMask mask(fineGridView(r), xmax, ymax, band);
        if (mask.any()) {
            const QColor color = currentLevelColor(r);
            QElapsedTimer sinceEvents;
            sinceEvents.start();
            const auto betweenColumns = [&] {
                if (sinceEvents.elapsed() >= EventIntervalMs) {
                    processPendingEvents();
                    sinceEvents.restart();
                }
            };
            // The screen keeps its raster band; the page gets the band as a vector region from
            // the same grid, for sharp prints and files.
            const MapCanvases canvases = mapCanvases();
            canvases.map.drawRaster(
                rasterizeBand(mask, canvases.map.scale(), canvases.map.pixelSize(), color, betweenColumns));
            const ConstGridView grid = fineGridView(r);
            std::vector<QPolygonF> rings = traceRegionOutlines(grid, xmax, ymax, band.low);
            if (band.bounded) {
                std::vector<QPolygonF> above
                    = traceRegionOutlines(grid, xmax, ymax, band.high, IsolineBound::Exclusive);
                rings.insert(rings.end(), above.begin(), above.end());
            }
            canvases.page.fillRegion(rings, color);
        }
    }
    DrawMapMesh();
}
