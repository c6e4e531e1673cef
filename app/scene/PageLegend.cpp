#include "scene/PageLegend.h"

#include "drawing/LevelColors.h"
#include "model/SignificantText.h"
#include "model/SurveyRecord.h"
#include "scene/CanvasPicture.h"
#include "scene/LevelStroke.h"
#include "scene/PageAnnotations.h"
#include "scene/PageSheet.h"

namespace {

constexpr double TitlePoints = 11;
constexpr double RowPoints = 9;
// Page pixels: the colour box of a row and the space between rows.
constexpr double SwatchWidth = 28;
constexpr double SwatchGap = 10;
constexpr double RowSpacing = 1.3;
constexpr double TitleGap = 6;

bool perHour(const QString &unit)
{
    const QString trimmed = unit.trimmed();
    for (const QString &hour : { QStringLiteral("/h"), QStringLiteral("/hr"), QStringLiteral("/時") })
        if (trimmed.endsWith(hour, Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

QString legendTitle(const QString &doseUnit)
{
    return perHour(doseUnit) ? QStringLiteral("線量率") : QStringLiteral("線量");
}

QString belowLowestText(double lowest, const QString &unit)
{
    const QString text = QStringLiteral("< %1").arg(significantText(lowest));
    const QString trimmedUnit = unit.trimmed();
    return trimmedUnit.isEmpty() ? text : text + QLatin1Char(' ') + trimmedUnit;
}

QString legendRowText(double value, double nextDrawnAbove, bool fill, const QString &unit)
{
    const QString shown = significantText(value);
    QString text;
    if (!fill)
        text = shown;
    else if (nextDrawnAbove <= 0)
        text = QStringLiteral("≥ %1").arg(shown);
    else
        text = QStringLiteral("%1 – %2").arg(shown, significantText(nextDrawnAbove));
    const QString trimmedUnit = unit.trimmed();
    return trimmedUnit.isEmpty() ? text : text + QLatin1Char(' ') + trimmedUnit;
}

void PageLegend::restart(CanvasPicture &page, const SurveyRecord &survey)
{
    m_rows.clear();
    SheetPen pen(page);
    pen.setFont(TitlePoints, true);
    pen.text(SheetLayout::of(pen).legend.topLeft(), legendTitle(survey.DoseUnit));
}

void PageLegend::addRow(CanvasPicture &page, const SurveyRecord &survey, const LevelStroke &stroke)
{
    const int level = stroke.level;
    if (level < 1 || level > int(LevelColors.size()))
        return;
    const bool fill = survey.DisplayStyle.toInt() == 1;
    const QString text = legendRowText(stroke.value, stroke.nextDrawnAbove, fill, survey.DoseUnit);
    const QString row = QStringLiteral("%1 %2").arg(level).arg(text);
    if (m_rows.contains(row))
        return;
    SheetPen pen(page);
    const QRectF area = SheetLayout::of(pen).legend;
    const double top = rowTop(pen, m_rows.size());
    const double lineHeight = pen.lineHeight();
    // Eleven levels fit; a row beyond the sheet (after many redrawn values) is left out whole.
    if (top + lineHeight > area.bottom())
        return;
    m_rows << row;
    pen.box(QRectF(area.left(), top + lineHeight * 0.15, SwatchWidth, lineHeight * 0.7), stroke.colour);
    pen.text(QPointF(area.left() + SwatchWidth + SwatchGap, top), text);
}

void PageLegend::paintBelowRow(CanvasPicture &page, const QString &unit, double lowest)
{
    page.removeAnnotations(
        [](const CanvasPrimitive &p) { return p.group == PageAnnotationGroup::LegendBelow; });
    if (lowest <= 0)
        return;
    SheetPen pen(page);
    const QRectF area = SheetLayout::of(pen).legend;
    const double top = rowTop(pen, m_rows.size());
    const double lineHeight = pen.lineHeight();
    if (top + lineHeight > area.bottom())
        return;
    page.setLayer(CanvasPicture::Layer::Annotations);
    page.setAnnotationGroup(PageAnnotationGroup::LegendBelow);
    const QRectF swatch(area.left(), top + lineHeight * 0.15, SwatchWidth, lineHeight * 0.7);
    pen.box(swatch, Qt::white);
    for (const QLineF &edge :
        { QLineF(swatch.topLeft(), swatch.topRight()), QLineF(swatch.topRight(), swatch.bottomRight()),
            QLineF(swatch.bottomRight(), swatch.bottomLeft()),
            QLineF(swatch.bottomLeft(), swatch.topLeft()) })
        pen.line(edge.p1(), edge.p2(), Qt::black);
    pen.text(QPointF(area.left() + SwatchWidth + SwatchGap, top), belowLowestText(lowest, unit));
    page.setAnnotationGroup(PageAnnotationGroup::None);
    page.setLayer(CanvasPicture::Layer::Image);
}

double PageLegend::rowTop(SheetPen &pen, qsizetype index)
{
    const QRectF area = SheetLayout::of(pen).legend;
    pen.setFont(TitlePoints, true);
    const double rowsTop = area.top() + pen.lineHeight() + TitleGap;
    pen.setFont(RowPoints);
    return rowsTop + double(index) * pen.lineHeight() * RowSpacing;
}

QRectF PageLegend::areaBelowRows(CanvasPicture &page) const
{
    SheetPen pen(page);
    const QRectF area = SheetLayout::of(pen).legend;
    // Below the level rows and the row of what lies under the lowest level.
    const double top = rowTop(pen, m_rows.size() + 1) + TitleGap;
    return QRectF(QPointF(area.left(), top), area.bottomRight());
}
