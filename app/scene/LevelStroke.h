#pragma once

#include "drawing/LevelColors.h"

#include <QColor>

// One level as the map draws it: its number k = 1 … 11 (its cell in the colour strip, its row
// in the page's legend), its dose(rate) and its colour. Every drawing of a level takes it as an
// argument.
struct LevelStroke {
    int level = 0;
    double value = 0;
    QColor colour;

    // Level k with `value`, in its fixed colour.
    static LevelStroke of(int level, double value) { return { level, value, levelColor(level) }; }
};
