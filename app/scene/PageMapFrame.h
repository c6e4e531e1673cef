#pragma once

#include <QRectF>
#include <QString>

class CanvasPicture;

// Where the map goes on the print page and what stands around it: the distances in cm along its
// top and left edges, the colour strip and a note line below it, all inside the sheet's margins.
struct PageMapRoom {
    QRectF frame; // the map's texts stay inside it, the distances and the strip outside; page pixels
    QRectF strip; // the colour strip's room under the map, page pixels
    QRectF note; // the line under the strip, page pixels
};

// Moves the map (the survey's scale already set on `page`) inward, leaving room for the distances
// along its edges and for the strip and the note line under it. Before the page is cleared.
void placeMapOnPage(CanvasPicture &page, int meshCountX, int meshCountY, double spacingCm);

// The room around the map once it is placed (the picture measures the distances' texts).
PageMapRoom pageMapRoom(CanvasPicture &page, int meshCountX, int meshCountY, double spacingCm);

// Writes the distances along the map's top and left edges.
void writeEdgeCoordinates(CanvasPicture &page, int meshCountX, int meshCountY, double spacingCm);

// Writes `text` on the note line under the map.
void writeNoteLine(CanvasPicture &page, const PageMapRoom &room, const QString &text);
