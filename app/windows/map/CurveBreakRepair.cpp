/*
 * Marks curve breaks at the stroke's level. For each break that sweepCurveBreaks finds on the
 * survey's fine grid, a square in the stroke's colour is filled on both the map canvas and the
 * page canvas. The mesh is then drawn again over the markers.
 */
#include "windows/map/MapDrawing.h"

#include "drawing/CurveBreakSweeps.h"
#include "model/SurveyGrids.h"
#include "model/SurveyRecord.h"
#include "scene/LevelStroke.h"
#include "ui/Canvas.h"

void RepairCurveBreaks(const LevelStroke &stroke)
{
    SurveyRecord &r = Survey();
    const int xmax = lastRefinedIndex(r.PointCountX.toInt(), 100, FineCellGrid::Size);
    const int ymax = lastRefinedIndex(r.PointCountY.toInt(), 100, FineCellGrid::Size);
    // The marker side grows with the grid so that markers stay visible at every map size.
    const double side = 0.5 * r.PointCountX.toDouble() / 10;
    const MapCanvases canvases = mapCanvases();
    sweepCurveBreaks(fineGridView(r), xmax, ymax, stroke.value, [&](const BreakMarker &m) {
        const QPointF corner(m.x, m.y);
        // The square reaches from the corner by `side` to the right or left, as m.rightward says,
        // and by `side` in y. Example: 20 points in x give side = 0.5·20/10 = 1.0.
        const QPointF opposite(m.rightward ? m.x + side : m.x - side, m.y + side);
        canvases.map.fillBox(corner, opposite, stroke.colour);
        canvases.page.fillBox(corner, opposite, stroke.colour);
    });
    // The mesh is drawn after the markers, so its lines stay on top.
    DrawMapMesh();
}
