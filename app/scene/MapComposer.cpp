#include "scene/MapComposer.h"

#include "drawing/BandFill.h"
#include "drawing/ContinuousIsoline.h"
#include "drawing/CurveBreakSweeps.h"
#include "drawing/EvaluationReading.h"
#include "drawing/IsodoseTrace.h"
#include "model/MeasuredGrid.h"
#include "model/SignificantText.h"
#include "model/SurveyGrids.h"
#include "model/SurveyRecord.h"
#include "model/TypedNumber.h"
#include "scene/CanvasPicture.h"
#include "scene/EvaluationDrawing.h"
#include "scene/MapPainting.h"
#include "scene/PageColourStrip.h"
#include "scene/PageMapFrame.h"
#include "scene/PageMapTexts.h"
#include "scene/PagePicture.h"
#include "scene/PageSheet.h"
#include "scene/PageSheetDrawing.h"
#include "scene/PageValueTable.h"
#include "scene/RoomPlanPlacement.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int LevelCount = 11;
// Points of the page's evaluation block, a little smaller than the legend's rows.
constexpr double EvaluationBlockPoints = 8;
// Points of the evaluation's captions and point names on the page's map.
constexpr double PageEvaluationPoints = 9;

// The survey's factor-100 grid prepared for marching squares; nothing when there is no grid.
std::optional<IsolineGrid> fineContours(const SurveyRecord &r)
{
    const int xmax = lastRefinedIndex(r.PointCountX.toInt(), 100, FineCellGrid::Size);
    const int ymax = lastRefinedIndex(r.PointCountY.toInt(), 100, FineCellGrid::Size);
    if (xmax < 0 || ymax < 0)
        return std::nullopt;
    return IsolineGrid(fineGridView(const_cast<SurveyRecord &>(r)), xmax, ymax);
}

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

MapComposer::MapComposer(const SurveyRecord &survey, const MapPageOptions &options)
    : m_survey(survey)
    , m_options(options)
{
}

void MapComposer::setPictures(std::function<CanvasPicture *()> map, PagePicture *page)
{
    m_map = std::move(map);
    m_page = page;
}

std::vector<CanvasPicture *> MapComposer::pictures() const
{
    std::vector<CanvasPicture *> all;
    if (CanvasPicture *map = m_map ? m_map() : nullptr)
        all.push_back(map);
    if (m_page)
        all.push_back(&m_page->picture());
    return all;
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
    m_scene.fill = r.DisplayStyle.toInt() == 1;
    m_scene.levels.clear();
    for (CanvasPicture *picture : pictures()) {
        picture->setScaleHeight(r.CanvasScaleHeight.toDouble());
        picture->setScaleWidth(r.CanvasScaleWidth.toDouble());
        picture->setScaleTop(r.CanvasScaleTop.toDouble());
        picture->setScaleLeft(r.CanvasScaleLeft.toDouble());
        if (isArrangedPage(picture))
            arrangePageMap(*picture);
        picture->clear();
        picture->setLineWidth(1);
        placeRoomPlan(*picture, r);
        paintMesh(*picture, m_scene.meshCountX, m_scene.meshCountY);
        if (isArrangedPage(picture))
            writeEdgeCoordinates(
                *picture, m_scene.meshCountX, m_scene.meshCountY, r.MeshSpacingCm.toDouble());
        else
            paintColourStrip(*picture, m_scene.doseUnit);
    }
    showMeasuredPoints();
    if (m_page) {
        composePageSheet(m_page->picture(), r);
        m_page->legend().restart(m_page->picture(), r);
    }
    paintPageStrip();
}

bool MapComposer::isArrangedPage(const CanvasPicture *picture) const
{
    return m_page && picture == &m_page->picture() && !m_page->isPlain();
}

void MapComposer::arrangePageMap(CanvasPicture &page)
{
    placeMapOnPage(page, m_scene.meshCountX, m_scene.meshCountY, m_survey.MeshSpacingCm.toDouble());
}

void MapComposer::paintPageStrip()
{
    if (!m_page || m_page->isPlain())
        return;
    CanvasPicture &page = m_page->picture();
    const PageMapRoom room
        = pageMapRoom(page, m_scene.meshCountX, m_scene.meshCountY, m_survey.MeshSpacingCm.toDouble());
    paintPageColourStrip(page, m_scene.levels, m_scene.doseUnit, room.strip);
    // In fill mode the area below the lowest level is white: the legend names it too.
    double lowest = 0;
    for (const SceneLevel &level : m_scene.levels)
        if (lowest == 0 || level.stroke.value < lowest)
            lowest = level.stroke.value;
    m_page->legend().paintBelowRow(page, m_scene.doseUnit, m_scene.fill ? lowest : 0);
}

LevelDrawOutcome MapComposer::addLevel(int level, const QString &text)
{
    const SurveyRecord &r = m_survey;
    LevelDrawOutcome outcome;
    outcome.range = measuredRange();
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
    if (outcome.value >= outcome.range.max || outcome.value <= outcome.range.min) {
        outcome.status = LevelDrawStatus::OutOfRange;
        return outcome;
    }
    // A band reaches from its level up to the nearest level drawn above it: at or above that
    // level it is empty, and the map would show the level above covering both.
    const double above = nearestDrawnLevelAbove(level, [&r](int k) { return r.LevelValues[k].toDouble(); });
    if (r.DisplayStyle.toInt() == 1 && above > 0 && outcome.value >= above) {
        outcome.status = LevelDrawStatus::OutOfOrder;
        outcome.previousValue = above;
        return outcome;
    }
    outcome.levelValue = outcome.value;
    m_lastDrawn = LevelStroke::of(level, outcome.value, above);
    outcome.status = drawStroke(*m_lastDrawn);
    remember(*m_lastDrawn);
    return outcome;
}

void MapComposer::remember(const LevelStroke &drawn)
{
    // A level drawn again with the same value is drawn once when the map is drawn again.
    m_drawnLevels.erase(std::remove_if(m_drawnLevels.begin(), m_drawnLevels.end(),
                            [&drawn](const LevelStroke &s) {
                                return s.level == drawn.level && s.value == drawn.value
                                    && s.nextDrawnAbove == drawn.nextDrawnAbove;
                            }),
        m_drawnLevels.end());
    m_drawnLevels.push_back(drawn);
}

void MapComposer::clearDrawnLevels()
{
    m_drawnLevels.clear();
}

void MapComposer::forgetLevels()
{
    m_drawnLevels.clear();
    m_lastDrawn.reset();
}

LevelDrawStatus MapComposer::drawStroke(const LevelStroke &stroke)
{
    const SurveyRecord &r = m_survey;
    for (CanvasPicture *picture : pictures())
        if (!isArrangedPage(picture))
            paintStripLabel(*picture, stroke);
    if (m_page)
        m_page->legend().addRow(m_page->picture(), r, stroke);

    m_scene.fill = r.DisplayStyle.toInt() == 1;
    SceneLevel level;
    level.stroke = stroke;
    level.labelled = m_options.labels;
    LevelDrawStatus status = LevelDrawStatus::Drawn;
    bool meshAgain = true;
    if (r.DisplayStyle.toInt() == 1) {
        if (stroke.level < 1 || stroke.level > LevelCount)
            return status;
        level.figure = SceneLevel::Figure::Band;
        if (const std::optional<IsolineGrid> contours = fineContours(r)) {
            level.bandRings = bandRings(*contours, stroke);
            if (level.labelled)
                level.curves = contours->curves(stroke.value);
        } else {
            level.labelled = false;
        }
    } else if (m_options.continuous) {
        level.figure = SceneLevel::Figure::Curves;
        if (const std::optional<IsolineGrid> contours = fineContours(r))
            level.curves = contours->curves(stroke.value);
    } else {
        level.figure = SceneLevel::Figure::TracedSegments;
        const int xmax = lastRefinedIndex(r.PointCountX.toInt(), 10, DoseCellGrid::Size);
        const int ymax = lastRefinedIndex(r.PointCountY.toInt(), 10, DoseCellGrid::Size);
        if (xmax < 0 || ymax < 0)
            return status;
        const TraceOutcome outcome
            = traceIsodoseCurve(doseValueView(const_cast<SurveyRecord &>(r)), xmax, ymax, stroke.value,
                [&level](int, QPointF from, QPointF to) { level.segments.emplace_back(from, to); });
        // The mesh goes over a curve traced to its end only; an incomplete curve gets no labels.
        meshAgain = outcome == TraceOutcome::Completed;
        if (outcome == TraceOutcome::EqualValues) {
            status = LevelDrawStatus::CurveIncomplete;
            level.labelled = false;
        } else if (level.labelled) {
            if (const std::optional<IsolineGrid> contours = fineContours(r))
                level.curves = contours->curves(stroke.value);
            else
                level.labelled = false;
        }
    }
    paintLevel(level);
    if (level.figure != SceneLevel::Figure::Band)
        betweenSteps();
    if (meshAgain)
        paintMeshAgain();
    if (level.labelled)
        labelCurves(level.curves, stroke.value);
    m_scene.levels.push_back(std::move(level));
    paintPageStrip();
    return status;
}

void MapComposer::paintLevel(const SceneLevel &level)
{
    for (CanvasPicture *picture : pictures())
        paintLevelFigure(*picture, level);
}

void MapComposer::paintMeshAgain()
{
    for (CanvasPicture *picture : pictures())
        ::paintMesh(*picture, m_survey.MeshCountX.toInt(), m_survey.MeshCountY.toInt());
}

void MapComposer::labelCurves(const std::vector<QPolygonF> &curves, double value)
{
    const QRectF grid(
        0, 0, 100.0 * (m_survey.PointCountX.toInt() - 1), 100.0 * (m_survey.PointCountY.toInt() - 1));
    for (CanvasPicture *picture : pictures())
        if (isArrangedPage(picture))
            paintPageCurveLabels(*picture, curves, value, grid);
        else
            paintCurveLabels(*picture, curves, value, grid);
}

void MapComposer::repairBreaks(const LevelStroke &stroke)
{
    const SurveyRecord &r = m_survey;
    const int xmax = lastRefinedIndex(r.PointCountX.toInt(), 100, FineCellGrid::Size);
    const int ymax = lastRefinedIndex(r.PointCountY.toInt(), 100, FineCellGrid::Size);
    // The marker side grows with the grid so that markers stay visible at every map size.
    const double side = 0.5 * r.PointCountX.toDouble() / 10;
    SceneLevel markers;
    markers.stroke = stroke;
    sweepCurveBreaks(
        fineGridView(const_cast<SurveyRecord &>(r)), xmax, ymax, stroke.value, [&](const BreakMarker &m) {
            const QPointF corner(m.x, m.y);
            const QPointF opposite(m.rightward ? m.x + side : m.x - side, m.y + side);
            // Kept as given (a leftward marker has a negative width), as the box is filled.
            markers.breakMarkers.emplace_back(corner, opposite);
        });
    for (CanvasPicture *picture : pictures())
        paintBreakMarkers(*picture, markers);
    paintMeshAgain();
    // The markers belong to the level drawn last with this value.
    for (auto it = m_scene.levels.rbegin(); it != m_scene.levels.rend(); ++it)
        if (it->stroke.level == stroke.level && it->stroke.value == stroke.value) {
            it->breakMarkers.insert(
                it->breakMarkers.end(), markers.breakMarkers.begin(), markers.breakMarkers.end());
            break;
        }
}

void MapComposer::showMeasuredPoints()
{
    const SurveyRecord &r = m_survey;
    m_scene.measuredValues.clear();
    if (m_options.points) {
        const int nx = std::min(r.PointCountX.toInt(), SurveyRecord::MaxPoints);
        const int ny = std::min(r.PointCountY.toInt(), SurveyRecord::MaxPoints);
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j)
                m_scene.measuredValues.push_back({ QPointF(100.0 * i, 100.0 * j),
                    significantText(r.MeasuredDose[i + 1][j + 1].toDouble()) });
    }
    for (CanvasPicture *picture : pictures())
        if (isArrangedPage(picture))
            showPageMeasuredValues(*picture);
        else
            paintMeasuredValues(*picture, m_scene.measuredValues);
    // The plain map writes its values as it always did, with no table after it.
    if (m_page && m_page->isPlain())
        m_page->setFollowingPages({});
}

void MapComposer::showPageMeasuredValues(CanvasPicture &page)
{
    const SurveyRecord &r = m_survey;
    const PageMapRoom room
        = pageMapRoom(page, m_scene.meshCountX, m_scene.meshCountY, m_survey.MeshSpacingCm.toDouble());
    std::vector<std::unique_ptr<CanvasPicture>> table;
    if (!paintPageMeasuredValues(page, m_scene.measuredValues, room))
        table = composeValueTablePages(page, std::min(r.PointCountX.toInt(), SurveyRecord::MaxPoints),
            std::min(r.PointCountY.toInt(), SurveyRecord::MaxPoints), m_scene.measuredValues,
            r.MeshSpacingCm.toDouble());
    m_page->setFollowingPages(std::move(table));
}

void MapComposer::removeCurveLabels()
{
    for (CanvasPicture *picture : pictures())
        ::removeCurveLabels(*picture);
    for (SceneLevel &level : m_scene.levels)
        level.labelled = false;
}

void MapComposer::redraw()
{
    drawLayout();
    for (const LevelStroke &stroke : m_drawnLevels)
        drawStroke(stroke);
}

EvaluationLook MapComposer::evaluationLook(const CanvasPicture &picture) const
{
    EvaluationLook look;
    // On the page the captions and names take the printed size of the curve labels; elsewhere the
    // picture's own type size.
    const bool onPage = m_page && &picture == &m_page->picture();
    look.fontSize = onPage ? PageEvaluationPoints : picture.fontSize();
    return look;
}

EvaluationDrawn MapComposer::drawEvaluation(bool resultsLoaded)
{
    const SurveyRecord &r = m_survey;
    const std::vector<CanvasPicture *> all = pictures();
    for (CanvasPicture *picture : all)
        removeEvaluation(*picture);
    EvaluationDrawn drawn;
    if (!r.Evaluation)
        return drawn;
    const DoseEvaluation &evaluation = *r.Evaluation;
    const std::optional<EvaluationScale> scale = EvaluationScale::of(evaluation, r.DoseUnit, drawn.problem);
    const MeasuredRange range = measuredRange();
    const EvaluationGrid grid { fineGridView(const_cast<SurveyRecord &>(r)), r.PointCountX.toInt(),
        r.PointCountY.toInt(), range.min, range.max };
    for (CanvasPicture *picture : all) {
        const EvaluationLook look = evaluationLook(*picture);
        if (resultsLoaded)
            drawn.outside = ::drawEvaluation(*picture, evaluation, scale, grid, look);
        else
            drawEvaluationPoints(*picture, evaluation.points, look);
    }
    if (!resultsLoaded || !scale)
        return drawn;
    MeasuredGrid measured;
    MeasuredGrid::fromMeasuredDose(r, measured);
    QString error;
    drawn.block = EvaluationBlock::compose(evaluation, r.DoseUnit, range.min, range.max,
        valuesAtPoints(grid.fine, measured, evaluation.points), error);
    if (m_page && drawn.block) {
        CanvasPicture &page = m_page->picture();
        const QRectF below = m_page->legend().areaBelowRows(page);
        SheetPen pen(page);
        drawEvaluationBlock(page, *drawn.block, pen.userArea(below), EvaluationBlockPoints);
    }
    return drawn;
}
