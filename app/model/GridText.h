#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <vector>

// Rows of cells as spreadsheets exchange them in text: one row a line (LF or CR LF), the cells
// separated by tabs, commas or semicolons, a cell in double quotes when it holds a separator
// ("1,234") with "" for a quote inside.
namespace GridText {

// One row of cells and the line of the text it began on (1 for the first).
struct Row {
    int line = 0;
    QStringList cells;
};

// The separator of a text: a tab when any line has one, else the semicolon when the first line
// with cells holds more semicolons than commas, else the comma.
QChar separatorOf(const QString &text);

// The rows of `text`, cut at `separator`. Blank lines before and after the rows are left out, a
// blank line between them is a row of one empty cell; rows keep their own length.
std::vector<Row> split(const QString &text, QChar separator);

// The rows of a text that may hold at most `maxRows` rows of at most `maxCells` cells. Splitting
// stops at the first row or cell beyond them, so a hostile text never costs more than the
// limits: `excessLine` is then the line where it stopped (0 when the text fits) and
// `tooManyCells` tells which limit it exceeded.
struct BoundedRows {
    std::vector<Row> rows;
    int excessLine = 0;
    bool tooManyCells = false;
};
BoundedRows splitWithin(const QString &text, QChar separator, int maxRows, int maxCells);
// The same with the separator of the text.
std::vector<Row> split(const QString &text);

// The cells joined by `separator`, rows ended by `lineEnd`; a cell holding the separator, a
// quote or a line break is quoted.
QString join(const std::vector<QStringList> &rows, QChar separator, const QString &lineEnd);

} // namespace GridText
