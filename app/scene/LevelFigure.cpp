#include "scene/LevelFigure.h"

#include "drawing/BandFill.h"
#include "drawing/ContinuousIsoline.h"
#include "drawing/CurveBreakSweeps.h"
#include "drawing/IsodoseTrace.h"
#include "drawing/MaskedCells.h"
#include "model/SurveyGrids.h"
#include "model/SurveyRecord.h"
#include "scene/FineContours.h"
#include "scene/LevelStroke.h"

namespace {

constexpr int LevelCount = SurveyRecord::LevelCount;

// The band of `stroke` on the hundredfold grid: the region at or above its value, less the region
// above the nearest level drawn above it, as rings to fill by the odd-even rule.
std::vector<QPolygonF> bandRings(const IsolineGrid &contours, const LevelStroke &stroke)
{
    const FillBand band = FillBand::below(stroke.value, stroke.nextDrawnAbove);
    // A band whose upper bound lies below its lower one holds nothing.
    if (band.bounded && band.high < band.low)
        return {};
    std::vector<QPolygonF> rings = contours.regionOutlines(band.low);
    if (band.bounded) {
        std::vector<QPolygonF> above = contours.regionOutlines(band.high, IsolineBound::Exclusive);
        rings.insert(rings.end(), above.begin(), above.end());
    }
    return rings;
}

} // namespace

namespace {

TracedLevel traceWholeLevel(
    const SurveyRecord &r, const LevelStroke &stroke, const LevelFigureStyle &style, FineContours &fine)
{
    TracedLevel traced;
    SceneLevel &level = traced.level;
    level.stroke = stroke;
    level.labelled = style.labels;
    if (style.fill) {
        level.figure = SceneLevel::Figure::Band;
        if (stroke.level < 1 || stroke.level > LevelCount)
            return traced;
        if (const IsolineGrid *contours = fine.of(r)) {
            level.bandRings = bandRings(*contours, stroke);
            if (level.labelled)
                level.curves = contours->curves(stroke.value);
        } else {
            level.labelled = false;
        }
        return traced;
    }
    if (style.continuous) {
        level.figure = SceneLevel::Figure::Curves;
        if (const IsolineGrid *contours = fine.of(r))
            level.curves = contours->curves(stroke.value);
        return traced;
    }
    level.figure = SceneLevel::Figure::TracedSegments;
    const int xmax = lastRefinedIndex(r.PointCountX.toInt(), 10, DoseCellGrid::Size);
    const int ymax = lastRefinedIndex(r.PointCountY.toInt(), 10, DoseCellGrid::Size);
    if (xmax < 0 || ymax < 0) {
        level.labelled = false;
        return traced;
    }
    const TraceOutcome outcome = traceIsodoseCurve(doseValueView(r), xmax, ymax, stroke.value,
        [&level](int, QPointF from, QPointF to) { level.segments.emplace_back(from, to); });
    // The mesh goes over a curve traced to its end only; an incomplete curve gets no labels.
    traced.meshAgain = outcome == TraceOutcome::Completed;
    if (outcome == TraceOutcome::EqualValues) {
        traced.status = LevelDrawStatus::CurveIncomplete;
        level.labelled = false;
    } else if (level.labelled) {
        if (const IsolineGrid *contours = fine.of(r))
            level.curves = contours->curves(stroke.value);
        else
            level.labelled = false;
    }
    return traced;
}

} // namespace

TracedLevel traceLevel(const SurveyRecord &r, const LevelStroke &stroke, const LevelFigureStyle &style,
    FineContours &fine, const CellMask &mask)
{
    TracedLevel traced = traceWholeLevel(r, stroke, style, fine);
    SceneLevel &level = traced.level;
    level.segments = MaskedCells::segmentsOutside(level.segments, mask);
    level.curves = MaskedCells::curvesOutside(level.curves, mask);
    level.bandRings = MaskedCells::regionOutside(level.bandRings, mask);
    return traced;
}

std::vector<QRectF> curveBreakMarkers(const SurveyRecord &r, const LevelStroke &stroke, const CellMask &mask)
{
    const int xmax = lastRefinedIndex(r.PointCountX.toInt(), 100, FineCellGrid::Size);
    const int ymax = lastRefinedIndex(r.PointCountY.toInt(), 100, FineCellGrid::Size);
    // The marker side grows with the grid so that markers stay visible at every map size.
    const double side = 0.5 * r.PointCountX.toDouble() / 10;
    std::vector<QRectF> markers;
    sweepCurveBreaks(fineGridView(r), xmax, ymax, stroke.value, [&](const BreakMarker &m) {
        const QPointF corner(m.x, m.y);
        const QPointF opposite(m.rightward ? m.x + side : m.x - side, m.y + side);
        // Kept as given (a leftward marker has a negative width), as the box is filled.
        markers.emplace_back(corner, opposite);
    });
    return MaskedCells::boxesOutside(markers, mask);
}
