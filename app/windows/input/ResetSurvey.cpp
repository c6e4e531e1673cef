#include "windows/input/ResetSurvey.h"

#include "windows/input/Form1.h"

void ResetSurvey()
{
    Form1::instance().resetToGridSetup();
}
