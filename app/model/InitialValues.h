#pragma once

#include <QString>

struct SurveyRecord;

// The values a new survey starts from, in one place for the input window (its default texts) and
// for a survey file that does not hold them (a ".bnp" file has no conditions, no spacing, no
// rectangles ② and ③ and no font size).
struct InitialConditionTexts {
    QString exposureMode; // "透視モード": the option "透視" chosen
    QString exposureTime;
    QString phantom;
    QString beamDirection;
    QString measureHeightCm;
    QString measureDate; // today, MM-dd-yyyy
};
InitialConditionTexts initialConditionTexts();

constexpr int InitialMeshSpacingCm = 50;

// The record's fields that a ".bnp" file does not hold, as a new survey starts them: the
// exposure conditions, rectangles ② and ③ unplaced, no font size, no mesh spacing (the file
// does not say how far apart its points are: empty until the user enters it) and no evaluation.
void startFromInitialValuesOutsideBnp(SurveyRecord &record);
