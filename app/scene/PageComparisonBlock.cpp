/*
 * Draws the title block of a comparison's page. `rowsOf` builds the rows: a heading row, then one
 * row per compared field, then full-width rows for the day made, the program and the difference
 * note. `drawComparisonBlock` writes the bold title and picks the largest row font at which every
 * row fits. It sizes a caption column to the widest caption, splits the remaining width into two
 * equal text columns, and writes each row cut to one line. It leaves the pen in black ink at the
 * row font.
 */
#include "scene/PageComparisonBlock.h"

#include "scene/PageSheet.h"
#include "scene/PageTitleBlock.h"

#include <QColor>

#include <algorithm>

namespace {

const QString Title = QStringLiteral("散乱線分布の比較");
const QString DifferenceMark = QStringLiteral("＊");
const QColor Ink(Qt::black);
const QColor DifferenceInk(0xc0, 0, 0);
constexpr double TitlePoints = 14;
constexpr double TitleGap = 6;
constexpr double CaptionGap = 10;
constexpr double ColumnGap = 12;
// The rows' font: the largest of these steps at which they fit.
constexpr double RowPoints = 9;
constexpr double SmallestRowPoints = 5;
constexpr double RowPointStep = 0.5;

struct Row {
    QString caption, text, otherText;
    bool heading = false;
    bool differs = false;
    bool wide = false; // a fact of the page, not of either survey: its text over both columns
};

// The heading row has an empty caption. The note explaining the mark is added only when at least
// one field differs, so it is always the last row.
std::vector<Row> rowsOf(const SurveyComparison::Comparison &comparison, const PageFacts &facts)
{
    std::vector<Row> rows;
    rows.push_back({ QString(), QStringLiteral("本測定"), QStringLiteral("比較測定"), true, false });
    bool anyDiffers = false;
    for (const SurveyComparison::ComparedField &field : comparison.fields) {
        anyDiffers = anyDiffers || field.differs;
        rows.push_back({ field.differs ? DifferenceMark + field.caption : field.caption, field.text,
            field.otherText, false, field.differs });
    }
    if (facts.madeOn.isValid())
        rows.push_back(
            { QStringLiteral("作成日"), facts.madeOn.toString(Qt::ISODate), QString(), false, false, true });
    if (!facts.program.isEmpty())
        rows.push_back({ QStringLiteral("作成"), facts.program, QString(), false, false, true });
    if (anyDiffers)
        rows.push_back(
            { DifferenceMark, QStringLiteral("本測定と比較測定で違う条件"), QString(), false, false, true });
    return rows;
}

} // namespace

void drawComparisonBlock(
    SheetPen &pen, const SurveyComparison::Comparison &comparison, const PageFacts &facts, const QRectF &area)
{
    pen.setInk(Ink);
    pen.setFont(TitlePoints, true);
    pen.text(area.topLeft(), Title);
    const double rowsTop = area.top() + pen.lineHeight() + TitleGap;
    const std::vector<Row> rows = rowsOf(comparison, facts);

    double points = RowPoints;
    // Tries 9, 8.5 and so on down to 5.5, and stops at the first size where all rows fit. If none
    // fits, the loop ends with points at 5, which is used without a check, and the rows that still
    // overflow are dropped below.
    for (; points > SmallestRowPoints; points -= RowPointStep) {
        pen.setFont(points);
        if (rowsTop + pen.lineHeight() * double(rows.size()) <= area.bottom())
            break;
    }
    pen.setFont(points);
    double captionWidth = 0;
    for (const Row &row : rows)
        captionWidth = std::max(captionWidth, pen.textWidth(row.caption));
    const double textLeft = area.left() + captionWidth + CaptionGap;
    // The caption column and both gaps come off first. For example, an area 400 wide with 60-wide
    // captions gives (400 − 70 − 12) / 2 = 159 per column. The value is clamped to 1 so a very
    // narrow area never wraps to a zero or negative width.
    const double textWidth = std::max(1.0, (area.right() - textLeft - ColumnGap) / 2);
    const double otherLeft = textLeft + textWidth + ColumnGap;
    const double lineHeight = pen.lineHeight();
    double top = rowsTop;
    for (const Row &row : rows) {
        // A row that would pass the area's bottom ends the drawing, so only whole rows are shown.
        if (top + lineHeight > area.bottom())
            break;
        pen.setFont(points, row.heading);
        pen.setInk(row.differs ? DifferenceInk : Ink);
        pen.text(QPointF(area.left(), top), row.caption);
        // A wide row's text runs from the text column to the area's right edge and has no second
        // column.
        const QStringList text = pen.wrapped(row.text, row.wide ? area.right() - textLeft : textWidth, 1);
        pen.text(QPointF(textLeft, top), text.value(0));
        if (!row.wide)
            pen.text(QPointF(otherLeft, top), pen.wrapped(row.otherText, textWidth, 1).value(0));
        top += lineHeight;
    }
    pen.setInk(Ink);
    pen.setFont(points);
}
