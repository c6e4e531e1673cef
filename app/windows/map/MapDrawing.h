#pragma once

#include "windows/map/MapCanvases.h"
#include "windows/map/MapOutcomes.h"

#include <QPolygonF>

#include <vector>

struct LevelStroke;

// The shared drawing procedures of the map. Each draws on the map canvas (Form5.Picture1) and
// then on the print page canvas (Form10.Picture1), from the survey record and the level given.

// Scale, clearing, room layout overlay, mesh and colour legend on both canvases.
void DrawMapLayout();
// The grey mesh lines on both canvases.
void DrawMapMesh();
// `stroke`: its legend label, then its isodose curve or (fill mode) its band, traced by marching
// squares on the hundredfold grid as one vector region. CurveIncomplete when the curve could not
// be traced to its end (what was traced stays), else Drawn.
LevelDrawStatus DrawLevel(const LevelStroke &stroke);
// Marks every crossing of `stroke`'s value along the rows and columns of the hundredfold grid.
void RepairCurveBreaks(const LevelStroke &stroke);

// The annotations above the drawing of both canvases, which later levels never cover.
// "測定値表示": a mark and the value at each measured point when the option is on; without it,
// the marks drawn before go.
void DrawMeasuredPoints();
// "数値ラベル": `value`, the level's, along its curves (factor-100 grid, canvas units), clear of
// the labels already there and the room plan's texts.
void LabelLevelCurves(const std::vector<QPolygonF> &curves, double value);
// Takes every curve label off both canvases.
void RemoveCurveLabels();
