#include "windows/start/InitSurvey.h"

#include "model/InitialValues.h"
#include "model/RoomPlan.h"
#include "model/SurveyRecord.h"
#include "windows/input/InputIntents.h"

void InitSurvey()
{
    SurveyRecord &survey = Survey();
    survey.DoseUnit = QStringLiteral("μSv/h");
    survey.MeshSpacingCm = InitialMeshSpacingCm;
    for (int level = 1; level <= SurveyRecord::LevelCount; ++level)
        survey.LevelValues[level] = 0;
    // A new survey has no evaluation: the previous survey's points belong to another room.
    survey.Evaluation.reset();

    // The choice lists, default texts and the window before the grid set-up; this also resets
    // the grids and the layout elements of the record.
    showInputInitialValues();

    // The text strings sit where a never-placed one sits, with no text until the layout step
    // places them.
    for (PlanElement note : PlanNotes) {
        const PlanEntry &entry = planEntry(note);
        survey.*entry.point.x = entry.unplacedPoint.x;
        survey.*entry.point.y = entry.unplacedPoint.y;
        (survey.*entry.text).clear();
    }
}
