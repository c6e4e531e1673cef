#pragma once

#include "model/FileResult.h"
#include "model/SurveyRecord.h"

#include <QString>

// The recovery copy of a survey being entered: a provisional file in the user's application data
// folder, kept while the input window changes so that a crash or a power cut loses at most the
// last second. A normal end removes it; the next start in the same work folder offers to restore
// it. Each work folder has its own copy, so that a kelvo working in another folder never sees,
// restores or deletes it. The functions work on the copy of the current folder.
namespace RecoveryCopy {

// Where the copy of work folder `folder` lives: "recovery-<key>.temp" in the application data
// folder, the key derived from the folder's canonical path (links and ".." lead to one copy).
QString pathFor(const QString &folder);
// The copy of the current folder.
QString path();
bool exists();

// Writes the survey (its grid Measured and the rest of the record) as a provisional file, its
// comment line being the survey's comment; creates the folder first.
FileResult write(const SurveyRecord &record);
// Reads the copy into `record` only when the whole file reads; otherwise the record stays.
FileResult read(SurveyRecord &record);
// Deletes the copy; a missing one is fine.
void remove();

} // namespace RecoveryCopy
