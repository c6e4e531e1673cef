/*
 * Returns the input window to its grid set-up through Form1's single instance.
 */
#include "input/ResetSurvey.h"

#include "input/Form1.h"

void ResetSurvey()
{
    Form1::instance().resetToGridSetup();
}
