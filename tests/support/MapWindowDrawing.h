#pragma once

// The map window's drawing driven directly, below its buttons: each forwards to the window's map
// composer, in the display style the window's options chose.
#include "model/SurveyRecord.h"
#include "scene/LevelStroke.h"
#include "scene/MapComposer.h"
#include "windows/map/Form5.h"

// Scale, clearing, room plan, mesh and colour strip.
inline void DrawMapLayout()
{
    Form5::instance().composer().drawLayout();
}

// `stroke`, already checked: its strip label, then its curve or (fill mode) its band.
inline LevelDrawStatus DrawLevel(const LevelStroke &stroke)
{
    const MapDisplayStyle style
        = Survey().Window.DisplayStyle.toInt() == 1 ? MapDisplayStyle::Fill : MapDisplayStyle::Curves;
    return Form5::instance().composer().drawStroke(stroke, style);
}

// Marks every crossing of `stroke`'s value along the rows and columns of the hundredfold grid.
inline void RepairCurveBreaks(const LevelStroke &stroke)
{
    Form5::instance().composer().repairBreaks(stroke);
}
