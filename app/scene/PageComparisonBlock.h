#pragma once

#include "model/SurveyComparison.h"

#include <QRectF>

class SheetPen;
struct PageFacts;

// The title block of a comparison's page in `area` (page pixels): "散乱線分布の比較", then a row
// per field with this survey's text under "本測定" and the other's under "比較測定", one line
// each (cut with "…" when too long); an exposure condition that differs is marked "＊" and
// written in red, with the note what the mark means; then the day the page was made and the
// program. The font shrinks until every row fits the area's height.
void drawComparisonBlock(SheetPen &pen, const SurveyComparison::Comparison &comparison,
    const PageFacts &facts, const QRectF &area);
