#pragma once

#include <vector>

class Canvas;

// The group of mirrored canvases, owned by the map layer: every map drawing goes to the map
// canvas of the map window and to the print page canvas; every layout change and grid set-up of
// the input window also goes to both.
struct MapCanvases {
    Canvas &map;
    Canvas &page;
};

// The map and print page canvases, map first.
MapCanvases mapCanvases();
