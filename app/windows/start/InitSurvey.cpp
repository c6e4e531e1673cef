#include "windows/start/InitSurvey.h"

#include "model/SurveyRecord.h"
#include "windows/input/Form1.h"

void InitSurvey()
{
    SurveyRecord &survey = Survey();
    survey.DoseUnit = QStringLiteral("μSv/h");
    survey.MeshSpacingCm = 50;
    for (int level = 1; level <= SurveyRecord::LevelCount; ++level)
        survey.LevelValues[level] = 0;

    // The choice lists, default texts and the window before the grid set-up; this also resets
    // the grids and the layout elements of the record.
    Form1::instance().showInitialValues();

    for (SurveyValue *position :
        { &survey.Note1X, &survey.Note1Y, &survey.Note2X, &survey.Note2Y, &survey.Note3X, &survey.Note3Y })
        *position = 10;
    survey.Note1Text.clear();
    survey.Note2Text.clear();
    survey.Note3Text.clear();
}
