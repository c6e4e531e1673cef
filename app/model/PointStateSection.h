#pragma once

#include "model/MeasuredGrid.h"

#include <QString>

class SurveyTextReader;
class SurveyTextWriter;

// The states of the grid points that are neither measured nor left without a value (not
// measured, below the detection limit, filled) as a section after the last line of a survey data
// file or a provisional file (the last of the sections). The dose rows keep what they always
// held: 0 for a point not measured, the limit for a reading below it, the filled value. A grid
// without such points writes no section, so its file stays as it always was.
//
// Layout, one item a line: the caption "[測定点の状態]", the section version (1), the number of
// points listed, then per point its X index, its Y index and its state (1 not measured, 2 below
// the detection limit, 3 filled). Numbers are plain number lines.
namespace PointStateSection {

extern const QString Caption;

// Whether a point of the grid's counts has a state the section keeps.
bool needed(const MeasuredGrid &grid);
void write(SurveyTextWriter &writer, const MeasuredGrid &grid);

// Reads the section whose caption is the next line into `grid`, whose counts and values the file
// gave before: a point not measured gets the value 0. An index outside the counts or an unknown
// state fails naming its line.
bool read(SurveyTextReader &reader, MeasuredGrid &grid);

} // namespace PointStateSection
