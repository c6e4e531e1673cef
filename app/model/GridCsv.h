#pragma once

#include "model/FileResult.h"
#include "model/MeasuredGrid.h"
#include "model/ValueGrid.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// A grid of point values as a CSV file: rows are Y, columns are X. Read as UTF-8 (with or
// without byte order mark) or Shift-JIS, cells separated by commas, semicolons or tabs. A first
// row and a first column that are not all numbers (coordinates with units, labels, or numeric
// coordinates under a corner caption such as "Y＼X") are headers and skipped; so is, when the
// mesh spacing s is known, a first row or column of the distances 0, s, 2s, … Every value is read
// as a typed point value ("-" or "未測定" a point not measured, "<0.1" a reading below the
// detection limit); an empty cell between separators is a point not measured, a cell missing at
// the end of a short row a point without a value; a refused one fails naming its line and column.
// A grid beyond 25 rows or columns (besides the headers) is refused while the file is read.
struct GridCsvReading {
    ValueGrid grid; // the values, −1 where there is none (not entered, not measured)
    MeasuredGrid points; // the same points with their states
    QString error; // empty when read
    // Where the grid's cells stand in the file: the line of each row, the column of X = 0 (1 for
    // the first).
    std::vector<int> lines;
    int firstColumn = 1;
    int headerRowLine = 0; // the line of the header row; 0 without one
    bool headerColumn = false;

    bool ok() const { return error.isEmpty(); }
    // "3 行目 2 列目": the place of point (x, y) in the file.
    QString cellPlace(int x, int y) const;
    // Which row and column were taken as headings, for the user to check: "1 行目と 1 列目を見出し
    // として読みました"; empty without headings.
    QString headings() const;
};

namespace GridCsv {

// `spacingCm`: the mesh spacing that a row or column of distances follows; 0 when not known.
GridCsvReading parse(const QByteArray &content, double spacingCm = 0);
GridCsvReading readFile(const QString &path, double spacingCm = 0);

// The file of `grid`: UTF-8 with byte order mark (spreadsheets in Japan then open it right),
// CR LF, a header row and column of the distances in cm for `spacingCm`, empty cells for points
// without a value.
QByteArray write(const ValueGrid &grid, double spacingCm);
// The same with the points' states: "-" for a point not measured, "<0.1" below the limit.
QByteArray write(const MeasuredGrid &grid, double spacingCm);

// The bytes of a CSV file of `rows` as kelvo writes every CSV file: UTF-8 with byte order mark,
// commas, CR LF.
QByteArray fileOf(const std::vector<QStringList> &rows);

// A value as the file and the clipboard carry it: the shortest text that reads back as the
// same number, without exponent.
QString valueText(double value);
// A point as the file and the clipboard carry it: its value text, "-" when not measured, "<0.1"
// below the limit, empty without a value; readPointValue reads it back.
QString pointText(const MeasuredPoint &point);

} // namespace GridCsv
