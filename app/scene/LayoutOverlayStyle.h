#pragma once

#include <QColor>

class CanvasPicture;

// How the room layout overlay looks on a map canvas: the map canvas draws the figures darker
// and thinner than the print page.
struct LayoutOverlayStyle {
    QColor figureColor; // table, ellipse and rectangles
    int tableWidth;
    int figureWidth; // ellipse and rectangles
};

// Creates the overlay elements of the room layout on `canvas` with their kinds and colours;
// placeRoomPlan places them.
void styleLayoutOverlay(CanvasPicture &canvas, const LayoutOverlayStyle &style);
