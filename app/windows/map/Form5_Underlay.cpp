// The map window: the room's drawing laid under the map, so that the bands lie over the real
// walls.
#include "windows/map/Form5.h"

#include "model/SurveyRecord.h"
#include "windows/underlay/UnderlayIntents.h"

void Form5::UnderlayLoadButton_Click()
{
    if (!loadSurveyUnderlay(this, Survey()))
        return;
    Survey().Window.MapSaved = 0;
    m_composer.redraw();
    drawEvaluation();
}

void Form5::UnderlayPlaceButton_Click()
{
    if (!placeSurveyUnderlay(this, Survey()))
        return;
    Survey().Window.MapSaved = 0;
    m_composer.redraw();
    drawEvaluation();
}
