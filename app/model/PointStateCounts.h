#pragma once

#include "model/MeasuredGrid.h"

#include <QString>

// How many points of a grid were not measured, read below the detection limit or filled in: what
// the page says about the values its map stands on.
struct PointStateCounts {
    int notMeasured = 0;
    int belowLimit = 0;
    int filled = 0;

    static PointStateCounts of(const MeasuredGrid &grid);
    // "未測定 6 点、検出限界未満 2 点、補間値 1 点", the states without points left out; empty when
    // every point was measured.
    QString text() const;
};
