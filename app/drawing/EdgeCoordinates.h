#pragma once

#include "drawing/TextMeasure.h"

#include <QMarginsF>
#include <QRectF>
#include <QString>

#include <vector>

// The distances in cm along two edges of the map, outside its frame: above the top edge under
// each column of points, left of the left edge beside each row, and "cm" at the corner between
// them. All in the page's units.
struct EdgeCoordinateRequest {
    QRectF frame; // the map's frame
    std::vector<double> columns; // page X of each column of points, index 0 first
    std::vector<double> rows; // page Y of each row of points, index 0 first
    double spacingCm = 0; // the mesh spacing: index i is i × spacing cm from the first point
    TextMeasure measure;
};

struct EdgeText {
    QString text;
    QRectF box;
};

// Every column's and row's distance when they stand apart; on a dense grid only every second,
// fifth, tenth ... index (always the first), so that no two texts of an edge touch.
std::vector<EdgeText> placeEdgeCoordinates(const EdgeCoordinateRequest &request);

// The room the texts take outside the frame (left and top), which the caller keeps free of the
// sheet's margins by making the map that much smaller.
QMarginsF edgeCoordinateRoom(const EdgeCoordinateRequest &request);
