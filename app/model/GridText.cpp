/*
 * Splits delimited text into rows of cells and joins rows back, with CSV quoting: a cell opened by
 * a quote runs to the closing quote, may hold separators and line ends, and writes a quote as two.
 * splitWithin is the one parser; split calls it with no limit. It stops at the first row or cell
 * past a limit, records that line and drops all rows. Each row keeps the 1-based line it started
 * on, so messages name the right line even after quoted cells spanning lines.
 */
#include "model/GridText.h"

#include <limits>

namespace {

const QChar Quote = QLatin1Char('"');

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

} // namespace

// A tab anywhere wins. Otherwise the first non-blank line decides, and semicolons are chosen only
// when they outnumber commas there: "1;2,5;3" has two against one and splits on ';'. A tie, or
// text with no non-blank line, gives ','.
QChar GridText::separatorOf(const QString &text)
{
    if (text.contains(QLatin1Char('\t')))
        return QLatin1Char('\t');
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty())
            continue;
        return line.count(QLatin1Char(';')) > line.count(QLatin1Char(',')) ? QLatin1Char(';')
                                                                           : QLatin1Char(',');
    }
    return QLatin1Char(',');
}

std::vector<GridText::Row> GridText::split(const QString &text)
{
    return split(text, separatorOf(text));
}

std::vector<GridText::Row> GridText::split(const QString &text, QChar separator)
{
    const int unlimited = std::numeric_limits<int>::max();
    return splitWithin(text, separator, unlimited, unlimited).rows;
}

GridText::BoundedRows GridText::splitWithin(const QString &text, QChar separator, int maxRows, int maxCells)
{
    BoundedRows result;
    std::vector<Row> &rows = result.rows;
    // Blank lines before the block are no rows of it, nor are those after it; blank lines inside
    // are rows of empty cells (a column copied with an empty cell). Blank lines after a row are
    // therefore only counted until a row follows them; their lines are kept while they still fit.
    std::vector<int> blankLines;
    // blankCount counts every pending blank line, while blankLines keeps only the line numbers
    // that still fit under maxRows.
    qsizetype blankCount = 0;
    Row row { 1, {} };
    QString cell;
    bool quoted = false;
    // Counts line ends read, including those inside quoted cells, so the line a row starts on
    // stays right after a cell spanning lines.
    int line = 1;
    const auto exceed = [&](bool cells) {
        result.excessLine = cells ? line : row.line;
        result.tooManyCells = cells;
    };
    const auto addCell = [&] {
        if (row.cells.size() >= maxCells)
            return exceed(true);
        row.cells << cell;
        cell.clear();
    };
    const auto endRow = [&] {
        addCell();
        if (result.excessLine != 0)
            return;
        // A row is blank only when it has one whitespace cell; ",," gives three empty cells and is
        // a row.
        const bool blank = row.cells.size() == 1 && row.cells.front().trimmed().isEmpty();
        if (blank && !rows.empty()) {
            // Pending blank lines count toward maxRows: with maxRows 26, 25 rows and one blank
            // line, the next non-blank row is refused. Trailing blank lines never fail, since no
            // row follows them.
            if (qsizetype(rows.size()) + blankCount < maxRows)
                blankLines.push_back(row.line);
            ++blankCount;
        } else if (!blank) {
            if (qsizetype(rows.size()) + blankCount >= maxRows)
                return exceed(false);
            for (int blankLine : blankLines)
                rows.push_back({ blankLine, { QString() } });
            blankLines.clear();
            blankCount = 0;
            rows.push_back(row);
        }
        // `line` was already advanced past the line end, so the next row starts on its own line.
        row = { line, {} };
    };
    for (qsizetype k = 0; k < text.size() && result.excessLine == 0; ++k) {
        const QChar c = text[k];
        if (quoted) {
            if (c == Quote && k + 1 < text.size() && text[k + 1] == Quote) {
                cell += Quote;
                ++k;
            } else if (c == Quote) {
                quoted = false;
            } else {
                if (c == QLatin1Char('\n'))
                    ++line;
                cell += c;
            }
        } else if (c == Quote && cell.trimmed().isEmpty()) {
            quoted = true;
            cell.clear();
        } else if (c == separator) {
            addCell();
        } else if (isLineEnd(c)) {
            // CR LF counts as one line end; a lone CR also ends a line.
            if (c == QLatin1Char('\r') && k + 1 < text.size() && text[k + 1] == QLatin1Char('\n'))
                ++k;
            ++line;
            endRow();
        } else {
            cell += c;
        }
    }
    // A last line without a line end still becomes a row; text ending in a line end adds nothing
    // here.
    if (result.excessLine == 0 && (!cell.isEmpty() || !row.cells.isEmpty()))
        endRow();
    // On any excess all rows are dropped, so callers get either every row or none together with
    // excessLine.
    if (result.excessLine != 0)
        rows.clear();
    return result;
}

QString GridText::join(const std::vector<QStringList> &rows, QChar separator, const QString &lineEnd)
{
    QString text;
    for (const QStringList &row : rows) {
        QStringList cells;
        for (const QString &cell : row) {
            // A cell holding the separator, a quote or a line end is quoted, with quotes doubled:
            // a"b becomes "a""b". Every row, the last included, ends with lineEnd.
            const bool needsQuotes = cell.contains(separator) || cell.contains(Quote)
                || cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r'));
            if (needsQuotes) {
                QString doubled = cell;
                doubled.replace(Quote, QStringLiteral("\"\""));
                cells << Quote + doubled + Quote;
            } else {
                cells << cell;
            }
        }
        text += cells.join(separator) + lineEnd;
    }
    return text;
}
