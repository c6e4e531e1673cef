/*
 * Keeps the levels drawn on a map scene, keyed by level number, and works out each level's stroke.
 * Lookup, replacement and removal all match on stroke.level. nearestDrawnAbove gives
 * nearestDrawnLevelAbove a lookup that answers a drawn level's value. strokeOf recolours a ratio
 * map's stroke from its band bounds.
 */
#include "scene/MapScene.h"

#include "drawing/BandFill.h"
#include "drawing/RatioColours.h"

#include <algorithm>

namespace {

// Level k among `levels`, const or not.
template <class Levels> auto *levelNumbered(Levels &levels, int k)
{
    const auto found = std::find_if(
        levels.begin(), levels.end(), [k](const SceneLevel &level) { return level.stroke.level == k; });
    return found == levels.end() ? nullptr : &*found;
}

} // namespace

const SceneLevel *MapScene::level(int k) const
{
    return levelNumbered(levels, k);
}

SceneLevel *MapScene::level(int k)
{
    return levelNumbered(levels, k);
}

void MapScene::setLevel(SceneLevel level)
{
    // Removing first keeps one entry per level number, and the new entry goes to the end, so a
    // redrawn level is painted last.
    removeLevel(level.stroke.level);
    levels.push_back(std::move(level));
}

void MapScene::removeLevel(int k)
{
    levels.erase(std::remove_if(levels.begin(), levels.end(),
                     [k](const SceneLevel &level) { return level.stroke.level == k; }),
        levels.end());
}

double MapScene::nearestDrawnAbove(int k) const
{
    return nearestDrawnLevelAbove(k, [this](int above) {
        const SceneLevel *drawn = level(above);
        // A level that is not drawn answers 0.
        return drawn ? drawn->stroke.value : 0.0;
    });
}

LevelStroke MapScene::strokeOf(int k, double value, double nextDrawnAbove) const
{
    LevelStroke stroke = LevelStroke::of(k, value, nextDrawnAbove);
    // A curve of a ratio is coloured as a band reaching no further than itself.
    if (ratio)
        stroke.colour = fill ? ratioBandColour(value, nextDrawnAbove) : ratioBandColour(value, value);
    return stroke;
}
