/*
 * Each intent reaches the map window through Form5::instance() and calls the matching member.
 */
#include "windows/map/MapIntents.h"

#include "windows/map/Form5.h"

void prepareMapWindow()
{
    // Called only so that the window gets created; the returned reference is discarded.
    Form5::instance();
}

void showSurveyOnMap(SurveyRecord &survey, const MapShowOptions &options)
{
    Form5::instance().showSurvey(survey, options);
}

void presentMapWindow()
{
    Form5::instance().present();
}
