#pragma once

#include "windows/map/MapCanvases.h"
#include "windows/map/MapOutcomes.h"

#include <QPolygonF>

#include <vector>

// The shared drawing procedures of the map. Each draws on the map canvas (Form5.Picture1) and
// then on the print page canvas (Form10.Picture1), from the survey record.

// Scale, clearing, room layout overlay, mesh and colour legend on both canvases.
void DrawMapLayout();
// The grey mesh lines on both canvases.
void DrawMapMesh();
// The level whose value, index and colour the level buttons put into the record: its legend
// label, then its isodose curve or (fill mode) its band. CurveIncomplete when the curve could
// not be traced to its end (what was traced stays), else Drawn.
LevelDrawStatus DrawLevel();
// The band of the current level on the hundredfold grid: one vector region, the same on both
// canvases, traced by marching squares.
void DrawLevelFill();
// Marks every crossing of the current level along the rows and columns of the hundredfold grid.
void RepairCurveBreaks();

// The annotations above the drawing of both canvases, which later levels never cover.
// "測定値表示": a mark and the value at each measured point when the option is on; without it,
// the marks drawn before go.
void DrawMeasuredPoints();
// "数値ラベル": the value of the current level along its curves (factor-100 grid, canvas units),
// clear of the labels already there, the measured values and the room plan's texts.
void LabelLevelCurves(const std::vector<QPolygonF> &curves);
// Takes every curve label off both canvases.
void RemoveCurveLabels();
