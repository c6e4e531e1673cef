#pragma once

class CanvasPicture;
struct SurveyRecord;

// The sheet below the map: title block, scale bar and method line from the survey. The legend
// (PageLegend) has its own part of the sheet and fills it as levels are drawn.
void composePageSheet(CanvasPicture &page, const SurveyRecord &survey);
