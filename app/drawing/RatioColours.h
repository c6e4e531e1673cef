#pragma once

#include <QColor>

// The colour of a band of a ratio map (this survey ÷ another): white for the band that holds 1
// (about the same), reds for an increase and blues for a reduction, deeper the further the band
// lies from 1 on a logarithmic scale, so that 0.5 and 2 are equally deep. `low` and `high` are the
// band's bounds: `high` 0 for the band above the highest level, `low` 0 for the band below the
// lowest.
QColor ratioBandColour(double low, double high);
