/*
 * Writes the legend on the print page. restart clears the kept rows and writes a title, chosen by
 * whether the dose unit is per hour. Each addRow then writes one colour box and one line of text
 * below the rows already there. Rows are remembered by their text, so a repeated row adds nothing,
 * and neither does a level out of range or a row past the legend area.
 */
#include "windows/map/PageLegend.h"

#include "drawing/LevelColors.h"
#include "model/SurveyRecord.h"
#include "scene/LevelStroke.h"
#include "ui/NumberText.h"
#include "windows/map/PageSheet.h"

namespace {

constexpr double TitlePoints = 11;
constexpr double RowPoints = 9;
// Page pixels: the colour box of a row and the space between rows.
constexpr double SwatchWidth = 28;
constexpr double SwatchGap = 10;
constexpr double RowSpacing = 1.3;
constexpr double TitleGap = 6;

// True when the trimmed unit ends in /h, /hr or /時, in any letter case. For example, "µSv/h" gives
// the rate title.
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

// In fill mode, level 1 reads "≥ value" and higher levels read "value – previous", the band up to
// the level before. Outside fill mode the text is the value alone. The trimmed unit follows after
// a space when it is not empty.
QString legendRowText(int level, double value, double previousValue, bool fill, const QString &unit)
{
    const QString shown = pageNumberText(value);
    QString text;
    if (!fill)
        text = shown;
    else if (level <= 1)
        text = QStringLiteral("≥ %1").arg(shown);
    else
        text = QStringLiteral("%1 – %2").arg(shown, pageNumberText(previousValue));
    const QString trimmedUnit = unit.trimmed();
    return trimmedUnit.isEmpty() ? text : text + QLatin1Char(' ') + trimmedUnit;
}

void PageLegend::restart(Canvas &page, const SurveyRecord &survey)
{
    m_rows.clear();
    SheetPen pen(page);
    pen.setFont(TitlePoints, true);
    pen.text(SheetLayout::of(pen).legend.topLeft(), legendTitle(survey.DoseUnit));
}

void PageLegend::addRow(Canvas &page, const SurveyRecord &survey, const LevelStroke &stroke)
{
    const int level = stroke.level;
    if (level < 1 || level > int(LevelColors.size()))
        return;
    const double value = stroke.value;
    // The previous level's value, read only for levels 2 and up.
    const double previous = level >= 2 ? survey.LevelValues[level - 1].toDouble() : 0.0;
    const bool fill = survey.DisplayStyle.toInt() == 1;
    // A band up to a level that was not drawn (its value 0) paints nothing: no row for it.
    if (fill && level >= 2 && !(previous > value))
        return;
    const QString text = legendRowText(level, value, previous, fill, survey.DoseUnit);
    const QString row = QStringLiteral("%1 %2").arg(level).arg(text);
    // Writing the same level with the same text twice, as when a level is redrawn, adds nothing.
    if (m_rows.contains(row))
        return;
    SheetPen pen(page);
    const QRectF area = SheetLayout::of(pen).legend;
    pen.setFont(TitlePoints, true);
    // The title's line height is measured in the title font before the switch to the row font, so
    // the rows start below the title.
    const double rowsTop = area.top() + pen.lineHeight() + TitleGap;
    pen.setFont(RowPoints);
    const double lineHeight = pen.lineHeight();
    // Row n, counted from 0, sits n × 1.3 line heights down. For example, the third row starts 2.6
    // line heights below rowsTop.
    const double top = rowsTop + double(m_rows.size()) * lineHeight * RowSpacing;
    // Eleven levels fit; a row beyond the sheet (after many redrawn values) is left out whole.
    if (top + lineHeight > area.bottom())
        return;
    m_rows << row;
    // The swatch is 70% of the line height and inset by 15%, so it is centred on the text line.
    pen.box(QRectF(area.left(), top + lineHeight * 0.15, SwatchWidth, lineHeight * 0.7), stroke.colour);
    pen.text(QPointF(area.left() + SwatchWidth + SwatchGap, top), text);
}
