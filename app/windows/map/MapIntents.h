#pragma once

#include "scene/MapOutcomes.h"

struct SurveyRecord;

// What the other windows ask of the map window. Each intent forwards to the window (created,
// hidden, on first use); its controls and canvases stay its own.

// At program start: the window created hidden.
void prepareMapWindow();
// `survey` (the shared record) in the window's first state, the way `options` says it arrived:
// its description, measured range and stored levels, the map drawn from it with its room plan,
// step ① open. The window stays as it is (hidden or shown).
void showSurveyOnMap(SurveyRecord &survey, const MapShowOptions &options);
// Shows the window ready for step ①, the focus on "補間計算処理".
void presentMapWindow();
