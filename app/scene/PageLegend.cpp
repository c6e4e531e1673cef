/*
 * Draws the legend column of the print sheet. `restart` writes the title and clears the row state;
 * it must come first on each page, since every row's place is counted from the title. Level rows
 * are keyed by their level and text in `m_rows`, so a repeated level is skipped. The other rows
 * are only counted in `m_moreRows` and are placed after the level rows, so all level rows must be
 * added before them. A row that would pass the sheet's bottom is not drawn. `areaBelowRows` gives
 * where the next block may begin.
 */
#include "scene/PageLegend.h"

#include "drawing/LevelColors.h"
#include "drawing/MaskedCells.h"
#include "model/SignificantText.h"
#include "model/SurveyComparison.h"
#include "scene/CanvasPicture.h"
#include "scene/LevelStroke.h"
#include "scene/PageAnnotations.h"
#include "scene/PageSheet.h"

#include <algorithm>

namespace {

constexpr double TitlePoints = 11;
constexpr double RowPoints = 9;
// Page pixels: the colour box of a row and the space between rows.
constexpr double SwatchWidth = 28;
constexpr double SwatchGap = 10;
constexpr double RowSpacing = 1.3;
constexpr double TitleGap = 6;
const QString NotMeasuredCaption = QStringLiteral("未測定");
constexpr double HatchStep = 6; // page pixels between the lines of the swatch's hatching

// Compares the unit's end, trimmed and case-insensitive, with the per-hour suffixes. For example,
// "mSv/h" is per hour and "mSv" is not.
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

// Writes "<" and the lowest value as `significantText` gives it, then the unit if the unit is not
// blank after trimming.
QString belowLowestText(double lowest, const QString &unit)
{
    const QString text = QStringLiteral("< %1").arg(significantText(lowest));
    const QString trimmedUnit = unit.trimmed();
    return trimmedUnit.isEmpty() ? text : text + QLatin1Char(' ') + trimmedUnit;
}

// Without fill, the text is just the level's value. With fill, the band is closed by the next
// level drawn above it, or open upward ("≥") when `nextDrawnAbove` is 0 or less.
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

// A ratio band with value 0 or less is the band below the lowest level. It reads "<" and the next
// level, or "全域" when no level lies above it.
QString ratioLegendRowText(double value, double nextDrawnAbove, bool fill)
{
    using SurveyComparison::ratioText;
    if (!fill)
        return ratioText(value);
    if (value <= 0)
        return nextDrawnAbove > 0 ? QStringLiteral("< %1").arg(ratioText(nextDrawnAbove))
                                  : QStringLiteral("全域");
    if (nextDrawnAbove <= 0)
        return QStringLiteral("≥ %1").arg(ratioText(value));
    return QStringLiteral("%1 – %2").arg(ratioText(value), ratioText(nextDrawnAbove));
}

void PageLegend::restart(CanvasPicture &page, const QString &doseUnit, bool ratio)
{
    m_rows.clear();
    m_moreRows = 0;
    m_ratio = ratio;
    SheetPen pen(page);
    pen.setFont(TitlePoints, true);
    pen.text(SheetLayout::of(pen).legend.topLeft(),
        ratio ? QStringLiteral("比 (本測定 / 比較測定)") : legendTitle(doseUnit));
}

// Returns false and draws nothing when the row would pass the legend's bottom. Otherwise the
// swatch sits 15% of a line down and is 70% of a line tall, with the text to its right.
template <class Swatch>
bool PageLegend::writeRow(CanvasPicture &page, qsizetype index, const QString &text, Swatch swatch)
{
    SheetPen pen(page);
    const QRectF area = SheetLayout::of(pen).legend;
    // `rowTop` leaves the pen at the row font, so the line height read next is the row's own.
    const double top = rowTop(pen, index);
    const double lineHeight = pen.lineHeight();
    // Eleven levels and their boundary lines fit; a row beyond the sheet is left out whole.
    if (top + lineHeight > area.bottom())
        return false;
    swatch(pen, QRectF(area.left(), top + lineHeight * 0.15, SwatchWidth, lineHeight * 0.7));
    pen.text(QPointF(area.left() + SwatchWidth + SwatchGap, top), text);
    return true;
}

// A level outside 1 to `LevelColors.size()` is ignored. Only a row that was actually written is
// recorded, so later rows are not pushed down by one that did not fit.
void PageLegend::addRow(CanvasPicture &page, const LevelStroke &stroke, bool fill, const QString &doseUnit)
{
    const int level = stroke.level;
    if (level < 1 || level > int(LevelColors.size()))
        return;
    const QString text = m_ratio ? ratioLegendRowText(stroke.value, stroke.nextDrawnAbove, fill)
                                 : legendRowText(stroke.value, stroke.nextDrawnAbove, fill, doseUnit);
    const QString row = QStringLiteral("%1 %2").arg(level).arg(text);
    if (m_rows.contains(row))
        return;
    if (writeRow(page, m_rows.size(), text, [&stroke](SheetPen &pen, const QRectF &swatch) {
            pen.box(swatch, stroke.colour);
            // A white band (a ratio map's "about the same") shows as a framed box.
            if (stroke.colour == QColor(Qt::white))
                for (const QLineF &edge : { QLineF(swatch.topLeft(), swatch.topRight()),
                         QLineF(swatch.topRight(), swatch.bottomRight()),
                         QLineF(swatch.bottomRight(), swatch.bottomLeft()),
                         QLineF(swatch.bottomLeft(), swatch.topLeft()) })
                    pen.line(edge.p1(), edge.p2(), Qt::black);
        }))
        m_rows << row;
}

// Nothing is drawn when `lowest` is 0 or less, which is what the page passes outside fill mode.
// The layer and annotation group are set back to `Layer::Image` and `None` afterwards, so later
// drawing does not land in this group.
void PageLegend::addBelowRow(CanvasPicture &page, const QString &unit, double lowest)
{
    if (lowest <= 0)
        return;
    page.setLayer(CanvasPicture::Layer::Annotations);
    page.setAnnotationGroup(PageAnnotationGroup::LegendBelow);
    const bool written = writeRow(page, m_rows.size() + m_moreRows, belowLowestText(lowest, unit),
        [](SheetPen &pen, const QRectF &swatch) {
            pen.box(swatch, Qt::white);
            for (const QLineF &edge : { QLineF(swatch.topLeft(), swatch.topRight()),
                     QLineF(swatch.topRight(), swatch.bottomRight()),
                     QLineF(swatch.bottomRight(), swatch.bottomLeft()),
                     QLineF(swatch.bottomLeft(), swatch.topLeft()) })
                pen.line(edge.p1(), edge.p2(), Qt::black);
        });
    page.setAnnotationGroup(PageAnnotationGroup::None);
    page.setLayer(CanvasPicture::Layer::Image);
    m_moreRows += written ? 1 : 0;
}

void PageLegend::addNotMeasuredRow(CanvasPicture &page)
{
    const bool written = writeRow(
        page, m_rows.size() + m_moreRows, NotMeasuredCaption, [](SheetPen &pen, const QRectF &swatch) {
            pen.box(swatch, MaskedCells::Fill);
            // Hatching at 45° as on the map, cut at the swatch's edges.
            const double h = swatch.height();
            // Each stroke rises at 45° from (x, bottom) to (x + h, top) and is cut to the swatch
            // by `from` and `to`. Starting at left + step − h makes the first stroke enter from
            // the left edge. For example, with h = 10 and step 6, x runs −4, 2, 8 and so on, and
            // the first stroke is drawn from 0 to 6.
            for (double x = swatch.left() + HatchStep - h; x < swatch.right(); x += HatchStep) {
                const double from = std::max(x, swatch.left()), to = std::min(x + h, swatch.right());
                pen.line(QPointF(from, swatch.bottom() - (from - x)), QPointF(to, swatch.bottom() - (to - x)),
                    MaskedCells::Hatch);
            }
        });
    m_moreRows += written ? 1 : 0;
}

void PageLegend::addBoundaryRow(CanvasPicture &page, const QString &caption, const QColor &ink)
{
    const bool written
        = writeRow(page, m_rows.size() + m_moreRows, caption, [&ink](SheetPen &pen, const QRectF &swatch) {
              // Two dashes and a gap, as the line is drawn on the map.
              const double y = swatch.center().y();
              // Each dash takes 40% of the swatch's width and leaves a 20% gap between them. A
              // 28-wide swatch gives two 11.2 dashes and a 5.6 gap.
              const double dash = swatch.width() * 0.4;
              pen.line(QPointF(swatch.left(), y), QPointF(swatch.left() + dash, y), ink, 3);
              pen.line(QPointF(swatch.right() - dash, y), QPointF(swatch.right(), y), ink, 3);
          });
    m_moreRows += written ? 1 : 0;
}

// The title font is set only to measure the title's height. The row pitch is 1.3 row line heights.
// The pen is left at the row font, which `writeRow` relies on.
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
    // Below every row; as far down as the row below the lowest level would reach when there is
    // none, so that the block under the legend does not move as levels change mode.
    const double top = rowTop(pen, m_rows.size() + std::max(m_moreRows, 1)) + TitleGap;
    return QRectF(QPointF(area.left(), top), area.bottomRight());
}
