/*
 * Derives window scales from the screen height: quarter-step enlargement above 1080 pixels, capped
 * by how the framed window fits the available area.
 */
#include "ui/WindowScale.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double DesignScreenHeight = 1080;
constexpr double ScaleStep = 0.25;
}

double screenEnlargement(int screenHeight)
{
    // Rounded down: 1600 pixels give 1.48, floored to 1.25, and 2160 give 2.
    return std::max(1.0, std::floor(screenHeight / DesignScreenHeight / ScaleStep) * ScaleStep);
}

double fitWindowScale(QSize available, QSize design)
{
    if (design.isEmpty() || available.isEmpty())
        return 1.0;
    const double enlarged = screenEnlargement(available.height());
    const double fitWidth = double(available.width() - WindowFrameWidth) / design.width();
    const double fitHeight = double(available.height() - WindowFrameHeight) / design.height();
    return std::max(0.1, std::min({ enlarged, fitWidth, fitHeight }));
}
