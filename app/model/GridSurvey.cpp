#include "model/GridSurvey.h"

#include "model/CanvasGridScale.h"
#include "model/RoomPlan.h"
#include "model/SurveySections.h"

#include <algorithm>
#include <cmath>

namespace {

// The canvas font size a grid set-up records.
constexpr double GridSetupFontSize = 14;

// The conditions and layout of a survey in which none were entered or placed.
void clearConditionsAndLayout(SurveyRecord &record)
{
    for (QString *text : { &record.RoomName, &record.DeviceModel, &record.TubeVoltage, &record.TubeCurrent,
             &record.ExposureMode, &record.ExposureTime, &record.Phantom, &record.MeasureHeightCm,
             &record.Instrument, &record.Measurer, &record.MeasureDate, &record.BeamDirection })
        text->clear();
    for (const PlanEntry &entry : RoomPlan) {
        if (entry.element == PlanElement::Room || entry.element == PlanElement::Table) {
            // Both are drawn wherever they stand (the input window has the user place them); a
            // grid has neither: no size, away from the map where the never-placed source stands.
            const PlanPointValues away = planEntry(PlanElement::SourceDot).unplacedPoint;
            record.*entry.box.top = away.y;
            record.*entry.box.left = away.x;
            record.*entry.box.width = 0;
            record.*entry.box.height = 0;
        } else if (entry.isBox()) {
            record.*entry.box.top = entry.unplacedBox.top;
            record.*entry.box.left = entry.unplacedBox.left;
            record.*entry.box.width = entry.unplacedBox.width;
            record.*entry.box.height = entry.unplacedBox.height;
        } else if (entry.point.x != nullptr) {
            record.*entry.point.x = entry.unplacedPoint.x;
            record.*entry.point.y = entry.unplacedPoint.y;
            if (entry.isNote())
                (record.*entry.text).clear();
        }
    }
}

} // namespace

void fillSurveyFromGrid(SurveyRecord &record, const ValueGrid &grid, double spacingCm, const QString &unit)
{
    record.PointCountX = double(grid.columns);
    record.PointCountY = double(grid.rows);
    record.MeshCountX = double(grid.columns - 1);
    record.MeshCountY = double(grid.rows - 1);
    record.MeshSpacingCm = spacingCm;
    record.DoseUnit = unit;
    for (int x = 0; x < grid.columns; ++x)
        for (int y = 0; y < grid.rows; ++y)
            record.MeasuredDose[x + 1][y + 1] = grid.at(x, y);
    SurveySections::recordDoseRange(record, grid.columns, grid.rows);

    const CanvasGridScale scale = CanvasGridScale::forMeshCounts(grid.columns - 1, grid.rows - 1);
    record.CanvasScaleHeight = float(scale.height);
    record.CanvasScaleWidth = float(scale.width);
    record.CanvasScaleTop = float(scale.top);
    record.CanvasScaleLeft = float(scale.left);
    record.CanvasRatioA = scale.ratioA;
    record.CanvasRatioB = scale.ratioB;
    record.CanvasFontSize = GridSetupFontSize;
    clearConditionsAndLayout(record);
    for (int level = 1; level <= SurveyRecord::LevelCount; ++level)
        record.LevelValues[level] = 0;
}

MeasuredGrid measuredGridOf(const ValueGrid &grid)
{
    MeasuredGrid measured;
    measured.pointsX = grid.columns;
    measured.pointsY = grid.rows;
    for (int x = 0; x < grid.columns; ++x)
        for (int y = 0; y < grid.rows; ++y)
            measured.values[x][y] = grid.at(x, y);
    return measured;
}

std::vector<double> defaultLevels(double smallest, double largest)
{
    std::vector<double> steps, decades;
    if (!(largest > 0) || !(largest > smallest))
        return steps;
    const double low = std::max(smallest, largest * 1e-9);
    for (int exponent = int(std::floor(std::log10(largest))); exponent >= int(std::floor(std::log10(low)));
         --exponent) {
        const double decade = std::pow(10.0, exponent);
        for (const double step : { 5.0, 2.0, 1.0 }) {
            const double level = step * decade;
            if (level > smallest && level < largest) {
                steps.push_back(level);
                if (step == 1.0)
                    decades.push_back(level);
            }
        }
    }
    std::vector<double> &chosen = steps.size() > std::size_t(SurveyRecord::LevelCount) ? decades : steps;
    if (chosen.size() > std::size_t(SurveyRecord::LevelCount))
        chosen.resize(std::size_t(SurveyRecord::LevelCount));
    return chosen;
}
