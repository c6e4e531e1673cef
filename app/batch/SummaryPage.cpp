/*
 * Paints one page of the booklet's summary table into `area`: a title with the survey count, the
 * failures and the page number, a heading row, then the rows that belong to page `index`. Every
 * size follows from the area's height, and every column from a fixed share of its width. A row
 * with a problem fills only the columns before ProblemColumn and states its problem in red across
 * the rest. paint() restores the painter's state when it is done.
 */
#include "batch/SummaryPage.h"

#include "scene/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {

// Columns as shares of the width; a survey that could not be drawn says why across the last
// three.
struct Column {
    const char *caption;
    double share;
};
// The shares add up to 1.00, so the last edge falls on the area's right side.
constexpr Column Columns[] = {
    { "No.", 0.05 }, { "検査室名", 0.17 }, { "測定日", 0.11 }, { "ファイル", 0.17 }, { "最大値", 0.13 },
    { "線量評価", 0.21 }, { "", 0.16 }, // the place: its caption is the caller's

};
constexpr int ColumnCount = int(std::size(Columns));
// Columns 0 to 3 (number, room, date, file) stay for a failed row; its message spans columns 4 to
// 6.
constexpr int ProblemColumn = 4;
// Title and heading above the rows, in row heights.
constexpr double TitleRows = 2.5;
constexpr double HeadingRows = 1.2;
const QColor ProblemColor(190, 0, 0);
const QColor RuleColor(120, 120, 120);

// The cells follow the order of Columns; the number and the file name are never replaced by the
// dash that stands in for empty text.
QStringList cellsOf(int number, const SummaryPage::Row &row)
{
    const SurveyFacts &facts = row.facts;
    const QString none = QStringLiteral("－");
    const auto orNone = [&none](const QString &text) { return text.isEmpty() ? none : text; };
    return { QString::number(number), orNone(facts.room), orNone(facts.date), facts.file,
        orNone(facts.maximum), orNone(facts.verdicts), orNone(row.place) };
}

} // namespace

int SummaryPage::pageCount(int rows)
{
    // The division rounds up, so an exact multiple of RowsPerPage adds no blank page, and zero
    // rows still give one page.
    return std::max(1, (rows + RowsPerPage - 1) / RowsPerPage);
}

void SummaryPage::paint(QPainter &painter, const QRectF &area, const std::vector<Row> &rows, int index,
    const QString &placeCaption)
{
    // The height is split into row units for the title, the heading, RowsPerPage rows and one
    // spare unit, which is left empty below the last row.
    const double rowHeight = area.height() / (TitleRows + HeadingRows + RowsPerPage + 1);
    QFont font = makeFont(QStringLiteral("メイリオ"), 0);
    // Unshaped, the CJK font's digits beside Latin text keep glyphs a PDF maps back to
    // characters, as on the map's page.
    font.setStyleStrategy(QFont::PreferNoShaping);
    // The pixel size is held at 1 or more, so a very small area still gets a valid font.
    font.setPixelSize(std::max(1, qRound(rowHeight * 0.42)));
    QFont titleFont = font;
    titleFont.setPixelSize(std::max(1, qRound(rowHeight * 0.8)));
    titleFont.setBold(true);

    painter.save();
    painter.setPen(Qt::black);
    const int pages = pageCount(int(rows.size()));
    int failed = 0;
    for (const Row &row : rows)
        failed += row.problem.isEmpty() ? 0 : 1;
    QString title = QStringLiteral("散乱線分布図 一覧 (%1 件").arg(rows.size());
    if (failed > 0)
        title += QStringLiteral("、描けなかったもの %1 件").arg(failed);
    title += QLatin1Char(')');
    // The page number is shown 1-based and only when there is more than one page.
    if (pages > 1)
        title += QStringLiteral("  %1/%2").arg(index + 1).arg(pages);
    painter.setFont(titleFont);
    // The title uses 80 % of its band, leaving a gap above the heading.
    painter.drawText(QRectF(area.left(), area.top(), area.width(), rowHeight * TitleRows * 0.8),
        Qt::AlignLeft | Qt::AlignVCenter, title);

    // Column edges across the area.
    double edges[ColumnCount + 1];
    edges[0] = area.left();
    for (int c = 0; c < ColumnCount; ++c)
        edges[c + 1] = edges[c] + Columns[c].share * area.width();
    const double padding = rowHeight * 0.15;
    // A cell can span from column `first` through column `last`, inset by the padding on both
    // sides.
    const auto cell = [&](int first, int last, double top, double height) {
        return QRectF(edges[first] + padding, top, edges[last + 1] - edges[first] - 2 * padding, height);
    };
    painter.setFont(font);
    // The metrics are taken for the painter's device, so the text is shortened to the width it
    // really takes there.
    const QFontMetricsF metrics(font, painter.device());
    const auto drawCell = [&](const QRectF &box, const QString &text) {
        // Text too wide for its cell ends in an ellipsis instead of running into the next column.
        painter.drawText(
            box, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(text, Qt::ElideRight, box.width()));
    };

    double top = area.top() + rowHeight * TitleRows;
    for (int c = 0; c < ColumnCount; ++c)
        drawCell(cell(c, c, top, rowHeight * HeadingRows),
            c == ColumnCount - 1 ? placeCaption : QString::fromUtf8(Columns[c].caption));
    top += rowHeight * HeadingRows;
    // The heading rule is three times as thick as the rules between rows.
    painter.setPen(QPen(RuleColor, std::max(1.0, rowHeight * 0.03)));
    painter.drawLine(QPointF(area.left(), top), QPointF(area.right(), top));

    // An `index` past the last page draws the title and heading with no rows.
    const int first = index * RowsPerPage;
    const int last = std::min(int(rows.size()), first + RowsPerPage);
    for (int r = first; r < last; ++r) {
        const Row &row = rows[std::size_t(r)];
        // Rows are numbered across all pages, so the second page continues from RowsPerPage + 1.
        const QStringList cells = cellsOf(r + 1, row);
        painter.setPen(Qt::black);
        const int columns = row.problem.isEmpty() ? ColumnCount : ProblemColumn;
        for (int c = 0; c < columns; ++c)
            drawCell(cell(c, c, top, rowHeight), cells[c]);
        if (!row.problem.isEmpty()) {
            painter.setPen(ProblemColor);
            drawCell(cell(ProblemColumn, ColumnCount - 1, top, rowHeight),
                QStringLiteral("描けません: %1").arg(row.problem));
        }
        top += rowHeight;
        painter.setPen(QPen(RuleColor, std::max(1.0, rowHeight * 0.01)));
        painter.drawLine(QPointF(area.left(), top), QPointF(area.right(), top));
    }
    painter.restore();
}
