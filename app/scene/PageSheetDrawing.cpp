#include "scene/PageSheetDrawing.h"

#include "drawing/ScaleBar.h"
#include "model/CalibratedMeasures.h"
#include "model/CrossCheck.h"
#include "model/EvaluationBlock.h"
#include "model/PointStateCounts.h"
#include "model/SignificantText.h"
#include "model/SurveyRecord.h"
#include "scene/PageComparisonBlock.h"
#include "scene/PageSheet.h"
#include "scene/PageTitleBlock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

namespace {

// Page pixels and points of the scale bar and the method line.
constexpr double ScaleTickHeight = 5;
constexpr double ScalePoints = 8;
constexpr double MethodPoints = 7;
const QColor Ink(Qt::black);

void drawScaleBar(SheetPen &pen, const SurveyRecord &survey, const QRectF &area)
{
    const double spacing = survey.MeshSpacingCm.toDouble();
    const std::optional<ScaleBar> bar = ScaleBar::forMeshSpacing(spacing);
    if (!bar)
        return;
    // One mesh is 100 user units along X.
    const double length = bar->meshes * 100 * pen.pixelsPerUnit();
    pen.setFont(ScalePoints);
    const double barY = area.top() + pen.lineHeight() + ScaleTickHeight;
    const double left = area.left();
    pen.text(QPointF(left + (length - pen.textWidth(bar->label)) / 2, area.top()), bar->label);
    pen.line(QPointF(left, barY), QPointF(left + length, barY), Ink, 2);
    for (const double x : { left, left + length })
        pen.line(QPointF(x, barY - ScaleTickHeight), QPointF(x, barY), Ink);
    pen.text(QPointF(left + length + SheetLayout::ColumnGap / 2, barY - pen.lineHeight() / 2),
        QStringLiteral("メッシュ間隔 %1 cm").arg(significantText(spacing)));
}

// The day the map is made: today, or the day SOURCE_DATE_EPOCH names (seconds since 1970, UTC),
// so that a page can be made again byte for byte.
QDate pageDate()
{
    bool valid = false;
    const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&valid);
    return valid ? QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC).date() : QDate::currentDate();
}

PageFacts pageFacts(const SurveyRecord &survey)
{
    const QString version = QCoreApplication::applicationVersion();
    return { QFileInfo(survey.Window.SelectedFileName).fileName(), pageDate(),
        version.isEmpty() ? QStringLiteral("kelvo") : QStringLiteral("kelvo %1").arg(version) };
}

// The interpolation the refined grids were made with, then how far it is off at the measured
// points left out one at a time (the cross-check): the median deviation and the worst one with its
// point, named as the value table names it. The points of a ratio map hold ratios, which the
// cross-check does not judge.
QString interpolationText(const SurveyRecord &survey, bool ratioMap)
{
    QString text = survey.RefinedBy == engine::InterpolationMethod::Monotone
        ? QStringLiteral("対数形状保存補間")
        : QStringLiteral("対数スプライン補間");
    if (ratioMap)
        return text;
    const CrossCheck check = CrossCheck::of(CrossCheck::measuredValues(survey), survey.RefinedBy);
    const std::optional<double> median = check.medianDeviation();
    const std::optional<CrossCheck::Point> worst = check.worst();
    if (!median || !worst)
        return text;
    return text
        + QStringLiteral("、交差検証のずれ 中央値 %1 倍・最大 %2 倍 (X%3 Y%4)")
              .arg(significantText(*median), significantText(CrossCheck::deviation(worst->ratio)))
              .arg(worst->x + 1)
              .arg(worst->y + 1);
}

// "（未測定 10 点、検出限界未満 1 点、補間値 2 点）": the points of the survey that are no plain
// reading, for the method line; empty when every point was measured.
QString pointStatesPart(const SurveyRecord &survey)
{
    MeasuredGrid grid;
    if (!CalibratedMeasures::grid(survey, grid))
        return QString();
    const QString counts = PointStateCounts::of(grid).text();
    return counts.isEmpty() ? QString() : QStringLiteral("（%1）").arg(counts);
}

// The points measured and the interpolation, then the evaluation when the survey has one whose
// workload fits its unit.
QString methodLine(const SurveyRecord &survey, bool ratioMap)
{
    QString line = QStringLiteral("測定 %1 × %2 点%3、%4")
                       .arg(survey.PointCountX.toInt())
                       .arg(survey.PointCountY.toInt())
                       .arg(pointStatesPart(survey), interpolationText(survey, ratioMap));
    if (!survey.Evaluation)
        return line;
    QString error;
    const std::vector<std::optional<double>> unread(survey.Evaluation->points.size());
    const std::optional<EvaluationBlock> block = EvaluationBlock::compose(*survey.Evaluation, survey.DoseUnit,
        survey.DoseMin.toDouble(), survey.DoseMax.toDouble(), unread, error);
    return block ? line + QStringLiteral("、") + block->method : line;
}

} // namespace

void composePageSheet(
    CanvasPicture &page, const SurveyRecord &survey, const SurveyComparison::Comparison *comparison)
{
    SheetPen pen(page);
    const SheetLayout layout = SheetLayout::of(pen);
    if (comparison)
        drawComparisonBlock(pen, *comparison, pageFacts(survey), layout.titleBlock);
    else
        drawTitleBlock(pen, survey, pageFacts(survey), layout.titleBlock);
    drawScaleBar(pen, survey, layout.scale);
    pen.setFont(MethodPoints);
    QString method = methodLine(survey, comparison != nullptr);
    if (comparison)
        method += QStringLiteral("、比 = 本測定 / 比較測定");
    pen.text(layout.methodLine, method);
}
