#pragma once

// Returns the input window and the survey record to the state before the grid set-up, so that
// a new grid can be set up in the same window. Keeps the point counts, spacing, unit, texts,
// note positions, levels and comment until the next input overwrites them.
void ResetSurvey();
