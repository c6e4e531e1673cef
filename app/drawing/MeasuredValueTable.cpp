/*
 * Lays out the measured-value table. gridAt measures every value, heading and distance at a type
 * share to get one width for all value columns, the widths of the two heading columns, the row
 * heights, and how many columns and rows fit in the area. layoutMeasuredValueTable shrinks the
 * share until the whole table fits or the smallest share is reached. It then tiles the index
 * ranges into pages with pageOf. Every page repeats the title, the unit cell and the headings of
 * its own columns and rows.
 */
#include "drawing/MeasuredValueTable.h"

#include "model/SignificantText.h"

#include <QStringList>

#include <algorithm>

namespace {

// Room inside a cell around its text, as a share of the text height.
constexpr double PaddingShare = 0.3;
// Each smaller type size tried is this share of the one before.
constexpr double ShrinkStep = 0.9;
// Also sets the least width of the distance column.
const QString DistanceUnit = QStringLiteral("cm");

QString columnHeading(int i)
{
    // Indices are zero-based, headings one-based: i = 0 gives "X1".
    return QStringLiteral("X%1").arg(i + 1);
}
QString rowHeading(int j)
{
    return QStringLiteral("Y%1").arg(j + 1);
}
QString distanceText(const MeasuredValueTableRequest &request, int index)
{
    // Index 0 is at 0 cm; with 50 cm spacing, index 3 gives 150.
    return significantText(index * request.spacingCm);
}

// Cell sizes of the table at a type `share`.
struct Grid {
    double cellWidth = 0; // every value column
    // Width of the Y-heading column; distanceWidth is the column beside it.
    double headingWidth = 0; // the row headings' columns (index, distance)
    double distanceWidth = 0;
    double rowHeight = 0;
    double valueRowHeight = 0; // a row of values, as many lines high as the longest value
    double titleHeight = 0;
    // Both counts are at least 1, so the paging loops always advance.
    int columnsPerPage = 0;
    int rowsPerPage = 0;
};

Grid gridAt(const MeasuredValueTableRequest &request, double share)
{
    // Sizes are measured once at full size and scaled linearly by the share.
    const auto size = [&](const QString &text) { return request.measure(text) * share; };
    Grid grid;
    // The title's height serves as the line height of every row.
    const double height = size(request.title).height();
    const double padding = height * PaddingShare;
    int lines = 1;
    for (const QString &value : request.values) {
        const QStringList valueLines = value.split(QLatin1Char('\n'));
        // The most lines in any value sets the height of every value row.
        lines = std::max(lines, int(valueLines.size()));
        for (const QString &line : valueLines)
            grid.cellWidth = std::max(grid.cellWidth, size(line).width());
    }
    // A value column must also fit its X heading and its distance.
    for (int i = 0; i < request.pointsX; ++i)
        grid.cellWidth = std::max(
            { grid.cellWidth, size(columnHeading(i)).width(), size(distanceText(request, i)).width() });
    grid.distanceWidth = size(DistanceUnit).width();
    for (int j = 0; j < request.pointsY; ++j) {
        grid.headingWidth = std::max(grid.headingWidth, size(rowHeading(j)).width());
        grid.distanceWidth = std::max(grid.distanceWidth, size(distanceText(request, j)).width());
    }
    grid.cellWidth += 2 * padding;
    grid.headingWidth += 2 * padding;
    grid.distanceWidth += 2 * padding;
    grid.rowHeight = height + 2 * padding;
    grid.valueRowHeight = lines * height + 2 * padding;
    // The title cell itself is one row high, so this leaves a row's gap before the headings.
    grid.titleHeight = 2 * grid.rowHeight;
    const double widthForValues = request.area.width() - grid.headingWidth - grid.distanceWidth;
    // Less the title and the two heading rows.
    const double heightForValues = request.area.height() - grid.titleHeight - 2 * grid.rowHeight;
    // Example: 500 units free and cells 120 wide give 4 columns per page.
    grid.columnsPerPage = std::max(1, int(widthForValues / grid.cellWidth));
    grid.rowsPerPage = std::max(1, int(heightForValues / grid.valueRowHeight));
    return grid;
}

MeasuredValueTablePage pageOf(
    const MeasuredValueTableRequest &request, const Grid &grid, int firstColumn, int firstRow)
{
    MeasuredValueTablePage page;
    const QRectF &area = request.area;
    page.cells.push_back(
        { request.title, QRectF(area.left(), area.top(), area.width(), grid.rowHeight), true });
    // The last band of columns or rows may be narrower than a full page.
    const int lastColumn = std::min(request.pointsX, firstColumn + grid.columnsPerPage);
    const int lastRow = std::min(request.pointsY, firstRow + grid.rowsPerPage);
    const double valuesLeft = area.left() + grid.headingWidth + grid.distanceWidth;
    const double headingsTop = area.top() + grid.titleHeight;
    const double valuesTop = headingsTop + 2 * grid.rowHeight;
    // The distances' unit where their row and column meet.
    page.cells.push_back({ DistanceUnit,
        QRectF(area.left() + grid.headingWidth, headingsTop + grid.rowHeight, grid.distanceWidth,
            grid.rowHeight),
        true });
    for (int i = firstColumn; i < lastColumn; ++i) {
        const double left = valuesLeft + (i - firstColumn) * grid.cellWidth;
        page.cells.push_back(
            { columnHeading(i), QRectF(left, headingsTop, grid.cellWidth, grid.rowHeight), true });
        page.cells.push_back({ distanceText(request, i),
            QRectF(left, headingsTop + grid.rowHeight, grid.cellWidth, grid.rowHeight), true });
    }
    for (int j = firstRow; j < lastRow; ++j) {
        const double top = valuesTop + (j - firstRow) * grid.valueRowHeight;
        const double height = grid.valueRowHeight;
        page.cells.push_back({ rowHeading(j), QRectF(area.left(), top, grid.headingWidth, height), true });
        page.cells.push_back({ distanceText(request, j),
            QRectF(area.left() + grid.headingWidth, top, grid.distanceWidth, height), true });
        for (int i = firstColumn; i < lastColumn; ++i)
            page.cells.push_back({ request.values[std::size_t(i * request.pointsY + j)],
                QRectF(valuesLeft + (i - firstColumn) * grid.cellWidth, top, grid.cellWidth, height),
                false });
    }
    return page;
}

} // namespace

MeasuredValueTableLayout layoutMeasuredValueTable(const MeasuredValueTableRequest &request)
{
    MeasuredValueTableLayout table;
    // On bad input the layout has no pages and share 1.
    if (request.pointsX <= 0 || request.pointsY <= 0 || !request.measure
        || request.values.size() != std::size_t(request.pointsX * request.pointsY))
        return table;
    double share = 1;
    Grid grid = gridAt(request, share);
    while ((grid.columnsPerPage < request.pointsX || grid.rowsPerPage < request.pointsY)
        && share > request.smallestShare + 1e-9) {
        // Clamped, so the last try is exactly the smallest share: with 0.5, the tries go 1, 0.9,
        // 0.81, …, 0.531441, then 0.5.
        share = std::max(share * ShrinkStep, request.smallestShare);
        grid = gridAt(request, share);
    }
    table.share = share;
    // Rows outer: pages go band by band of rows, and left to right within each band.
    for (int firstRow = 0; firstRow < request.pointsY; firstRow += grid.rowsPerPage)
        for (int firstColumn = 0; firstColumn < request.pointsX; firstColumn += grid.columnsPerPage)
            table.pages.push_back(pageOf(request, grid, firstColumn, firstRow));
    return table;
}
