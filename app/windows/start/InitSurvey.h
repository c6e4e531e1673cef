#pragma once

// Prepares a new survey: the choice lists and default texts of the input window, the initial
// values of the survey record and the input window in its first step (only the grid size,
// mesh spacing and dose unit can be entered).
void InitSurvey();
