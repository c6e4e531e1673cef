/*
 * Builds one survey's map as a MapScene and paints each step at once on whatever pictures the
 * callback gives. drawLayout resets the scene's levels and paints the ground layers. addLevel
 * checks a typed value and passes a LevelStroke to drawStroke, which traces it through traceLevel
 * and paints it with paintSceneLevel. All traces share one FineContours cache and the scene's cell
 * mask. redraw replays the recorded levels after a fresh layout, and drawEvaluation paints over
 * everything drawn before it.
 */
#include "scene/MapComposer.h"

#include "drawing/EvaluationReading.h"
#include "model/CalibratedMeasures.h"
#include "model/MeasuredGrid.h"
#include "model/SignificantText.h"
#include "model/SurveyGrids.h"
#include "model/SurveyRecord.h"
#include "model/TypedNumber.h"
#include "scene/CanvasPicture.h"
#include "scene/EvaluationDrawing.h"
#include "scene/MapPainting.h"
#include "scene/RoomPlanPlacement.h"
#include "scene/UnderlayPainting.h"

#include <algorithm>
#include <limits>

// The range is the survey's stored DoseMin and DoseMax, not a minimum and maximum recomputed from
// the fine grid.
EvaluationGrid evaluationGrid(const SurveyRecord &r, const CellMask &mask)
{
    return { fineGridView(r), r.PointCountX.toInt(), r.PointCountY.toInt(), r.DoseMin.toDouble(),
        r.DoseMax.toDouble(), mask };
}

std::vector<MeasuredValueMark> measuredValueMarks(const SurveyRecord &r)
{
    std::vector<MeasuredValueMark> marks;
    // Clamped to SurveyRecord::MaxPoints, so a record whose point count exceeds it yields no marks
    // beyond the stored points.
    const int nx = std::min(r.PointCountX.toInt(), SurveyRecord::MaxPoints);
    const int ny = std::min(r.PointCountY.toInt(), SurveyRecord::MaxPoints);
    MeasuredGrid measured;
    CalibratedMeasures::grid(r, measured);
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            // A point the measured grid does not cover is written as a plain measured value.
            const PointState state
                = measured.contains(i, j) ? measured.points[i][j].state : PointState::Measured;
            // Point (i, j) sits at (100 i, 100 j) in survey units, so point (2, 3) lands at (200,
            // 300). CalibratedMeasures::at counts from 1, hence i + 1 and j + 1.
            marks.push_back({ QPointF(100.0 * i, 100.0 * j),
                markedValueText(CalibratedMeasures::at(r, i + 1, j + 1), state), state });
        }
    return marks;
}

QString markedValueText(double value, PointState state)
{
    switch (state) {
    case PointState::NotMeasured:
        return QString();
    case PointState::BelowLimit:
        return QStringLiteral("< ") + significantText(value);
    case PointState::Filled:
        return QLatin1Char('(') + significantText(value) + QLatin1Char(')');
    // A point not entered is written like a measured one, with its value alone.
    case PointState::NotEntered:
    case PointState::Measured:
        break;
    }
    return significantText(value);
}

CellMask notMeasuredCells(const SurveyRecord &r)
{
    MeasuredGrid measured;
    // When the measured grid cannot be built, the empty mask leaves every cell drawable.
    if (!CalibratedMeasures::grid(r, measured))
        return CellMask();
    return CellMask::of(measured);
}

std::optional<EvaluationBlock> evaluationBlockOf(const SurveyRecord &r, QString &problem)
{
    // Without an evaluation, `problem` is left untouched. An unusable scale returns nullopt with
    // the reason EvaluationScale::of wrote into `problem`.
    if (!r.Evaluation)
        return std::nullopt;
    const DoseEvaluation &evaluation = *r.Evaluation;
    if (!EvaluationScale::of(evaluation, r.DoseUnit, problem))
        return std::nullopt;
    const EvaluationGrid grid = evaluationGrid(r);
    MeasuredGrid measured;
    CalibratedMeasures::grid(r, measured);
    QString error;
    return EvaluationBlock::compose(evaluation, r.DoseUnit, grid.measuredMin, grid.measuredMax,
        valuesAtPoints(grid.fine, measured, evaluation.points), error);
}

MapComposer::MapComposer(const SurveyRecord &survey, const MapPageOptions &options)
    : m_survey(survey)
    , m_options(options)
{
}

std::vector<CanvasPicture *> MapComposer::pictures() const
{
    // A missing callback, or one returning null, gives an empty list, so every painting loop does
    // nothing and only the scene is updated.
    if (CanvasPicture *map = m_map ? m_map() : nullptr)
        return { map };
    return {};
}

void MapComposer::betweenSteps() const
{
    if (m_betweenSteps)
        m_betweenSteps();
}

MeasuredRange MapComposer::measuredRange() const
{
    return { m_survey.DoseMin.toDouble(), m_survey.DoseMax.toDouble() };
}

void MapComposer::drawLayout()
{
    const SurveyRecord &r = m_survey;
    m_scene.meshCountX = r.MeshCountX.toInt();
    m_scene.meshCountY = r.MeshCountY.toInt();
    m_scene.doseUnit = r.DoseUnit;
    // The levels are dropped here, so a caller that wants them back must copy them first, as
    // redraw does.
    m_scene.levels.clear();
    // Reset, then set if any picture shows an underlay; bandOpacity reads it for every band drawn
    // after.
    m_underlayShown = false;
    for (CanvasPicture *picture : pictures()) {
        picture->setScaleHeight(r.CanvasScaleHeight.toDouble());
        picture->setScaleWidth(r.CanvasScaleWidth.toDouble());
        picture->setScaleTop(r.CanvasScaleTop.toDouble());
        picture->setScaleLeft(r.CanvasScaleLeft.toDouble());
        picture->clear();
        picture->setLineWidth(1);
        // The room's drawing first: everything else lies above it.
        m_underlayShown = paintUnderlay(*picture, r) || m_underlayShown;
        placeRoomPlan(*picture, r);
        paintMesh(*picture, m_scene.meshCountX, m_scene.meshCountY);
        paintMaskedCells(*picture, m_scene.mask);
        // The strip's eleven boxes are the levels' fixed colours, which a ratio map does not use.
        if (!m_scene.ratio)
            paintColourStrip(*picture, m_scene.doseUnit);
    }
    // Last, so the measured values are rebuilt for the new layout.
    showMeasuredPoints();
}

LevelDrawOutcome MapComposer::addLevel(int level, const QString &text, MapDisplayStyle style)
{
    LevelDrawOutcome outcome;
    // Recorded before any check, so even a refused level reports the range it was checked against.
    outcome.range = measuredRange();
    // Whatever happens, the level's earlier figure is no longer what its box says.
    m_scene.removeLevel(level);
    // An empty box skips its level: the bands below it reach up to the next level drawn.
    if (text.isEmpty())
        return outcome;
    // A text that is not one number is refused like a level outside the range.
    const std::optional<double> typed = readTypedNumber(text);
    if (!typed) {
        outcome.value = std::numeric_limits<double>::quiet_NaN();
        outcome.status = LevelDrawStatus::OutOfRange;
        return outcome;
    }
    outcome.value = *typed;
    // Both bounds are strict: with a range of 0.1 to 50, typing 50 or 0.1 is refused and 49.9 is
    // drawn.
    if (outcome.value >= outcome.range.max || outcome.value <= outcome.range.min) {
        outcome.status = LevelDrawStatus::OutOfRange;
        return outcome;
    }
    // A band reaches from its level up to the nearest level drawn above it: at or above that
    // level it is empty, and the map would show the level above covering both.
    const double above = m_scene.nearestDrawnAbove(level);
    // Curves may cross in any order; only bands need it. If the nearest level drawn above holds
    // 10, a value of 12 is refused with previousValue 10, while 8 draws the band from 8 up to 10.
    if (style == MapDisplayStyle::Fill && above > 0 && outcome.value >= above) {
        outcome.status = LevelDrawStatus::OutOfOrder;
        outcome.previousValue = above;
        return outcome;
    }
    outcome.levelValue = outcome.value;
    m_scene.fill = style == MapDisplayStyle::Fill;
    // Set before drawing, so a curve traced only in part still counts as the last drawn.
    m_lastDrawn = m_scene.strokeOf(level, outcome.value, above);
    outcome.status = drawStroke(*m_lastDrawn, style);
    return outcome;
}

// The last stroke drawn is kept here; forgetLevels drops it too. Neither call repaints anything.
void MapComposer::clearDrawnLevels()
{
    m_scene.levels.clear();
}

void MapComposer::forgetLevels()
{
    m_scene.levels.clear();
    m_lastDrawn.reset();
}

LevelDrawStatus MapComposer::drawStroke(const LevelStroke &stroke, MapDisplayStyle style)
{
    m_scene.fill = style == MapDisplayStyle::Fill;
    // m_contours keeps the refined-grid preparation between levels; the fill flag set above is
    // also what redraw reads back.
    const TracedLevel traced = traceLevel(
        m_survey, stroke, { m_scene.fill, m_options.continuous, m_options.labels }, m_contours, m_scene.mask);
    SceneLevel level = traced.level;
    level.complete = traced.meshAgain;
    // Painted before the level is recorded; setLevel replaces whatever the scene held for the same
    // level number.
    paintSceneLevel(level);
    m_scene.setLevel(std::move(level));
    return traced.status;
}

void MapComposer::drawRatioFloor()
{
    if (!m_scene.ratio || !m_scene.fill)
        return;
    // `lowest` starts at 0 to mean "none found yet". With levels 1 to 4 at 0.5, 1, 2 and 4, the
    // floor is level 5, filling from 0 up to 0.5. With level 11 drawn, the floor would be 12 and
    // nothing is drawn.
    int highestNumber = 0;
    double lowest = 0;
    for (const SceneLevel &level : m_scene.levels)
        if (level.stroke.value > 0) {
            highestNumber = std::max(highestNumber, level.stroke.level);
            lowest = lowest == 0 ? level.stroke.value : std::min(lowest, level.stroke.value);
        }
    const int floor = highestNumber + 1;
    if (floor > SurveyRecord::LevelCount)
        return;
    // Every ratio is positive: the band from 0 holds everything below the lowest level.
    drawStroke(m_scene.strokeOf(floor, 0, lowest), MapDisplayStyle::Fill);
}

void MapComposer::drawLevels(const std::vector<SceneLevel> &levels, MapDisplayStyle style)
{
    m_scene.fill = style == MapDisplayStyle::Fill;
    // Figures are painted without their markers first; a second pass paints the markers, so they
    // lie above every figure.
    for (const SceneLevel &level : levels) {
        SceneLevel figure = level;
        figure.breakMarkers.clear();
        paintSceneLevel(figure);
        m_scene.setLevel(level);
    }
    for (const SceneLevel &level : levels)
        if (!level.breakMarkers.empty()) {
            for (CanvasPicture *picture : pictures())
                paintBreakMarkers(*picture, level);
            paintMeshAgain();
        }
}

void MapComposer::paintSceneLevel(const SceneLevel &level)
{
    const std::vector<CanvasPicture *> all = pictures();
    for (CanvasPicture *picture : all) {
        // A ratio map has no colour strip, so it gets no strip labels either.
        if (!m_scene.ratio)
            paintStripLabel(*picture, level.stroke);
        paintLevelFigure(*picture, level, bandOpacity());
    }
    if (level.figure != SceneLevel::Figure::Band)
        betweenSteps();
    // Only a trace followed to its end gets the mesh over it again.
    if (level.complete)
        paintMeshAgain();
    if (level.labelled) {
        // Labels go last, inside the mesh's rectangle: a 12 × 10 mesh gives 1200 × 1000 survey
        // units.
        const QRectF grid(0, 0, 100.0 * m_scene.meshCountX, 100.0 * m_scene.meshCountY);
        for (CanvasPicture *picture : all)
            paintCurveLabels(*picture, level.curves, level.stroke.value, grid);
    }
}

double MapComposer::bandOpacity() const
{
    return m_underlayShown ? BandOpacityOverUnderlay : 1;
}

void MapComposer::paintMeshAgain()
{
    for (CanvasPicture *picture : pictures())
        ::paintMesh(*picture, m_scene.meshCountX, m_scene.meshCountY);
}

void MapComposer::repairBreaks(const LevelStroke &stroke)
{
    // A bare SceneLevel carries the markers, so paintBreakMarkers can be reused without touching
    // the scene.
    SceneLevel markers;
    markers.stroke = stroke;
    markers.breakMarkers = curveBreakMarkers(m_survey, stroke, m_scene.mask);
    for (CanvasPicture *picture : pictures())
        paintBreakMarkers(*picture, markers);
    paintMeshAgain();
    // The markers belong to the level drawn with this value.
    if (SceneLevel *level = m_scene.level(stroke.level); level && level->stroke.value == stroke.value)
        level->breakMarkers.insert(
            level->breakMarkers.end(), markers.breakMarkers.begin(), markers.breakMarkers.end());
}

void MapComposer::showMeasuredPoints()
{
    // With the option off, the empty list still clears the values painted before, since painting
    // removes them first.
    m_scene.measuredValues
        = m_options.points ? measuredValueMarks(m_survey) : std::vector<MeasuredValueMark>();
    for (CanvasPicture *picture : pictures())
        paintMeasuredValues(*picture, m_scene.measuredValues);
}

void MapComposer::removeCurveLabels()
{
    for (CanvasPicture *picture : pictures())
        ::removeCurveLabels(*picture);
    // Only the scene's flags change; redraw labels levels by the present options instead.
    for (SceneLevel &level : m_scene.levels)
        level.labelled = false;
}

void MapComposer::redraw()
{
    // Copied before drawLayout clears the scene's levels. Each level is traced again with the
    // present options, and its markers are recomputed rather than reused.
    const std::vector<SceneLevel> levels = m_scene.levels;
    const MapDisplayStyle style = m_scene.fill ? MapDisplayStyle::Fill : MapDisplayStyle::Curves;
    drawLayout();
    for (const SceneLevel &level : levels) {
        drawStroke(level.stroke, style);
        if (!level.breakMarkers.empty())
            repairBreaks(level.stroke);
    }
}

EvaluationLook MapComposer::evaluationLook(const CanvasPicture &picture) const
{
    EvaluationLook look;
    // A size set with setEvaluationPoints wins over the picture's own type size.
    look.fontSize = m_evaluationPoints.value_or(picture.fontSize());
    return look;
}

EvaluationDrawn MapComposer::drawEvaluation(bool resultsLoaded)
{
    const SurveyRecord &r = m_survey;
    const std::vector<CanvasPicture *> all = pictures();
    // The earlier evaluation is removed even when the survey has none now.
    for (CanvasPicture *picture : all)
        removeEvaluation(*picture);
    EvaluationDrawn drawn;
    if (!r.Evaluation)
        return drawn;
    const DoseEvaluation &evaluation = *r.Evaluation;
    // A missing scale still lets the points be drawn; its reason goes to `drawn.problem`.
    const std::optional<EvaluationScale> scale = EvaluationScale::of(evaluation, r.DoseUnit, drawn.problem);
    for (CanvasPicture *picture : all) {
        const EvaluationLook look = evaluationLook(*picture);
        if (resultsLoaded)
            ::drawEvaluation(*picture, evaluation, scale, evaluationGrid(r, m_scene.mask), look);
        else
            drawEvaluationPoints(*picture, evaluation.points, look);
    }
    if (!resultsLoaded || !scale)
        return drawn;
    QString problem;
    // Reached only with results loaded and a usable scale; the reason evaluationBlockOf may give
    // lands in a local and is not reported.
    drawn.block = evaluationBlockOf(r, problem);
    // The lines whose threshold lies outside the measured range are reported, never drawn.
    if (drawn.block)
        for (const ThresholdRow &row : drawn.block->thresholds)
            if (row.placement != ThresholdPlacement::Inside)
                drawn.outside.push_back({ row.line, row.threshold, row.placement, {} });
    return drawn;
}
