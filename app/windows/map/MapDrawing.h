#pragma once

class Canvas;

// The shared drawing procedures of the map. Each draws on the map canvas (Form5.Picture1) and
// then on the print page canvas (Form10.Picture1), from the survey record.

// The two canvases every map drawing goes to, map first.
struct MapCanvases {
    Canvas &map;
    Canvas &page;
};
MapCanvases mapCanvases();

// Scale, clearing, room layout overlay, mesh and colour legend on both canvases.
void DrawMapLayout();
// The grey mesh lines on both canvases.
void DrawMapMesh();
// The level whose value, index and colour the level buttons put into the record: its legend
// label, then its isodose curve or (fill mode) its band.
void DrawLevel();
// The band of the current level on the hundredfold grid.
void DrawLevelFill();
// Marks every crossing of the current level along the rows and columns of the hundredfold grid.
void RepairCurveBreaks();
