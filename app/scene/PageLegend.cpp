#include "scene/PageLegend.h"

#include "drawing/LevelColors.h"
#include "model/SignificantText.h"
#include "model/SurveyRecord.h"
#include "scene/LevelStroke.h"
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
    const double top = rowsTop(pen, area);
    pen.setFont(RowPoints);
    const double lineHeight = pen.lineHeight();
    // Eleven levels fit; a row beyond the sheet (after many redrawn values) is left out whole.
    if (top + lineHeight > area.bottom())
        return;
    m_rows << row;
    pen.box(QRectF(area.left(), top + lineHeight * 0.15, SwatchWidth, lineHeight * 0.7), stroke.colour);
    pen.text(QPointF(area.left() + SwatchWidth + SwatchGap, top), text);
}

double PageLegend::rowsTop(SheetPen &pen, const QRectF &area) const
{
    pen.setFont(TitlePoints, true);
    const double titleBottom = area.top() + pen.lineHeight() + TitleGap;
    pen.setFont(RowPoints);
    return titleBottom + double(m_rows.size()) * pen.lineHeight() * RowSpacing;
}

QRectF PageLegend::areaBelowRows(CanvasPicture &page) const
{
    SheetPen pen(page);
    const QRectF area = SheetLayout::of(pen).legend;
    const double top = rowsTop(pen, area) + TitleGap;
    return QRectF(QPointF(area.left(), top), area.bottomRight());
}
