#include "windows/files/OpenSavedSurvey.h"

#include "model/SurveyRecord.h"
#include "windows/input/InputIntents.h"
#include "windows/map/MapIntents.h"
#include "windows/underlay/UnderlayIntents.h"

SurveyOpening OpenSavedSurvey(const QString &path)
{
    SurveyRecord &survey = Survey();
    const SurveyOpening opening = openSurveyForMap(survey, path);
    // The input canvas takes a ".bnp" file's grid scale as soon as the file was read, as a grid
    // set-up would give it.
    if (opening.computedCanvas)
        showOpenedSurveyCanvasInInput(opening.computedCanvas->scale, opening.computedCanvas->fontSize);
    if (!opening)
        return opening;
    // The map window as after input completion, except that the print page canvas takes the
    // survey's font size itself and the survey counts as saved.
    showSurveyOnMap(survey, MapShowOptions::afterOpeningFile());
    // A drawing that cannot be shown is said once; the map is drawn without it.
    reportUnderlayProblem(survey);
    return opening;
}
