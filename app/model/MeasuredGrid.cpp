/*
 * Keeps the survey's measured grid in step with the record. Counts are checked against
 * 2..MaxPoints, and values move in and out as a ValueGrid. States are carried over from a typed
 * grid, or from the record's own Measured grid. Clearing resets the whole array, while reading,
 * assigning and copying states touch only the points within the counts.
 */
#include "model/MeasuredGrid.h"

#include "model/SurveyRecord.h"

#include <cmath>

namespace {

// A count taken from the record must be a whole number in [minimum, maximum].
bool wholeNumberIn(const SurveyValue &value, int minimum, int maximum, int &result)
{
    const double number = value.toDouble();
    // A fractional or out-of-range number fails, e.g. 12.5 or 26. NaN fails too, since it is
    // unequal to its floor. On failure `result` is left as it was.
    if (number != std::floor(number) || number < minimum || number > maximum)
        return false;
    result = static_cast<int>(number);
    return true;
}

} // namespace

FileResult MeasuredGrid::checkCounts() const
{
    if (pointsX < 2 || pointsY < 2 || pointsX > MaxPoints || pointsY > MaxPoints)
        return FileResult::failure(
            QStringLiteral("測定点の数 (%1 × %2) が正しくありません。").arg(pointsX).arg(pointsY));
    return FileResult::success();
}

bool MeasuredGrid::anyValue() const
{
    for (int p = 0; p < pointsX; ++p)
        for (int q = 0; q < pointsY; ++q)
            if (points[p][q].hasValue())
                return true;
    return false;
}

void MeasuredGrid::clear(int x, int y)
{
    pointsX = x;
    pointsY = y;
    // Every point of the array is reset, those beyond the new counts included.
    for (auto &column : points)
        for (MeasuredPoint &point : column)
            point = MeasuredPoint();
}

void MeasuredGrid::assign(const ValueGrid &values)
{
    // Clearing first leaves no older value outside the new counts. A negative value becomes not
    // entered through MeasuredPoint's constructor.
    clear(values.columns, values.rows);
    for (int p = 0; p < values.columns; ++p)
        for (int q = 0; q < values.rows; ++q)
            points[p][q] = MeasuredPoint(values.at(p, q));
}

ValueGrid MeasuredGrid::values() const
{
    ValueGrid grid(pointsX, pointsY);
    for (int p = 0; p < pointsX; ++p)
        for (int q = 0; q < pointsY; ++q)
            grid.at(p, q) = points[p][q].value;
    return grid;
}

void MeasuredGrid::takeStates(const MeasuredGrid &typed)
{
    for (int p = 0; p < pointsX && p < typed.pointsX; ++p)
        for (int q = 0; q < pointsY && q < typed.pointsY; ++q) {
            MeasuredPoint &point = points[p][q];
            const PointState state = typed.points[p][q].state;
            // A point without a value here stays not entered, and a typed NotEntered never changes
            // a value read back. Example: a typed NotMeasured on a point read back as 0.3 sets
            // that state and the value 0.
            if (!point.hasValue() || state == PointState::NotEntered)
                continue;
            point.state = state;
            if (state == PointState::NotMeasured)
                point.value = 0;
        }
}

FileResult MeasuredGrid::fromMeasuredDose(const SurveyRecord &record, MeasuredGrid &grid)
{
    if (!wholeNumberIn(record.PointCountX, 2, MaxPoints, grid.pointsX)
        || !wholeNumberIn(record.PointCountY, 2, MaxPoints, grid.pointsY))
        return FileResult::failure(QStringLiteral("測定点の数 (%1 × %2) が正しくありません。")
                                       .arg(record.PointCountX.toText(), record.PointCountY.toText()));
    const MeasuredGrid &kept = record.Measured;
    // States are taken only when the kept grid has exactly the new counts; otherwise its [p][q]
    // could be another position. Without them, every point with a value is measured.
    const bool keptStates = kept.pointsX == grid.pointsX && kept.pointsY == grid.pointsY;
    for (int p = 0; p < grid.pointsX; ++p) {
        for (int q = 0; q < grid.pointsY; ++q) {
            const PointState state = keptStates ? kept.points[p][q].state : PointState::Measured;
            // The record's dose array counts from 1, hence p + 1 and q + 1. A negative dose leaves
            // the point not entered, whatever the kept state.
            MeasuredPoint point(record.MeasuredDose[p + 1][q + 1].toDouble());
            if (point.hasValue() && state != PointState::NotEntered)
                point.state = state;
            grid.points[p][q] = point;
        }
    }
    return FileResult::success();
}
