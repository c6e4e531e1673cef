#pragma once

#include "scene/MapScene.h"

#include <QRectF>

class CanvasPicture;

// The colour strip of the print page, under the map and inside the sheet's margins: one swatch
// per level drawn, highest first, then the white framed swatch of the area below the lowest
// level, each with its lower bound, and the dose unit. Drawn anew from the scene's levels each
// time a level is added, on the page's annotations (its own group), so it always shows what is
// drawn. `area` is the strip's room in page pixels.
void paintPageColourStrip(
    CanvasPicture &page, const std::vector<SceneLevel> &levels, const QString &doseUnit, const QRectF &area);
