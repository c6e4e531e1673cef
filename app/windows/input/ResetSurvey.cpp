#include "windows/input/ResetSurvey.h"

#include "model/SurveyRecord.h"
#include "windows/input/Form1.h"

void ResetSurvey()
{
    Form1::instance().resetToGridSetup();
    Survey().Evaluation.reset(); // its points and lines belong to the grid given up
}
