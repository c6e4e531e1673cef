#include "windows/map/MapCanvases.h"

std::vector<Canvas *> mirroredLayoutCanvases(Canvas &input)
{
    return { &input };
}
