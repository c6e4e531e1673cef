/*
 * Pairs the Picture1 canvas of each window into the mirrored group, the map window's first.
 */
#include "windows/map/MapCanvases.h"

#include "windows/map/Form10.h"
#include "windows/map/Form5.h"

MapCanvases mapCanvases()
{
    return { *Form5::instance().Picture1, *Form10::instance().Picture1 };
}
