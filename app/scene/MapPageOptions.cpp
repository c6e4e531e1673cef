/*
 * Loads and saves the map page options in the application's QSettings under four keys of the "map"
 * group. remembered reads them and remember writes them back.
 */
#include "scene/MapPageOptions.h"

#include <QSettings>

namespace {
const char *const PlainKey = "map/plainPage";
const char *const LabelsKey = "map/curveLabels";
const char *const PointsKey = "map/measuredPoints";
const char *const ContinuousKey = "map/continuousCurves";
} // namespace

MapPageOptions MapPageOptions::remembered()
{
    const QSettings settings;
    MapPageOptions options;
    // A key never written falls back to the struct's default, which is false.
    options.plain = settings.value(PlainKey, options.plain).toBool();
    options.labels = settings.value(LabelsKey, options.labels).toBool();
    options.points = settings.value(PointsKey, options.points).toBool();
    options.continuous = settings.value(ContinuousKey, options.continuous).toBool();
    return options;
}

void MapPageOptions::remember() const
{
    // All four keys are written each time, including those still at their defaults.
    QSettings settings;
    settings.setValue(PlainKey, plain);
    settings.setValue(LabelsKey, labels);
    settings.setValue(PointsKey, points);
    settings.setValue(ContinuousKey, continuous);
}
