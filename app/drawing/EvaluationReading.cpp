#include "drawing/EvaluationReading.h"

#include "drawing/MaskedCells.h"

#include <cmath>

namespace {

constexpr int unitsPerMesh = 100;

} // namespace

bool insideSurveyedArea(const MeasuredGrid &measured, QPointF point)
{
    const double width = double(unitsPerMesh) * (measured.pointsX - 1);
    const double height = double(unitsPerMesh) * (measured.pointsY - 1);
    // Written so that NaN is outside.
    return point.x() >= 0 && point.x() <= width && point.y() >= 0 && point.y() <= height;
}

std::optional<double> valueAtPoint(const ConstGridView &fine, const MeasuredGrid &measured, QPointF point)
{
    if (measured.pointsX < 2 || measured.pointsY < 2 || !insideSurveyedArea(measured, point))
        return std::nullopt;
    const double x = point.x();
    const double y = point.y();
    const double meshX = x / unitsPerMesh;
    const double meshY = y / unitsPerMesh;
    if (meshX == std::floor(meshX) && meshY == std::floor(meshY))
        return measured.value(int(meshX), int(meshY));

    const int x0 = int(std::floor(x));
    const int y0 = int(std::floor(y));
    const double fx = x - x0;
    const double fy = y - y0;
    // Only the elements with a weight are read, so a point on the grid's last row or column
    // never reaches past it, and a point on an element reads that element exactly.
    auto along = [&](int row) {
        const double left = fine(x0, row);
        return fx == 0 ? left : left + (fine(x0 + 1, row) - left) * fx;
    };
    const double top = along(y0);
    return fy == 0 ? top : top + (along(y0 + 1) - top) * fy;
}

std::vector<std::optional<double>> valuesAtPoints(
    const ConstGridView &fine, const MeasuredGrid &measured, const std::vector<EvaluationPoint> &points)
{
    std::vector<std::optional<double>> values;
    values.reserve(points.size());
    // A point where nothing was measured (a cell with a corner not measured) reads no value.
    const CellMask mask = CellMask::of(measured);
    for (const EvaluationPoint &point : points) {
        const QPointF at(point.x, point.y);
        values.push_back(MaskedCells::covers(mask, at) ? std::nullopt : valueAtPoint(fine, measured, at));
    }
    return values;
}
