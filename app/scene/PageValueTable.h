#pragma once

#include "drawing/MeasuredValueTable.h"
#include "scene/MapScene.h"

#include <memory>
#include <vector>

class CanvasPicture;

// A blank page that follows `like`: its size, resolution and font, one user unit per page pixel.
std::unique_ptr<CanvasPicture> blankPageLike(const CanvasPicture &like);

// The pages "測定値一覧" that follow the print page when the grid is too dense for the measured
// values on the map: every value by X and Y index with the distances in cm, as pictures of the
// print page's size and resolution (`page`), one per page of the table. A comparison's table has
// its own `title` and several lines per point.
std::vector<std::unique_ptr<CanvasPicture>> composeValueTablePages(const CanvasPicture &page, int pointsX,
    int pointsY, const std::vector<MeasuredValueMark> &marks, double spacingCm,
    const QString &title = MeasuredValueTableTitle);
