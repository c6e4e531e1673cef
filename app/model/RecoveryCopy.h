#pragma once

#include "model/FileResult.h"
#include "model/SurveyRecord.h"

#include <QString>

// The recovery copy of a survey being entered: a provisional file in the user's application data
// folder, kept while the input window changes so that a crash or a power cut loses at most the
// last second. A normal end removes it; the next start offers to restore it.
namespace RecoveryCopy {

// Where the copy lives: "recovery.temp" in the application data folder.
QString path();
bool exists();

// Writes the input-phase record (PointCountX/Y are largest indices) as a provisional file, its
// comment line being the survey's comment; creates the folder first.
FileResult write(const SurveyRecord &record);
// Reads the copy into `record` only when the whole file reads; otherwise the record stays.
FileResult read(SurveyRecord &record);
// Deletes the copy; a missing one is fine.
void remove();

} // namespace RecoveryCopy
