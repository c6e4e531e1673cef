// The input window: the room's drawing laid under the canvas in step ②, so that the room plan is
// sketched over the real walls.
#include "windows/input/Form1.h"

#include "model/SurveyRecord.h"
#include "windows/underlay/UnderlayIntents.h"

void Form1::UnderlayLoadButton_Click()
{
    if (!loadSurveyUnderlay(this, Survey()))
        return;
    redrawCanvasOverUnderlay();
    keepRecoveryCopy();
}

void Form1::UnderlayPlaceButton_Click()
{
    if (!placeSurveyUnderlay(this, Survey()))
        return;
    redrawCanvasOverUnderlay();
    keepRecoveryCopy();
}
