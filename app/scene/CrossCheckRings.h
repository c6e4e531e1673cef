#pragma once

#include <QPoint>

#include <vector>

class CanvasPicture;
struct CanvasPrimitive;

// The rings of the cross-check on the map window's map: around each measured point where the
// interpolation predicts, from the other points, a value off by more than a factor of 2. Drawn
// as annotations, so that they can be taken off again without drawing the map anew.

// `points`: the point indices (x, y from 0) of the uncertain points; one mesh is 100 canvas units.
void drawCrossCheckRings(CanvasPicture &picture, const std::vector<QPoint> &points);
void removeCrossCheckRings(CanvasPicture &picture);
bool isCrossCheckRing(const CanvasPrimitive &primitive);
