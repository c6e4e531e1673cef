#pragma once

#include "scene/MapOutcomes.h"

struct LevelStroke;

// The map window's drawing, as its buttons and options use it: each forwards to the window's map
// composer (scene/MapComposer), which paints the map window's picture and the print page alike.

// Scale, clearing, room plan, mesh, colour strip and the page's sheet.
void DrawMapLayout();
// `stroke`: its legend label, then its isodose curve or (fill mode) its band. CurveIncomplete
// when the curve could not be traced to its end (what was traced stays), else Drawn.
LevelDrawStatus DrawLevel(const LevelStroke &stroke);
// Marks every crossing of `stroke`'s value along the rows and columns of the hundredfold grid.
void RepairCurveBreaks(const LevelStroke &stroke);
// "測定値表示": a mark and the value at each measured point when the option is on; without it,
// the marks drawn before go.
void DrawMeasuredPoints();
// Takes every curve label off the map and the page.
void RemoveCurveLabels();
