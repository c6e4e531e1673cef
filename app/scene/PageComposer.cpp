#include "scene/PageComposer.h"

#include "model/DoseEvaluation.h"
#include "model/SignificantText.h"
#include "model/SurveyRecord.h"
#include "scene/CanvasPicture.h"
#include "scene/EvaluationDrawing.h"
#include "scene/LevelFigure.h"
#include "scene/MapComposer.h"
#include "scene/MapPainting.h"
#include "scene/PageColourStrip.h"
#include "scene/PageMapFrame.h"
#include "scene/PageMapGeometry.h"
#include "scene/PageMapTexts.h"
#include "scene/PagePicture.h"
#include "scene/PageSheet.h"
#include "scene/PageSheetDrawing.h"
#include "scene/PageValueTable.h"
#include "scene/RoomPlanPlacement.h"
#include "scene/UnderlayPainting.h"

#include <algorithm>
#include <memory>

namespace {

// Points of the page's evaluation block, a little smaller than the legend's rows.
constexpr double EvaluationBlockPoints = 8;
// Points of the evaluation's captions and point names on the page's map.
constexpr double PageEvaluationPoints = 9;
// Points of the title of the evaluation block's continuation page.
constexpr double ContinuationTitlePoints = 12;
// Page pixels: the continuation page's margin.
constexpr double ContinuationMargin = 48;

SceneLevel::Figure figureOf(const LevelFigureStyle &style)
{
    if (style.fill)
        return SceneLevel::Figure::Band;
    return style.continuous ? SceneLevel::Figure::Curves : SceneLevel::Figure::TracedSegments;
}

bool sameStroke(const LevelStroke &a, const LevelStroke &b)
{
    return a.level == b.level && a.value == b.value && a.nextDrawnAbove == b.nextDrawnAbove;
}

// Draws the page with its sheet; `levels` as pageLevels() gives them.
class SheetPageComposer {
public:
    SheetPageComposer(PagePicture &page, const SurveyRecord &survey, const MapScene &scene,
        const MapPageOptions &options, const SurveyComparison::Comparison *comparison)
        : m_page(page)
        , m_picture(page.picture())
        , m_survey(survey)
        , m_scene(scene)
        , m_options(options)
        , m_comparison(comparison)
    {
    }

    void compose(const std::vector<SceneLevel> &levels, bool resultsLoaded)
    {
        drawLayout();
        for (const SceneLevel &level : levels)
            drawLevel(level);
        for (const SceneLevel &level : levels)
            if (!level.breakMarkers.empty()) {
                paintBreakMarkers(m_picture, level);
                paintMesh(m_picture, m_scene.meshCountX, m_scene.meshCountY);
            }
        drawLegendTail(levels);
        drawEvaluation(resultsLoaded);
    }

private:
    double spacing() const { return m_survey.MeshSpacingCm.toDouble(); }

    PageMapRoom room() { return pageMapRoom(m_picture, m_scene.meshCountX, m_scene.meshCountY, spacing()); }

    void drawLayout()
    {
        const SurveyRecord &r = m_survey;
        CanvasPicture &page = m_picture;
        page.setScaleHeight(r.CanvasScaleHeight.toDouble());
        page.setScaleWidth(r.CanvasScaleWidth.toDouble());
        page.setScaleTop(r.CanvasScaleTop.toDouble());
        page.setScaleLeft(r.CanvasScaleLeft.toDouble());
        placeMapOnPage(page, m_scene.meshCountX, m_scene.meshCountY, spacing());
        page.clear();
        page.setLineWidth(1);
        // The room's drawing first: everything else lies above it. It stays inside the map's
        // frame, clear of the distances and the strip around it.
        m_underlayShown = paintUnderlay(page, r, PageMapGeometry(page).toUser(room().frame));
        placeRoomPlan(page, r);
        paintMesh(page, m_scene.meshCountX, m_scene.meshCountY);
        paintMaskedCells(page, m_scene.mask);
        writeEdgeCoordinates(page, m_scene.meshCountX, m_scene.meshCountY, spacing());
        drawMeasuredValues();
        composePageSheet(page, r, m_comparison);
        m_page.legend().restart(page, r.DoseUnit, m_scene.ratio);
    }

    void drawMeasuredValues()
    {
        const std::vector<MeasuredValueMark> marks
            = m_options.points ? measuredValueMarks(m_survey) : std::vector<MeasuredValueMark>();
        const bool onMap = paintPageMeasuredValues(m_picture, marks, room());
        if (m_comparison)
            m_following = comparedValuePages();
        else if (!onMap)
            m_following = composeValueTablePages(m_picture,
                std::min(m_survey.PointCountX.toInt(), SurveyRecord::MaxPoints),
                std::min(m_survey.PointCountY.toInt(), SurveyRecord::MaxPoints), marks, spacing());
    }

    // Both values and the ratio of every point, always on the pages after the map: the sheet under
    // it is full with both surveys' block.
    std::vector<std::unique_ptr<CanvasPicture>> comparedValuePages() const
    {
        const SurveyComparison::Comparison &c = *m_comparison;
        const QString notMeasured = QStringLiteral("未測定");
        std::vector<MeasuredValueMark> marks;
        for (const SurveyComparison::ComparedPoint &point : c.points) {
            const QString ratio = point.hasRatio ? significantText(point.ratio) : QStringLiteral("—");
            marks.push_back({ QPointF(),
                point.measured
                    ? QStringLiteral("%1\n%2\n%3")
                          .arg(significantText(point.value), significantText(point.otherValue), ratio)
                    : QStringLiteral("%1\n%1\n%2").arg(notMeasured, ratio) });
        }
        std::vector<std::unique_ptr<CanvasPicture>> pages
            = composeValueTablePages(m_picture, c.pointsX, c.pointsY, marks, spacing(),
                QStringLiteral(
                    "測定値と比の一覧（各欄 上段: 本測定、中段: 比較測定、下段: 比 = 本測定 / 比較測定）"));
        // Beside a PNG or SVG page the table's files are named after it: "MAP-測定値と比の一覧.png".
        for (const std::unique_ptr<CanvasPicture> &page : pages)
            page->setPageTitle(QStringLiteral("測定値と比の一覧"));
        return pages;
    }

    void drawLevel(const SceneLevel &level)
    {
        m_page.legend().addRow(m_picture, level.stroke, m_scene.fill, m_scene.doseUnit);
        paintLevelFigure(m_picture, level, m_underlayShown ? BandOpacityOverUnderlay : 1);
        if (level.complete)
            paintMesh(m_picture, m_scene.meshCountX, m_scene.meshCountY);
        if (level.labelled)
            paintPageCurveLabels(m_picture, level.curves, level.stroke.value,
                QRectF(0, 0, 100.0 * m_scene.meshCountX, 100.0 * m_scene.meshCountY));
    }

    // The strip of the levels drawn under the map, and the legend's rows after the levels.
    void drawLegendTail(const std::vector<SceneLevel> &levels)
    {
        paintPageColourStrip(m_picture, levels, m_scene.doseUnit, room().strip);
        // A ratio map has a band below its lowest level of its own.
        if (m_scene.ratio)
            return;
        // In fill mode the area below the lowest level is white: the legend names it too.
        double lowest = 0;
        for (const SceneLevel &level : levels)
            if (lowest == 0 || level.stroke.value < lowest)
                lowest = level.stroke.value;
        m_page.legend().addBelowRow(m_picture, m_scene.doseUnit, m_scene.fill ? lowest : 0);
        if (m_scene.mask.any())
            m_page.legend().addNotMeasuredRow(m_picture);
    }

    void drawEvaluation(bool resultsLoaded)
    {
        const SurveyRecord &r = m_survey;
        if (!r.Evaluation) {
            m_page.setFollowingPages(std::move(m_following));
            return;
        }
        EvaluationLook look;
        look.fontSize = PageEvaluationPoints;
        QString problem;
        const std::optional<EvaluationScale> scale = EvaluationScale::of(*r.Evaluation, r.DoseUnit, problem);
        const std::optional<EvaluationBlock> block
            = resultsLoaded ? evaluationBlockOf(r, problem) : std::optional<EvaluationBlock>();
        std::vector<BoundaryLine> keyed;
        if (resultsLoaded) {
            ::drawEvaluation(m_picture, *r.Evaluation, scale, evaluationGrid(r, m_scene.mask), look, &keyed);
        } else {
            drawEvaluationPoints(m_picture, r.Evaluation->points, look);
        }
        // Every line drawn has its row in the legend; a line keyed on the map, with its key.
        if (block)
            for (const ThresholdRow &row : block->thresholds) {
                if (row.placement != ThresholdPlacement::Inside)
                    continue;
                const auto key = std::find(keyed.begin(), keyed.end(), row.line);
                const QString caption = limitCaption(row.line.limit);
                m_page.legend().addBoundaryRow(m_picture,
                    key == keyed.end() ? caption
                                       : boundaryKey(int(key - keyed.begin())) + QLatin1Char(' ') + caption,
                    boundaryLineInk());
            }
        if (block)
            drawEvaluationBlock(*block);
        m_page.setFollowingPages(std::move(m_following));
    }

    // The block under the legend, and what does not fit on a page of its own after the others.
    void drawEvaluationBlock(const EvaluationBlock &block)
    {
        const QRectF below = SheetPen(m_picture).userArea(m_page.legend().areaBelowRows(m_picture));
        const std::vector<BlockLine> lines
            = evaluationBlockLines(m_picture, block, below.width(), EvaluationBlockPoints);
        double total = 0;
        for (const BlockLine &line : lines)
            total += line.height;
        if (total <= below.height()) {
            writeBlockLines(m_picture, lines, 0, below, EvaluationBlockPoints);
            return;
        }
        // One line is kept at the bottom for where the block continues.
        const double noteHeight = lines.empty() ? 0 : lines.front().height;
        QRectF room = below;
        room.setBottom(below.bottom() - noteHeight);
        const std::size_t next = writeBlockLines(m_picture, lines, 0, room, EvaluationBlockPoints);
        const int pageNumber = int(m_following.size()) + 2;
        const BlockLine note { { { 0, QStringLiteral("（%1 ページ目に続きます）").arg(pageNumber) } },
            noteHeight };
        writeBlockLines(
            m_picture, { note }, 0, QRectF(room.bottomLeft(), below.bottomRight()), EvaluationBlockPoints);
        std::unique_ptr<CanvasPicture> continuation = blankPageLike(m_picture);
        continuation->setPageTitle(QStringLiteral("線量評価"));
        continuation->setFontSize(ContinuationTitlePoints);
        continuation->setFontBold(true);
        continuation->setCurrentX(ContinuationMargin);
        continuation->setCurrentY(ContinuationMargin);
        continuation->printText(QStringLiteral("線量評価（続き）"));
        continuation->setFontBold(false);
        // The lines as wrapped under the legend, in the continuation page's units (page pixels).
        const double width = m_page.legend().areaBelowRows(m_picture).width();
        const std::vector<BlockLine> again
            = evaluationBlockLines(*continuation, block, width, EvaluationBlockPoints);
        writeBlockLines(*continuation, again, std::min(next, again.size()),
            QRectF(QPointF(ContinuationMargin, ContinuationMargin * 1.8),
                QSizeF(width, continuation->layoutSize().height() - ContinuationMargin * 2.8)),
            EvaluationBlockPoints);
        m_following.push_back(std::move(continuation));
    }

    PagePicture &m_page;
    CanvasPicture &m_picture;
    const SurveyRecord &m_survey;
    const MapScene &m_scene;
    const MapPageOptions &m_options;
    const SurveyComparison::Comparison *m_comparison;
    std::vector<std::unique_ptr<CanvasPicture>> m_following;
    bool m_underlayShown = false;
};

} // namespace

std::vector<SceneLevel> pageLevels(
    const SurveyRecord &survey, const MapScene &scene, const MapPageOptions &options)
{
    const LevelFigureStyle style { scene.fill, options.continuous, options.labels };
    std::vector<SceneLevel> levels;
    FineContours contours;
    double above = 0;
    for (int k = 1; k <= SurveyRecord::LevelCount; ++k) {
        const SceneLevel *drawn = scene.level(k);
        if (!drawn)
            continue;
        const double value = drawn->stroke.value;
        // A band must lie below the band above it, as "全描画" would check.
        if (style.fill && above > 0 && value >= above)
            continue;
        const LevelStroke stroke = scene.strokeOf(k, value, above);
        // The band below a ratio map's lowest level (value 0) bounds nothing.
        if (value > 0)
            above = value;
        const bool sameFigure = drawn->figure == figureOf(style) && sameStroke(drawn->stroke, stroke)
            && (drawn->labelled || !style.labels);
        SceneLevel level;
        if (sameFigure) {
            level = *drawn;
            level.labelled = level.labelled && style.labels;
        } else {
            const TracedLevel traced = traceLevel(survey, stroke, style, contours, scene.mask);
            level = traced.level;
            level.complete = traced.meshAgain;
            level.breakMarkers = drawn->breakMarkers;
        }
        levels.push_back(std::move(level));
    }
    return levels;
}

void composePage(PagePicture &page, const SurveyRecord &survey, const MapScene &scene,
    const MapPageOptions &options, bool resultsLoaded, const SurveyComparison::Comparison *comparison)
{
    const std::vector<SceneLevel> levels = pageLevels(survey, scene, options);
    if (!page.isPlain()) {
        SheetPageComposer(page, survey, scene, options, comparison).compose(levels, resultsLoaded);
        return;
    }
    // The plain page is the map alone, drawn as the map window draws it, with no pages after it.
    MapComposer map(survey, options);
    map.setCellMask(scene.mask);
    map.setRatioMap(scene.ratio);
    map.setPicture([&page] { return &page.picture(); });
    map.setEvaluationPoints(PageEvaluationPoints);
    map.drawLayout();
    map.drawLevels(levels, scene.fill ? MapDisplayStyle::Fill : MapDisplayStyle::Curves);
    map.drawEvaluation(resultsLoaded);
    page.setFollowingPages({});
}
