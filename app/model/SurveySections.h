#pragma once

#include "model/SurveyRecord.h"

class SurveyTextReader;
class SurveyTextWriter;

// The runs of items that the survey data file and the provisional file share, written and read
// in the same order so that writer and reader always agree.
namespace SurveySections {

using NumberField = SurveyValue SurveyRecord::*;

// The 28 layout numbers in file order: source, room, table, ellipse, rectangles ① ② ③
// (Top, Left, Width, Height each), then Note1X and Note1Y. The first 18 end with rectangle ①.
extern const NumberField layoutNumbers[28];
constexpr int layoutNumbersThroughRect1 = 18;

// One text string of the layout: its position fields and its text.
struct NoteFields {
    const char *caption; // names the field in an error
    NumberField x, y;
    QString SurveyRecord::*text;
};
extern const NoteFields notes[3];

// Reads numbers into the fields [first, last) in order; stops at the first failure.
bool readNumbers(
    SurveyTextReader &reader, SurveyRecord &record, const NumberField *first, const NumberField *last);

// The thirteen exposure-condition texts, RoomName … BeamDirection, one line each.
void writeConditions(SurveyTextWriter &writer, const SurveyRecord &record);
bool readConditions(SurveyTextReader &reader, SurveyRecord &record);

// The room layout (28 numbers, then the three notes with position and text) and the canvas
// scale with CanvasFontSize, as plain number and text lines.
void writeLayoutAndScale(SurveyTextWriter &writer, const SurveyRecord &record);
bool readLayoutAndScale(SurveyTextReader &reader, SurveyRecord &record);

// DoseMax and DoseMin ← the largest and smallest of MeasuredDose[1..pointsX][1..pointsY].
void recordDoseRange(SurveyRecord &record, int pointsX, int pointsY);

// CanvasRatioA and CanvasRatioB with the picture "00.000".
void writeRatios(SurveyTextWriter &writer, const SurveyRecord &record);
bool readRatios(SurveyTextReader &reader, SurveyRecord &record);

} // namespace SurveySections
