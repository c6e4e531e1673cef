#pragma once

#include "model/MeasurementRecord.h"

class SurveyTextReader;
class SurveyTextWriter;

// The measurement record as a section after the last line of a survey data file or a provisional
// file (after the evaluation's section when there is one). A survey with an empty record writes
// no section, so its file stays as it always was.
//
// Layout, one item a line: the caption "[測定記録]", the section version (1), the time from, the
// time to, the method, the instrument's model, its serial number, the calibration date, the
// calibration factor (as typed), whether the factor is applied (1/0), the interval in months (1
// to 12; the input window offers 1 and 6); then the performance and the actions, each as its number of lines
// followed by the lines.
namespace RecordSection {

extern const QString Caption;

void write(SurveyTextWriter &writer, const MeasurementRecord &record);

// Reads the section whose caption is the next line. Numbers outside what the record can hold
// fail naming their line.
bool read(SurveyTextReader &reader, MeasurementRecord &record);

} // namespace RecordSection
