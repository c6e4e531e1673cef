#pragma once

#include "model/SurveyComparison.h"
#include "scene/MapPageOptions.h"
#include "scene/MapScene.h"

#include <vector>

class PagePicture;
struct SurveyRecord;

// The printed page of a map, drawn afresh from the survey and its map scene at the moment it is
// printed or written, never painted along as the map window works: the map window's print and
// image files and the batch mode all draw it here, so that the same survey, levels and options
// give the same page whatever was clicked before.
//
// The page's layout, top to bottom: the map with the distances along its edges, the colour strip
// and the note line under it; then the sheet: the title block (left column), the legend (right
// column: the levels, the area below the lowest level, the boundary lines drawn) and under it the
// evaluation block, the scale bar and the method line. Blocks follow one another and never
// overlap; an evaluation block longer than the room left under the legend continues on a page of
// its own after the pages of measured values, and its last line on the page says where.
//
// The levels drawn are those of the scene, each once, in the order of their numbers (as "全描画"
// draws them), each band bounded by the nearest level drawn above it; `resultsLoaded` says whether
// the evaluation's lines and figures can be drawn (its points always are). The page's plain
// switch and font sizes are set on `page` beforehand.
//
// The page of a comparison (`comparison` given; `survey` holds the ratio, see
// SurveyComparison::ratioInto, and `scene` is a ratio map): the block of both surveys instead of
// the title block, the ratio's legend, the method line saying how the ratio is taken, and the
// table of the points with both values and the ratio on the pages after it.
void composePage(PagePicture &page, const SurveyRecord &survey, const MapScene &scene,
    const MapPageOptions &options, bool resultsLoaded,
    const SurveyComparison::Comparison *comparison = nullptr);

// The scene's levels as the page draws them: in the order of their numbers, each band bounded by
// the nearest level drawn above it (a level not below it is left out, as "全描画" refuses it), with
// the figures of `scene` where they are the same and traced again where they are not.
std::vector<SceneLevel> pageLevels(
    const SurveyRecord &survey, const MapScene &scene, const MapPageOptions &options);
