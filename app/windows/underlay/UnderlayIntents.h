#pragma once

#include <QString>

class QWidget;
struct SurveyRecord;

// What the input and map windows ask about the room's drawing under the map: loading it,
// placing it by two points, saying when it cannot be shown and keeping it beside the survey's
// file. The survey is given; its drawing is `survey.Underlay`.

// "平面図の読み込み…": asks for the drawing (PNG, JPEG, BMP, TIFF or PDF, and the page of a PDF
// of several), then for its placement; `survey` takes the placed drawing. False, the survey as it
// was, when the user cancels or the drawing cannot be read (said in a message).
bool loadSurveyUnderlay(QWidget *parent, SurveyRecord &survey);

// "平面図の位置合わせ…": places the survey's drawing again (its points, turn and opacity); false
// when cancelled, or when the survey has none or it cannot be read (said).
bool placeSurveyUnderlay(QWidget *parent, SurveyRecord &survey);

// After a survey was opened or restored: says once when its drawing cannot be shown; the map is
// drawn without it.
void reportUnderlayProblem(const SurveyRecord &survey);

// Before `survey` is written to `path`: its drawing is copied beside that file
// ("<survey>-平面図.<ext>") and named from there. A copy that fails is said; the survey is saved
// all the same, naming the drawing where it is.
void keepUnderlayWithSurvey(SurveyRecord &survey, const QString &path);
