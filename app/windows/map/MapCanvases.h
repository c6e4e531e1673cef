#pragma once

#include <vector>

class Canvas;

// The canvases that a layout change or the grid set-up of the input window applies to: the input
// canvas alone, since the map and its page place the room plan from the survey record whenever
// the map is drawn.
std::vector<Canvas *> mirroredLayoutCanvases(Canvas &input);
