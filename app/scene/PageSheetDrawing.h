#pragma once

#include "model/SurveyComparison.h"

class CanvasPicture;
struct SurveyRecord;

// The sheet below the map: title block, scale bar and method line from the survey. The legend
// (PageLegend) has its own part of the sheet and fills it as levels are drawn. The sheet of a
// comparison (`comparison` given) has the block of both surveys for its title block and says how
// the ratio is taken on its method line.
void composePageSheet(CanvasPicture &page, const SurveyRecord &survey,
    const SurveyComparison::Comparison *comparison = nullptr);
