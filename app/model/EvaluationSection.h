#pragma once

#include "model/DoseEvaluation.h"

#include <QString>

#include <optional>

class SurveyTextReader;
class SurveyTextWriter;

// The evaluation as a section after the last line of a survey data file or a provisional file.
// A survey without an evaluation writes no section, so its file stays as it always was; readers
// that stop after their last line never see it.
//
// Layout, one item a line: the caption "[線量評価]", the section version (1), the workload per
// week, the weeks per three months, the μGy → μSv factor; the number of boundary lines, then
// per line its limit in μSv, its period (0 three months, 1 week) and whether it is shown (1/0);
// the number of points, then per point its name (text line), X, Y, occupancy, and the limit it is
// judged against (μSv, period). Numbers are plain number lines.
namespace EvaluationSection {

extern const QString Caption;

void write(SurveyTextWriter &writer, const DoseEvaluation &evaluation);

// Reads the section when the file goes on with its caption; `evaluation` becomes empty when the
// file ends (or goes on with something else, which is left alone). Numbers outside what the
// evaluation can hold fail naming their line.
bool read(SurveyTextReader &reader, std::optional<DoseEvaluation> &evaluation);

} // namespace EvaluationSection
