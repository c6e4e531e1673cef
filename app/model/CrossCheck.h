#pragma once

#include "model/ValueGrid.h"

#include "InterpolationMethod.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

struct SurveyRecord;

// The cross-check ("交差検証") of a measured grid: each measured point left out in turn and
// predicted from the others by the interpolation in log space along its row and along its
// column (engine::predictLeftOut: the method's interpolant between points, a one-sided estimate
// at the grid's edges), the prediction being the geometric mean of the two. Where the ratio
// predicted / measured lies outside ½…2, the interpolation around the point is uncertain.
struct CrossCheck {
    struct Point {
        int x = 0, y = 0; // point indices, from 0
        double measured = 0;
        double predicted = 0;
        double ratio = 0; // predicted / measured
    };

    // A ratio beyond this factor either way marks the point as uncertain.
    static constexpr double UncertainFactor = 2;

    std::vector<Point> points; // X index outer, as the engine's grid

    // `measured`: the values, negative for a point that holds no measured value (not entered,
    // not measured, below the detection limit, filled): such a point is neither checked nor used
    // to predict another. Neither is a measured 0, which has no logarithm.
    static CrossCheck of(const ValueGrid &measured, engine::InterpolationMethod method);
    // The survey's measured values as the map reads them (CalibratedMeasures), only the points
    // whose state is measured; the rest negative.
    static ValueGrid measuredValues(const SurveyRecord &survey);

    // How far off a ratio is, as a factor of 1 or more: 2 for both 2 and ½.
    static double deviation(double ratio);
    bool isUncertain(const Point &point) const;
    // The points whose ratio lies outside ½…2.
    std::vector<Point> uncertain() const;
    // The median deviation; nothing without any point checked.
    std::optional<double> medianDeviation() const;
    // The point with the largest deviation; nothing without any point checked.
    std::optional<Point> worst() const;

    // The table as a CSV file written as the point table's export is (UTF-8 with byte order
    // mark, CR LF, commas): a header row, then per point its X and Y index (from 1, as the value
    // table names them), its X and Y distance in cm, measured, predicted and ratio.
    QByteArray csv(double spacingCm) const;
};
