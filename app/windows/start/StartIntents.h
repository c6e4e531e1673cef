#pragma once

// What the other windows ask of the start window, the hub they all return to, and of the shared
// procedure that prepares a new survey.
#include "windows/start/InitSurvey.h"

// Shows the start window.
void returnToStart();
