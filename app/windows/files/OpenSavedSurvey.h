#pragma once

#include "model/SurveyOpening.h"

#include <QString>

// Opens a saved survey the way the data file window's "OK" does, without showing a window: the
// survey opened for the map (openSurveyForMap), the input canvas set up for a ".bnp" file's grid,
// and the map window filled in its first state with the layout drawn and MapSaved = 1. On failure
// the map window is left as it was.
SurveyOpening OpenSavedSurvey(const QString &path);
