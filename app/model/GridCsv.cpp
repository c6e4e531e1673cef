#include "model/GridCsv.h"

#include "model/GridText.h"
#include "model/PointValue.h"
#include "model/SurveyRecord.h"
#include "model/SurveyTextReader.h"
#include "model/TextFileDecoder.h"
#include "model/TypedNumber.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// A cell of values: a number, empty, or a mark of a point not measured or below the limit.
bool isNumberOrEmpty(const QString &cell)
{
    if (cell.trimmed().isEmpty() || readTypedNumber(cell).has_value())
        return true;
    const PointValueReading::Status status = readPointValue(cell).status;
    return status == PointValueReading::Status::NotMeasured
        || status == PointValueReading::Status::BelowLimit;
}

// Which of the first row and the first column are headers. Each is one when a cell of it other
// than the corner is not a number. A corner that is not a number (a caption such as "Y＼X") belongs
// to the header found; with none found it heads a row and a column of numeric coordinates.
struct Headers {
    bool row = false;
    bool column = false;
};

// Whether the `count` cells that `cellAt` gives read 0, s, 2s, … for the spacing s: the distances
// in cm that a spreadsheet user writes as headings.
template <class CellAt> bool areDistances(std::size_t count, CellAt cellAt, double spacing)
{
    if (count < 2)
        return false;
    for (std::size_t k = 0; k < count; ++k) {
        const std::optional<double> value = readTypedNumber(cellAt(k));
        if (!value || std::abs(*value - double(k) * spacing) > 1e-9 * spacing * double(count))
            return false;
    }
    return true;
}

Headers findHeaders(const std::vector<GridText::Row> &rows, double spacing)
{
    const QStringList &first = rows.front().cells;
    Headers headers;
    headers.row = !std::all_of(first.begin() + 1, first.end(), isNumberOrEmpty);
    for (std::size_t r = 1; r < rows.size(); ++r)
        headers.column = headers.column || !isNumberOrEmpty(rows[r].cells.front());
    if (!isNumberOrEmpty(first.front()) && !headers.row && !headers.column)
        headers = { rows.size() > 1, first.size() > 1 };
    if (headers.row || headers.column || !(spacing > 0))
        return headers;
    // All numbers: a row or a column of the distances 0, s, 2s, … heads the grid.
    const auto rowFrom = [&](std::size_t from) {
        return areDistances(
            std::size_t(first.size()) - std::min(from, std::size_t(first.size())),
            [&](std::size_t k) { return first[qsizetype(from + k)]; }, spacing);
    };
    const auto columnFrom = [&](std::size_t from) {
        return areDistances(
            rows.size() - std::min(from, rows.size()),
            [&](std::size_t k) { return rows[from + k].cells.front(); }, spacing);
    };
    if (rowFrom(1) && columnFrom(1))
        return { true, true };
    const bool distancesRow = rowFrom(0);
    return { distancesRow, !distancesRow && columnFrom(0) };
}

GridCsvReading failure(const QString &error)
{
    GridCsvReading reading;
    reading.error = error;
    return reading;
}

// The place of the first bytes that `decoder` cannot read: "3 行目 2 列目". Separators and line
// ends are ASCII, which no Shift-JIS trail byte or UTF-8 sequence takes, so the bytes can be cut
// at them before decoding.
QString undecodablePlace(const QByteArray &text, TextFileDecoder &decoder)
{
    const QList<QByteArray> lines = text.split('\n');
    const char separator = GridText::separatorOf(QString::fromLatin1(text)).toLatin1();
    for (qsizetype l = 0; l < lines.size(); ++l) {
        if (decoder.decode(lines[l]))
            continue;
        const QList<QByteArray> cells = lines[l].split(separator);
        for (qsizetype c = 0; c < cells.size(); ++c) {
            if (!decoder.decode(cells[c]))
                return QStringLiteral("%1 行目 %2 列目").arg(l + 1).arg(c + 1);
        }
        return QStringLiteral("%1 行目").arg(l + 1);
    }
    return QString();
}

QString excessText(const GridText::BoundedRows &split)
{
    return QStringLiteral("%1 行目：%2が多すぎます (見出しを除き %3 まで)")
        .arg(split.excessLine)
        .arg(split.tooManyCells ? QStringLiteral("列") : QStringLiteral("行"))
        .arg(SurveyRecord::MaxPoints);
}

QString distanceText(double cm)
{
    return GridCsv::valueText(cm) + QStringLiteral("cm");
}

} // namespace

QString GridCsvReading::cellPlace(int x, int y) const
{
    return QStringLiteral("%1 行目 %2 列目").arg(lines[std::size_t(y)]).arg(firstColumn + x);
}

QString GridCsvReading::headings() const
{
    if (headerRowLine > 0 && headerColumn)
        return QStringLiteral("%1 行目と 1 列目を見出しとして読みました").arg(headerRowLine);
    if (headerRowLine > 0)
        return QStringLiteral("%1 行目を見出しとして読みました").arg(headerRowLine);
    return headerColumn ? QStringLiteral("1 列目を見出しとして読みました") : QString();
}

GridCsvReading GridCsv::parse(const QByteArray &content, double spacingCm)
{
    TextFileDecoder decoder(content);
    const QByteArray bytes = content.mid(decoder.markLength());
    const std::optional<QString> text = decoder.decode(bytes);
    if (!text)
        return failure(undecodablePlace(bytes, decoder)
            + QStringLiteral("：文字コード (%1) として読めない文字があります").arg(decoder.encodingName()));
    // A header row and column besides the largest grid; the shape is checked while the text is
    // cut, so a file claiming millions of rows or cells costs no more than the limit.
    const int maxLines = SurveyRecord::MaxPoints + 1;
    const GridText::BoundedRows split
        = GridText::splitWithin(*text, GridText::separatorOf(*text), maxLines, maxLines);
    if (split.excessLine != 0)
        return failure(excessText(split));
    const std::vector<GridText::Row> &rows = split.rows;
    if (rows.empty())
        return failure(QStringLiteral("値がありません"));

    const Headers headers = findHeaders(rows, spacingCm);
    const std::size_t firstRow = headers.row ? 1 : 0;
    const int skippedColumns = headers.column ? 1 : 0;
    GridCsvReading reading;
    reading.headerRowLine = headers.row ? rows.front().line : 0;
    reading.headerColumn = headers.column;
    reading.firstColumn = 1 + skippedColumns;
    int columns = 0;
    for (std::size_t r = firstRow; r < rows.size(); ++r)
        columns = std::max(columns, int(rows[r].cells.size()) - skippedColumns);
    const int rowCount = int(rows.size() - firstRow);
    if (columns <= 0 || rowCount <= 0)
        return failure(QStringLiteral("値がありません"));

    reading.grid = ValueGrid(columns, rowCount);
    reading.points.clear(columns, rowCount);
    for (int y = 0; y < rowCount; ++y) {
        const GridText::Row &row = rows[firstRow + std::size_t(y)];
        reading.lines.push_back(row.line);
        for (int x = 0; x + skippedColumns < row.cells.size(); ++x) {
            const QString &cell = row.cells[x + skippedColumns];
            // An empty cell between separators: a point the survey could not measure.
            const PointValueReading value = cell.trimmed().isEmpty()
                ? PointValueReading { PointValueReading::Status::NotMeasured, 0 }
                : readPointValue(cell);
            if (!value.accepted()) {
                reading.error = reading.cellPlace(x, y) + QStringLiteral("：") + value.refusal().trimmed();
                reading.grid = ValueGrid();
                reading.points = MeasuredGrid();
                return reading;
            }
            reading.points.points[x][y] = value.point();
            if (value.status != PointValueReading::Status::NotMeasured)
                reading.grid.at(x, y) = value.value;
        }
    }
    return reading;
}

GridCsvReading GridCsv::readFile(const QString &path, double spacingCm)
{
    QByteArray content;
    if (const FileResult loaded = SurveyTextReader::load(path, content); !loaded)
        return failure(loaded.error);
    return parse(content, spacingCm);
}

QByteArray GridCsv::write(const ValueGrid &grid, double spacingCm)
{
    MeasuredGrid measured;
    measured.assign(grid);
    return write(measured, spacingCm);
}

QByteArray GridCsv::write(const MeasuredGrid &grid, double spacingCm)
{
    std::vector<QStringList> rows;
    QStringList header { QStringLiteral("Y＼X") };
    for (int x = 0; x < grid.pointsX; ++x)
        header << distanceText(x * spacingCm);
    rows.push_back(header);
    for (int y = 0; y < grid.pointsY; ++y) {
        QStringList row { distanceText(y * spacingCm) };
        for (int x = 0; x < grid.pointsX; ++x)
            row << pointText(grid.points[x][y]);
        rows.push_back(row);
    }
    return fileOf(rows);
}

QByteArray GridCsv::fileOf(const std::vector<QStringList> &rows)
{
    return QByteArray("\xEF\xBB\xBF")
        + GridText::join(rows, QLatin1Char(','), QStringLiteral("\r\n")).toUtf8();
}

QString GridCsv::pointText(const MeasuredPoint &point)
{
    switch (point.state) {
    case PointState::NotEntered:
        return QString();
    case PointState::NotMeasured:
        return QStringLiteral("-");
    case PointState::BelowLimit:
        return QLatin1Char('<') + valueText(point.value);
    case PointState::Measured:
    case PointState::Filled:
        break;
    }
    return valueText(point.value);
}

QString GridCsv::valueText(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}
