#include "model/RefinedGridCsv.h"

#include "model/GridCsv.h"
#include "model/SignificantText.h"

#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int Digits = 4;

// The first and last mesh cell along one axis that refined index k lies in: one inside a cell,
// the two beside a border between cells (the one at the grid's edge).
std::pair<int, int> cellsAround(int k, int cells)
{
    const int cell = k / RefinedGridCsv::Factor;
    if (k % RefinedGridCsv::Factor != 0)
        return { cell, cell };
    return { std::max(cell - 1, 0), std::min(cell, cells - 1) };
}

// Whether every mesh cell that refined point (i, j) belongs to is masked. A point shared with a
// cell that is drawn keeps its value, as the drawing of that cell uses it.
bool masked(const CellMask &mask, int i, int j)
{
    if (!mask.any())
        return false;
    const auto [firstI, lastI] = cellsAround(i, mask.cellsX);
    const auto [firstJ, lastJ] = cellsAround(j, mask.cellsY);
    for (int cellI = firstI; cellI <= lastI; ++cellI)
        for (int cellJ = firstJ; cellJ <= lastJ; ++cellJ)
            if (!mask.isMasked(cellI, cellJ))
                return false;
    return true;
}

QString distanceText(int index, double spacingCm)
{
    return significantText(index * spacingCm / RefinedGridCsv::Factor, Digits);
}

} // namespace

QByteArray RefinedGridCsv::write(
    ConstGridView tenFold, const ValueGrid &measured, double spacingCm, const CellMask &mask)
{
    const int countX = Factor * (measured.columns - 1) + 1;
    const int countY = Factor * (measured.rows - 1) + 1;
    std::vector<QStringList> rows;
    QStringList header { QStringLiteral("Y\\X") };
    for (int i = 0; i < countX; ++i)
        header << distanceText(i, spacingCm);
    rows.push_back(header);
    for (int j = 0; j < countY; ++j) {
        QStringList row { distanceText(j, spacingCm) };
        for (int i = 0; i < countX; ++i) {
            if (masked(mask, i, j)) {
                row << QString();
                continue;
            }
            const bool atPoint = i % Factor == 0 && j % Factor == 0;
            const double point = atPoint ? measured.at(i / Factor, j / Factor) : ValueGrid::Missing;
            row << significantText(point >= 0 ? point : tenFold(i, j), Digits);
        }
        rows.push_back(row);
    }
    return GridCsv::fileOf(rows);
}
