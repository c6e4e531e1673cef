#pragma once

class SurveyTextReader;
class SurveyTextWriter;
struct SurveyRecord;

// The sections after the last line of a survey data file or a provisional file: the evaluation,
// the measurement record, then the underlay, each written only when the survey has it, so that a survey with
// none is written exactly as before. The readers of both files call these after their last
// line.
namespace TrailingSections {

void write(SurveyTextWriter &writer, const SurveyRecord &record);

// Reads whichever sections follow, in any order; a section the file does not have leaves its
// part of the record empty, and lines that start no section of ours are left alone.
bool read(SurveyTextReader &reader, SurveyRecord &record);

} // namespace TrailingSections
