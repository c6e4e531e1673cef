#pragma once

struct CanvasGridScale;

// What the other windows ask of the input window. Each intent forwards to the window (created,
// hidden, on first use); its controls stay its own.

// At program start: the window created hidden, with its caption.
void prepareInputWindow();
// "散乱線分布図 新規作成": the canvas cleared, the survey prepared (InitSurvey), the window shown
// with the cursor in the first grid set-up box.
void startNewSurveyInInput();
// InitSurvey's part in the window: the choice lists and default texts of the exposure conditions,
// the window as before the grid set-up.
void showInputInitialValues();
// A provisional file just read into the survey record: the window rebuilt from it with every
// step open.
void restoreInputFromRecord();
// A recovery copy just read into the survey record: the window rebuilt from it as after a
// provisional load, the survey marked as not new, the window shown and made active.
void resumeInputFromRecord();
// "入力データ修正" of the map: the window rebuilt from the map's survey for correction (the grid
// size and unit locked), the survey marked as not new, the window shown.
void returnToInputForCorrection();
// A survey opened from a file without canvas scale (".bnp"): the input canvas takes the scale and
// font size computed for it.
void showOpenedSurveyCanvasInInput(const CanvasGridScale &scale, double fontSize);
// The survey is safe (saved, or the program ends normally): its recovery copy is not offered at
// the next start.
void dropInputRecoveryCopy();
