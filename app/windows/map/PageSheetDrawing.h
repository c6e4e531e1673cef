#pragma once

class Canvas;
struct SurveyRecord;

// The sheet below the map: title block, scale bar and method line from the survey. The legend
// (PageLegend) has its own part of the sheet and fills it as levels are drawn.
void composePageSheet(Canvas &page, const SurveyRecord &survey);
