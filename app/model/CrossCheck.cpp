/*
 * Cross-checks a survey's measured values point by point. Each positive value is predicted from
 * the other positive values of its row and of its column, working in logarithms through
 * engine::predictLeftOut. The result is compared as the ratio of predicted to measured. The
 * collected points then yield the uncertain ones, the median and worst deviation, and a CSV table.
 * measuredValues builds the input grid from the survey with calibration applied.
 */
#include "model/CrossCheck.h"

#include "model/CalibratedMeasures.h"
#include "model/GridCsv.h"
#include "model/SignificantText.h"
#include "model/SurveyRecord.h"

#include "LeaveOneOut.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// The number of significant digits for each number in the CSV table.
constexpr int TableDigits = 4;

// The logarithm predicted for point `index` of a line from its other usable points: `at(k)`
// gives point k's value, negative or 0 for none.
template <class At>
std::optional<double> predictAlong(int count, int index, At at, engine::InterpolationMethod method)
{
    std::vector<double> positions, logs;
    for (int k = 0; k < count; ++k) {
        // The point itself and any value not above 0 are left out, since a logarithm needs a
        // positive value; a NaN fails the test too.
        if (k == index || !(at(k) > 0))
            continue;
        // Positions are the point indices, so a line's points are taken as evenly spaced.
        positions.push_back(k);
        logs.push_back(std::log(at(k)));
    }
    return engine::predictLeftOut(positions, logs, index, method);
}

} // namespace

CrossCheck CrossCheck::of(const ValueGrid &measured, engine::InterpolationMethod method)
{
    CrossCheck check;
    for (int x = 0; x < measured.columns; ++x) {
        for (int y = 0; y < measured.rows; ++y) {
            const double value = measured.at(x, y);
            if (!(value > 0))
                continue;
            const std::optional<double> alongRow = predictAlong(
                measured.columns, x, [&](int k) { return measured.at(k, y); }, method);
            const std::optional<double> alongColumn = predictAlong(
                measured.rows, y, [&](int k) { return measured.at(x, k); }, method);
            // A point that neither its row nor its column can predict is dropped from the check.
            if (!alongRow && !alongColumn)
                continue;
            // The geometric mean of the two predictions is the mean of their logarithms.
            const double logarithm = alongRow && alongColumn ? (*alongRow + *alongColumn) / 2
                                                             : alongRow.value_or(alongColumn.value_or(0));
            const double predicted = std::exp(logarithm);
            // Measured 2 and predicted 2.5 give a ratio of 1.25.
            check.points.push_back({ x, y, value, predicted, predicted / value });
        }
    }
    return check;
}

ValueGrid CrossCheck::measuredValues(const SurveyRecord &survey)
{
    const MeasuredGrid &grid = survey.Measured;
    // Counts are clamped to 0..MaxPoints so a bad count cannot index past the grid.
    const int columns = std::clamp(survey.PointCountX.toInt(), 0, SurveyRecord::MaxPoints);
    const int rows = std::clamp(survey.PointCountY.toInt(), 0, SurveyRecord::MaxPoints);
    ValueGrid values(columns, rows);
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rows; ++y)
            if (grid.points[x][y].state == PointState::Measured)
                values.at(x, y) = CalibratedMeasures::at(survey, x + 1, y + 1);
    return values;
}

double CrossCheck::deviation(double ratio)
{
    // Over- and under-prediction by the same factor rank alike: ratios 2 and 0.5 both give 2.
    return ratio >= 1 ? ratio : 1 / ratio;
}

bool CrossCheck::isUncertain(const Point &point) const
{
    return deviation(point.ratio) > UncertainFactor;
}

std::vector<CrossCheck::Point> CrossCheck::uncertain() const
{
    std::vector<Point> found;
    std::copy_if(points.begin(), points.end(), std::back_inserter(found),
        [this](const Point &point) { return isUncertain(point); });
    return found;
}

std::optional<double> CrossCheck::medianDeviation() const
{
    if (points.empty())
        return std::nullopt;
    std::vector<double> deviations;
    for (const Point &point : points)
        deviations.push_back(deviation(point.ratio));
    std::sort(deviations.begin(), deviations.end());
    // Deviations 1.1, 1.2, 1.5 and 2 give the mean of the middle two, 1.35.
    const std::size_t middle = deviations.size() / 2;
    return deviations.size() % 2 == 1 ? deviations[middle]
                                      : (deviations[middle - 1] + deviations[middle]) / 2;
}

std::optional<CrossCheck::Point> CrossCheck::worst() const
{
    if (points.empty())
        return std::nullopt;
    return *std::max_element(points.begin(), points.end(),
        [](const Point &a, const Point &b) { return deviation(a.ratio) < deviation(b.ratio); });
}

QByteArray CrossCheck::csv(double spacingCm) const
{
    std::vector<QStringList> rows { { QStringLiteral("X番号"), QStringLiteral("Y番号"),
        QStringLiteral("X (cm)"), QStringLiteral("Y (cm)"), QStringLiteral("測定値"),
        QStringLiteral("予測値"), QStringLiteral("比 (予測値/測定値)") } };
    for (const Point &point : points)
        rows.push_back({ QString::number(point.x + 1), QString::number(point.y + 1),
            significantText(point.x * spacingCm, TableDigits),
            significantText(point.y * spacingCm, TableDigits), significantText(point.measured, TableDigits),
            significantText(point.predicted, TableDigits), significantText(point.ratio, TableDigits) });
    return GridCsv::fileOf(rows);
}
