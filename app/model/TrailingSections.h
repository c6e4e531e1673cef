#pragma once

class SurveyTextReader;
class SurveyTextWriter;
struct SurveyRecord;

struct MeasuredGrid;

// The sections after the last line of a survey data file or a provisional file: the evaluation,
// then the measurement record, then the states of the grid points, then the room's drawing under
// the map, each written only when the survey has it, so that a survey with none is written
// exactly as before. The readers of both files call these after their last line.
namespace TrailingSections {

// `grid` is the grid whose dose rows the file holds.
void write(SurveyTextWriter &writer, const SurveyRecord &record, const MeasuredGrid &grid);

// Reads whichever sections follow, in any order; a section the file does not have leaves its
// part of the record empty, and lines that start no section of ours are left alone. The points'
// states go to the grid Measured, which holds the file's counts and values.
bool read(SurveyTextReader &reader, SurveyRecord &record);

} // namespace TrailingSections
