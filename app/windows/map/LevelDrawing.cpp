#include "windows/map/MapDrawing.h"

#include "drawing/BandFill.h"
#include "drawing/IsodoseTrace.h"
#include "model/SurveyGrids.h"
#include "model/SurveyRecord.h"
#include "ui/Canvas.h"
#include "ui/Events.h"
#include "ui/NumberText.h"
#include "windows/map/Form10.h"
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

// The value of the level, in its cell of the legend row just above its colour box: the
// number's line ends a little above the box (the box's height is a 75th of the scale's).
void printLegendLabel(Canvas &canvas, const SurveyRecord &r)
{
    const double w = r.CanvasScaleWidth.toDouble() / 12;
    const double height = r.CanvasScaleHeight.toDouble();
    const double boxTop = r.CanvasScaleTop.toDouble() + height - height / 75;
    const int k = r.CurrentLevelIndex.toInt();
    const QString number = printedNumber(r.CurrentLevel.toDouble());
    canvas.setCurrentX(r.CanvasScaleLeft.toDouble() + (k - 1) * w + 5);
    canvas.setCurrentY(boxTop - height / 300 - canvas.textSize(number).height());
    canvas.printText(number);
}

} // namespace

LevelDrawStatus DrawLevel()
{
    SurveyRecord &r = Survey();
    const MapCanvases canvases = mapCanvases();
    printLegendLabel(canvases.map, r);
    printLegendLabel(canvases.page, r);
    Form10::instance().legend().addRow(canvases.page, r);

    if (r.DisplayStyle.toInt() == 1) {
        DrawLevelFill();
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
        return LevelDrawStatus::Drawn;
    case TraceOutcome::Completed:
        processPendingEvents();
        DrawMapMesh();
        return LevelDrawStatus::Drawn;
    }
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
        const BandMask mask(
            fineGridView(r), xmax, ymax, FillBand::forLevel(k, r.LevelValues[k].toDouble(), previous));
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
            const MapCanvases canvases = mapCanvases();
            for (Canvas *canvas : { &canvases.map, &canvases.page })
                canvas->drawRaster(
                    rasterizeBand(mask, canvas->scale(), canvas->pixelSize(), color, betweenColumns));
        }
    }
    DrawMapMesh();
}
