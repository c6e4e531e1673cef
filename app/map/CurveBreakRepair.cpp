/*
 * Repairs curve breaks by redrawing the map's mesh with DrawMapMesh.
 */
#include "map/MapDrawing.h"

void RepairCurveBreaks()
{
    DrawMapMesh();
}
