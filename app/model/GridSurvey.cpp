/*
 * Builds a survey record from a grid of values alone. Point and mesh counts, spacing, unit and
 * values are copied in, and the dose range is recorded. The canvas scale is set for the mesh
 * counts, the exposure conditions are cleared, the room plan is set to unplaced, and recommended
 * levels are filled in. The ValueGrid overload first converts to a MeasuredGrid, so both overloads
 * share one path. recommendedLevels is given the record last, once values, range and layout are in
 * place.
 */
#include "model/GridSurvey.h"

#include "model/CanvasGridScale.h"
#include "model/LevelSteps.h"
#include "model/RoomPlan.h"
#include "model/SurveySections.h"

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
    // Each plan entry is reset through its member pointers. Box entries take their unplaced box,
    // and point entries take their unplaced point, with a note also losing its text. An entry that
    // is neither a box nor has a point X pointer is left as it is.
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
    fillSurveyFromGrid(record, measuredGridOf(grid), spacingCm, unit);
}

void fillSurveyFromGrid(SurveyRecord &record, const MeasuredGrid &grid, double spacingCm, const QString &unit)
{
    // Mesh counts are one less than point counts: 5 points along X give 4 meshes.
    const int columns = grid.pointsX, rows = grid.pointsY;
    record.PointCountX = double(columns);
    record.PointCountY = double(rows);
    record.MeshCountX = double(columns - 1);
    record.MeshCountY = double(rows - 1);
    record.MeshSpacingCm = spacingCm;
    record.DoseUnit = unit;
    // MeasuredDose is indexed from 1: grid point (0, 0) lands in MeasuredDose[1][1].
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rows; ++y)
            record.MeasuredDose[x + 1][y + 1] = grid.value(x, y);
    record.Measured = grid;
    // Recorded before recommendedLevels is given the record below.
    SurveySections::recordDoseRange(record, columns, rows);

    const CanvasGridScale scale = CanvasGridScale::forMeshCounts(columns - 1, rows - 1);
    record.CanvasScaleHeight = float(scale.height);
    record.CanvasScaleWidth = float(scale.width);
    record.CanvasScaleTop = float(scale.top);
    record.CanvasScaleLeft = float(scale.left);
    record.CanvasRatioA = scale.ratioA;
    record.CanvasRatioB = scale.ratioB;
    record.CanvasFontSize = GridSetupFontSize;
    clearConditionsAndLayout(record);
    const std::vector<double> levels = recommendedLevels(record);
    // LevelValues is indexed from 1 to LevelCount. Levels past those recommended are set to 0;
    // with three recommended levels, level 4 and above become 0.
    for (int level = 1; level <= SurveyRecord::LevelCount; ++level)
        record.LevelValues[level] = level <= int(levels.size()) ? levels[std::size_t(level - 1)] : 0.0;
}

MeasuredGrid measuredGridOf(const ValueGrid &grid)
{
    MeasuredGrid measured;
    measured.assign(grid);
    return measured;
}
