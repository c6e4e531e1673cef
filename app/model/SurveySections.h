#pragma once

#include "model/RoomPlan.h"
#include "model/SurveyRecord.h"

class SurveyTextReader;
class SurveyTextWriter;

// The runs of items that the survey data file and the provisional file share, written and read
// in the same order so that writer and reader always agree.
namespace SurveySections {

// One element of the room plan as the files hold it: a box's Top, Left, Width and Height, or a
// point's X and Y followed, for a text string, by its text. The source cross has no fields and
// takes no lines. The reader refuses numbers outside the layout's range.
void writePlanFields(SurveyTextWriter &writer, const SurveyRecord &record, const PlanEntry &entry);
bool readPlanFields(SurveyTextReader &reader, SurveyRecord &record, const PlanEntry &entry);

// The thirteen exposure-condition texts, RoomName … BeamDirection, one line each.
void writeConditions(SurveyTextWriter &writer, const SurveyRecord &record);
bool readConditions(SurveyTextReader &reader, SurveyRecord &record);

// The room plan, element by element in table order, and the canvas scale with CanvasFontSize,
// as plain number and text lines. The reader refuses a scale or font size the canvases cannot
// draw with.
void writeLayoutAndScale(SurveyTextWriter &writer, const SurveyRecord &record);
bool readLayoutAndScale(SurveyTextReader &reader, SurveyRecord &record);

// DoseMax and DoseMin ← the largest and smallest of MeasuredDose[1..pointsX][1..pointsY]: of the
// readings alone when the grid Measured (of these counts) says which points are readings.
void recordDoseRange(SurveyRecord &record, int pointsX, int pointsY);

// CanvasRatioA and CanvasRatioB with the picture "00.000".
void writeRatios(SurveyTextWriter &writer, const SurveyRecord &record);
bool readRatios(SurveyTextReader &reader, SurveyRecord &record);

} // namespace SurveySections
