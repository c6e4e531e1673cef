#pragma once

#include <QPointF>
#include <QString>

#include <vector>

// The user scale shared by the input, map and print page canvases for a grid of mx × my mesh
// intervals: 100 canvas units per interval, a 100-unit margin along the binding axis, the other
// axis widened to the canvases' proportions 175 : 165 and the grid centred.
struct CanvasGridScale {
    double height = 0;
    double width = 0;
    double top = 0;
    double left = 0;
    // Recorded in the data files only; nothing draws with them.
    double ratioA = 0;
    double ratioB = 0;

    static CanvasGridScale forMeshCounts(double mx, double my);
};

// Font size (points) of the input canvas after the grid set-up: smaller for denser grids.
int inputCanvasFontSize(double mx, double my);
// Font size (points) of a canvas rebuilt from a saved survey or from the map, and of a survey
// opened from a file that holds none: 10, 12 or 14, smaller for denser grids.
double rebuiltCanvasFontSize(double mx, double my);

// One axis caption of the input canvas: its text and the top-left corner of the text.
struct AxisCaption {
    QString text;
    QPointF topLeft;
};

// The "0", 5, 10, … and "X" along the top and the "0", 5, 10, … and "Y" down the left side.
std::vector<AxisCaption> axisCaptions(int mx, int my);
