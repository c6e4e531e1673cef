/*
 * Draws the posting sheet onto its canvas picture. The constructor sets the picture up as a
 * 300-dpi paper page, and composePostingSheet redraws it in a fixed order. First the map is fitted
 * into the left part under the title band, and the room plan, mesh, masked cells, edge
 * coordinates, level figures and evaluation are painted on it. The largest measured value is then
 * ringed in red. After that a SheetPen writes the title band, and the Column helper writes the
 * right-hand column, whose vertical position grows with each line it writes. The map has to be
 * placed before PageMapGeometry is taken, because the ring and the column's left edge come from
 * that mapping.
 */
#include "scene/PostingSheet.h"

#include "drawing/LevelColors.h"
#include "model/CalibratedMeasures.h"
#include "model/DoseEvaluation.h"
#include "model/MeasurementSchedule.h"
#include "model/SignificantText.h"
#include "model/SurveyRecord.h"
#include "scene/EvaluationDrawing.h"
#include "scene/MapComposer.h"
#include "scene/MapPainting.h"
#include "scene/PageComposer.h"
#include "scene/PageLegend.h"
#include "scene/PageMapFrame.h"
#include "scene/PageMapGeometry.h"
#include "scene/PagePicture.h"
#include "scene/PageSheet.h"
#include "scene/PageTitleBlock.h"
#include "scene/RoomPlanPlacement.h"

#include <algorithm>

namespace {

// Page pixels: the margins, the band of the title along the top, the map's share of the width
// and the gap between the map and the column beside it.
constexpr double Margin = 36;
constexpr double TitleBand = 64;
constexpr double ColumnGap = 28;
// The map's part of the portrait page (PagePicture): the sheet keeps its proportions.
constexpr double MapAspect = 881.0 / 833.0;
// Type readable from 1.5 m.
constexpr double RoomPoints = 26;
constexpr double TitlePoints = 16;
constexpr double FigurePoints = 14;
constexpr double HeadingPoints = 15;
constexpr double MapTextPoints = 11;
constexpr double SwatchWidth = 36;
constexpr double RowGap = 4;
// The ring around the measured maximum, in page pixels.
constexpr double MaximumRing = 14;
const QColor Ink(Qt::black);
const QColor MaximumInk(220, 0, 0);

// The measured point of the largest value: its indices from 0.
struct Maximum {
    int i = 0, j = 0;
    double value = 0;
};

// The loops stop at SurveyRecord::MaxPoints whatever counts the record gives, and
// CalibratedMeasures::at takes indices from 1. The strict comparison keeps the first point on a
// tie: with 0.2 at (1,1) and (3,2), the result is i = 0, j = 0. If no value is above 0, the result
// stays {0, 0, 0}, which the caller reads as "no maximum".
Maximum measuredMaximum(const SurveyRecord &survey)
{
    Maximum largest;
    const int nx = std::min(survey.PointCountX.toInt(), SurveyRecord::MaxPoints);
    const int ny = std::min(survey.PointCountY.toInt(), SurveyRecord::MaxPoints);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            if (const double value = CalibratedMeasures::at(survey, i + 1, j + 1); value > largest.value)
                largest = { i, j, value };
    return largest;
}

// Writes the lines of the column one under another from `top`, wrapped to its width.
class Column {
public:
    Column(SheetPen &pen, double left, double right, double top)
        : m_pen(pen)
        , m_left(left)
        , m_right(right)
        , m_y(top)
    {
    }

    // Each wrapped line moves m_y down one line height, so the next call starts below the last
    // line. The indent both shifts the start and narrows the width the text wraps to.
    void text(const QString &text, double points, bool bold = false, double indent = 0)
    {
        m_pen.setFont(points, bold);
        for (const QString &line : m_pen.wrapped(text, m_right - m_left - indent)) {
            m_pen.text(QPointF(m_left + indent, m_y), line);
            m_y += m_pen.lineHeight();
        }
    }
    // A row with a swatch drawn by `swatch` in its box before the text.
    template <class Swatch> void row(const QString &text, Swatch swatch)
    {
        // The font is set before the line height is read, so the swatch box spans 0.2 to 0.8 of a
        // 14-point row. The text then starts SwatchWidth + 10 pixels in, clear of the swatch.
        m_pen.setFont(FigurePoints);
        const double height = m_pen.lineHeight();
        swatch(QRectF(m_left, m_y + height * 0.2, SwatchWidth, height * 0.6));
        this->text(text, FigurePoints, false, SwatchWidth + 10);
    }
    void gap(double pixels) { m_y += pixels; }

private:
    // Column keeps only a reference, so the pen must outlive the column.
    SheetPen &m_pen;
    double m_left, m_right;
    double m_y;
};

} // namespace

const QString PostingTitle = QStringLiteral("放射線測定結果（掲示用）");

PostingSheet::PostingSheet()
{
    setUpPaperPicture(m_picture, QSize(Width, Height), Height, Dpi);
}

void composePostingSheet(PostingSheet &sheet, const SurveyRecord &survey, const MapScene &scene,
    const MapPageOptions &options, bool resultsLoaded)
{
    CanvasPicture &page = sheet.picture();
    const int mx = scene.meshCountX, my = scene.meshCountY;
    const double spacing = survey.MeshSpacingCm.toDouble();

    // The map on the left, in the proportions of the page's map, under the title band.
    const double mapHeight = PostingSheet::Height - TitleBand - Margin;
    // Example: 881 − 64 − 36 = 781 pixels high, which gives about 781 × 881 / 833 ≈ 826 pixels
    // wide.
    const double mapWidth = mapHeight * MapAspect;
    page.setScaleHeight(survey.CanvasScaleHeight.toDouble());
    page.setScaleWidth(survey.CanvasScaleWidth.toDouble());
    page.setScaleTop(survey.CanvasScaleTop.toDouble());
    page.setScaleLeft(survey.CanvasScaleLeft.toDouble());
    // The right margin is whatever remains after the map: 1246 − 18 − 826 ≈ 402 pixels, left for
    // the column.
    insetPageMap(page, QMarginsF(Margin / 2, TitleBand, PostingSheet::Width - Margin / 2 - mapWidth, Margin));
    placeMapOnPage(page, mx, my, spacing);
    // The scale and the map's placement are set first. Drawing then starts from an empty picture,
    // so a redraw leaves nothing behind from an earlier one.
    page.clear();
    page.setFontSize(MapTextPoints);
    page.setLineWidth(1);
    placeRoomPlan(page, survey);
    paintMesh(page, mx, my);
    paintMaskedCells(page, scene.mask);
    writeEdgeCoordinates(page, mx, my, spacing);
    const std::vector<SceneLevel> levels = pageLevels(survey, scene, options);
    for (const SceneLevel &level : levels) {
        paintLevelFigure(page, level);
        // A complete level's figure would cover the grid, so the mesh is painted again over it.
        if (level.complete)
            paintMesh(page, mx, my);
    }

    QString problem;
    std::optional<EvaluationBlock> block;
    if (survey.Evaluation) {
        EvaluationLook look;
        look.fontSize = MapTextPoints;
        // Without loaded results, only the evaluation points are drawn and `block` stays empty.
        // The column then lists the points by name, without values or verdicts.
        if (resultsLoaded) {
            drawEvaluation(page, *survey.Evaluation,
                EvaluationScale::of(*survey.Evaluation, survey.DoseUnit, problem),
                evaluationGrid(survey, scene.mask), look);
            block = evaluationBlockOf(survey, problem);
        } else {
            drawEvaluationPoints(page, survey.Evaluation->points, look);
        }
    }

    const Maximum maximum = measuredMaximum(survey);
    const PageMapGeometry geometry(page);
    // Point indices become user units at 100 per step before they are mapped to page pixels: i =
    // 2, j = 3 becomes (200, 300). mapRight is the x of index mx, the map's right edge.
    const QPointF maximumAt = geometry.toPage(QPointF(100.0 * maximum.i, 100.0 * maximum.j));
    const double mapRight = geometry.toPage(QPointF(100.0 * mx, 0)).x();

    SheetPen pen(page);
    if (maximum.value > 0) {
        const QRectF ring(
            maximumAt - QPointF(MaximumRing, MaximumRing), QSizeF(2 * MaximumRing, 2 * MaximumRing));
        pen.line(ring.topLeft(), ring.topRight(), MaximumInk, 3);
        pen.line(ring.topRight(), ring.bottomRight(), MaximumInk, 3);
        pen.line(ring.bottomRight(), ring.bottomLeft(), MaximumInk, 3);
        pen.line(ring.bottomLeft(), ring.topLeft(), MaximumInk, 3);
    }

    // The title band.
    const QString room = survey.RoomName.trimmed().isEmpty() ? MissingItemText : survey.RoomName.trimmed();
    pen.setFont(RoomPoints, true);
    pen.text(QPointF(Margin, Margin / 2), room);
    const double roomWidth = pen.textWidth(room);
    pen.setFont(TitlePoints, true);
    // The title starts after the room name's measured width plus the column gap, so the two never
    // overlap whatever the name's length.
    pen.text(QPointF(Margin + roomWidth + ColumnGap, Margin / 2 + 10), PostingTitle);

    // The column beside the map.
    const double left = std::max(mapRight + ColumnGap * 2, PostingSheet::Width * 0.58);
    // The column starts at least twice the column gap past the map, and never left of 58 % of the
    // width (about 723 pixels).
    Column column(pen, left, PostingSheet::Width - Margin, TitleBand + 8);
    const QString unit = survey.DoseUnit.trimmed();
    // The unit follows after a space only when the survey gives one; otherwise the number stands
    // alone.
    const auto withUnit = [&unit](double value) {
        return unit.isEmpty() ? significantText(value) : significantText(value) + QLatin1Char(' ') + unit;
    };
    const QString date = survey.MeasureDate.trimmed();
    column.text(
        QStringLiteral("測定日　%1").arg(date.isEmpty() ? MissingItemText : date), FigurePoints, true);
    column.text(QStringLiteral("次回測定予定日　%1")
                    .arg(MeasurementSchedule::nextDueText(survey.MeasureDate, survey.Record.intervalMonths)),
        FigurePoints, true);
    column.gap(10);
    if (maximum.value > 0) {
        column.text(QStringLiteral("最大値　%1").arg(withUnit(maximum.value)), FigurePoints, true);
        // The position is the index times the spacing, counted from the first point: i = 3 at a 50
        // cm spacing reads "X 150 cm".
        column.text(QStringLiteral("位置　X %1 cm、Y %2 cm（地図の赤枠）")
                        .arg(significantText(maximum.i * spacing), significantText(maximum.j * spacing)),
            FigurePoints);
    }
    // The calibration line is written only when appliedFactor yields a factor.
    if (const std::optional<double> factor = survey.Record.appliedFactor())
        column.text(
            QStringLiteral("測定値 = 指示値 × 校正定数 %1").arg(significantText(*factor)), FigurePoints);
    column.gap(10);

    column.text(legendTitle(unit), HeadingPoints, true);
    for (const SceneLevel &level : levels) {
        const QColor colour = levelColor(level.stroke.level);
        // Each level gets a filled box when the scene fills its bands, and otherwise a 3-pixel
        // line across the swatch's middle in the level's colour.
        column.row(legendRowText(level.stroke.value, level.stroke.nextDrawnAbove, scene.fill, unit),
            [&](const QRectF &box) {
                if (scene.fill)
                    pen.box(box, colour);
                else
                    pen.line(box.center() - QPointF(box.width() / 2, 0),
                        box.center() + QPointF(box.width() / 2, 0), colour, 3);
            });
    }
    if (block) {
        for (const ThresholdRow &row : block->thresholds) {
            // Only boundary lines placed Inside get a legend row.
            if (row.placement != ThresholdPlacement::Inside)
                continue;
            column.row(limitCaption(row.line.limit), [&](const QRectF &box) {
                pen.line(box.center() - QPointF(box.width() / 2, 0),
                    box.center() + QPointF(box.width() / 2, 0), boundaryLineInk(), 3);
            });
        }
        // The heading is written only when there are points to list under it.
        if (!block->points.empty()) {
            column.gap(10);
            column.text(QStringLiteral("評価点"), HeadingPoints, true);
        }
        for (const PointRow &point : block->points)
            column.text(
                QStringLiteral("%1　%2　%3 %4").arg(point.name, point.value, point.limit, point.verdict),
                FigurePoints);
    } else if (survey.Evaluation && !survey.Evaluation->points.empty()) {
        // With no results loaded, the evaluation points are still listed, by name alone.
        column.gap(10);
        column.text(QStringLiteral("評価点"), HeadingPoints, true);
        for (const EvaluationPoint &point : survey.Evaluation->points)
            column.text(point.name, FigurePoints);
    }
    pen.setFont(FigurePoints);
}
