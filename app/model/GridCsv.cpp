#include "model/GridCsv.h"

#include "model/GridText.h"
#include "model/PointValue.h"
#include "model/SurveyTextReader.h"
#include "model/TextFileDecoder.h"
#include "model/TypedNumber.h"

#include <QLocale>

#include <algorithm>

namespace {

bool isNumberOrEmpty(const QString &cell)
{
    return cell.trimmed().isEmpty() || readTypedNumber(cell).has_value();
}

// Which of the first row and the first column are headers. Each is one when a cell of it other
// than the corner is not a number. A corner that is not a number (a caption such as "Y＼X") belongs
// to the header found; with none found it heads a row and a column of numeric coordinates.
struct Headers {
    bool row = false;
    bool column = false;
};

Headers findHeaders(const std::vector<GridText::Row> &rows)
{
    const QStringList &first = rows.front().cells;
    Headers headers;
    headers.row = !std::all_of(first.begin() + 1, first.end(), isNumberOrEmpty);
    for (std::size_t r = 1; r < rows.size(); ++r)
        headers.column = headers.column || !isNumberOrEmpty(rows[r].cells.front());
    if (!isNumberOrEmpty(first.front()) && !headers.row && !headers.column)
        headers = { rows.size() > 1, first.size() > 1 };
    return headers;
}

GridCsvReading failure(const QString &error)
{
    GridCsvReading reading;
    reading.error = error;
    return reading;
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

GridCsvReading GridCsv::parse(const QByteArray &content)
{
    TextFileDecoder decoder(content);
    const std::optional<QString> text = decoder.decode(content.mid(decoder.markLength()));
    if (!text)
        return failure(
            QStringLiteral("文字コード (%1) として読めない文字があります").arg(decoder.encodingName()));
    const std::vector<GridText::Row> rows = GridText::split(*text);
    if (rows.empty())
        return failure(QStringLiteral("値がありません"));

    const Headers headers = findHeaders(rows);
    const std::size_t firstRow = headers.row ? 1 : 0;
    const int skippedColumns = headers.column ? 1 : 0;
    GridCsvReading reading;
    reading.firstColumn = 1 + skippedColumns;
    int columns = 0;
    for (std::size_t r = firstRow; r < rows.size(); ++r)
        columns = std::max(columns, int(rows[r].cells.size()) - skippedColumns);
    const int rowCount = int(rows.size() - firstRow);
    if (columns <= 0 || rowCount <= 0)
        return failure(QStringLiteral("値がありません"));

    reading.grid = ValueGrid(columns, rowCount);
    for (int y = 0; y < rowCount; ++y) {
        const GridText::Row &row = rows[firstRow + std::size_t(y)];
        reading.lines.push_back(row.line);
        for (int x = 0; x + skippedColumns < row.cells.size(); ++x) {
            const PointValueReading value = readPointValue(row.cells[x + skippedColumns]);
            if (!value.accepted()) {
                reading.error = reading.cellPlace(x, y) + QStringLiteral("：") + value.refusal().trimmed();
                reading.grid = ValueGrid();
                return reading;
            }
            reading.grid.at(x, y) = value.value;
        }
    }
    return reading;
}

GridCsvReading GridCsv::readFile(const QString &path)
{
    QByteArray content;
    if (const FileResult loaded = SurveyTextReader::load(path, content); !loaded)
        return failure(loaded.error);
    return parse(content);
}

QByteArray GridCsv::write(const ValueGrid &grid, double spacingCm)
{
    std::vector<QStringList> rows;
    QStringList header { QStringLiteral("Y＼X") };
    for (int x = 0; x < grid.columns; ++x)
        header << distanceText(x * spacingCm);
    rows.push_back(header);
    for (int y = 0; y < grid.rows; ++y) {
        QStringList row { distanceText(y * spacingCm) };
        for (int x = 0; x < grid.columns; ++x)
            row << (grid.at(x, y) >= 0 ? valueText(grid.at(x, y)) : QString());
        rows.push_back(row);
    }
    return QByteArray("\xEF\xBB\xBF")
        + GridText::join(rows, QLatin1Char(','), QStringLiteral("\r\n")).toUtf8();
}

QString GridCsv::valueText(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}
