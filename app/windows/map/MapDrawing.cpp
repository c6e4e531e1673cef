/*
 * Each map drawing entry point forwards unchanged to the composer of the map window, which it
 * reaches through Form5::instance(). Nothing is kept here between calls.
 */
#include "windows/map/MapDrawing.h"

#include "scene/MapComposer.h"
#include "windows/map/Form5.h"

void DrawMapLayout()
{
    Form5::instance().composer().drawLayout();
}

LevelDrawStatus DrawLevel(const LevelStroke &stroke)
{
    return Form5::instance().composer().drawStroke(stroke);
}

void RepairCurveBreaks(const LevelStroke &stroke)
{
    Form5::instance().composer().repairBreaks(stroke);
}

void DrawMeasuredPoints()
{
    Form5::instance().composer().showMeasuredPoints();
}

void RemoveCurveLabels()
{
    Form5::instance().composer().removeCurveLabels();
}
