#include "model/MeasuredGrid.h"

#include "model/NumberFormat.h"

#include <cmath>

namespace {

// A count taken from the record must be a whole number in [minimum, maximum].
bool wholeNumberIn(const SurveyValue &value, int minimum, int maximum, int &result)
{
    const double number = value.toDouble();
    if (number != std::floor(number) || number < minimum || number > maximum)
        return false;
    result = static_cast<int>(number);
    return true;
}

FileResult badCounts(const SurveyRecord &record)
{
    return FileResult::failure(QStringLiteral("測定点の数 (%1 × %2) が正しくありません。")
                                   .arg(record.PointCountX.toText(), record.PointCountY.toText()));
}

} // namespace

FileResult MeasuredGrid::fromDoseGrid(const SurveyRecord &record, MeasuredGrid &grid)
{
    int lastX = 0, lastY = 0;
    if (!wholeNumberIn(record.PointCountX, 1, SurveyRecord::MaxPoints - 1, lastX)
        || !wholeNumberIn(record.PointCountY, 1, SurveyRecord::MaxPoints - 1, lastY))
        return badCounts(record);
    grid.pointsX = lastX + 1;
    grid.pointsY = lastY + 1;
    for (int p = 0; p <= lastX; ++p) {
        for (int q = 0; q <= lastY; ++q)
            grid.values[p][q] = NumberFormat::roundDecimal(record.DoseGrid(0, 10 * p, 10 * q), 3);
    }
    return FileResult::success();
}

FileResult MeasuredGrid::fromMeasuredDose(const SurveyRecord &record, MeasuredGrid &grid)
{
    if (!wholeNumberIn(record.PointCountX, 2, SurveyRecord::MaxPoints, grid.pointsX)
        || !wholeNumberIn(record.PointCountY, 2, SurveyRecord::MaxPoints, grid.pointsY))
        return badCounts(record);
    for (int p = 0; p < grid.pointsX; ++p) {
        for (int q = 0; q < grid.pointsY; ++q)
            grid.values[p][q] = record.MeasuredDose[p + 1][q + 1].toDouble();
    }
    return FileResult::success();
}
