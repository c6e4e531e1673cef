#pragma once

#include "model/FileResult.h"

#include <QString>

struct PlanUnderlay;
struct SurveyRecord;

// The underlay's image travels with the survey: a copy lies beside the survey's file as
// "<survey>-平面図.<ext>", and the survey's file names it relative to its own folder.

// The copy's name beside the survey file `surveyPath` for an image named `imagePath`.
QString underlayCopyPath(const QString &surveyPath, const QString &imagePath);

// Copies the underlay's image beside `surveyPath` (unless it is that copy already) and names
// it so; the underlay is left as it was when the image cannot be copied, and the failure says
// why.
FileResult keepUnderlayBeside(PlanUnderlay &underlay, const QString &surveyPath);

// After `record` was read from the file at `path`: its underlay's name is relative to that
// file's folder.
void keepUnderlayFolder(SurveyRecord &record, const QString &path);
