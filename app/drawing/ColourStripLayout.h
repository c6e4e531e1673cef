#pragma once

#include "drawing/TextMeasure.h"

#include <QRectF>
#include <QString>

#include <vector>

// The colour strip under the map: one swatch per drawn level, highest at the left, then one for
// the area below the lowest level (white with a frame: no colour, but measured), each with its
// lower bound written under it, and the dose unit after the last swatch. All in the page's units.
struct ColourStripRequest {
    std::vector<double> levels; // the drawn levels, highest first
    QString unit;
    QRectF area; // where the strip may go, inside the sheet's margins
    TextMeasure measure;
};

struct StripSwatch {
    QRectF box;
    int level = -1; // index into the levels, or −1: below the lowest level (white, framed)
};

struct StripText {
    QString text;
    QRectF box;
};

struct ColourStripLayout {
    std::vector<StripSwatch> swatches;
    std::vector<StripText> texts; // the numbers in swatch order, then the unit
    // False when a number is wider than its swatch even on two alternating rows: the caller
    // takes a smaller type or a wider area.
    bool fits = true;
};

// Numbers through significantText ("< 20" under the white swatch). The numbers stand centred
// under their swatches, on two alternating rows when one row would make neighbours touch.
ColourStripLayout layoutColourStrip(const ColourStripRequest &request);
