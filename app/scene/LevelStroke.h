#pragma once

#include "drawing/LevelColors.h"

#include <QColor>

// One level as the map draws it: its number k = 1 … 11 (its cell in the colour strip, its row
// in the page's legend), its dose(rate), its colour and the value of the nearest level drawn
// above it (the upper bound of its fill band; 0 when none is). Every drawing of a level takes it
// as an argument.
struct LevelStroke {
    int level = 0;
    double value = 0;
    QColor colour;
    double nextDrawnAbove = 0;

    // Level k with `value`, in its fixed colour, below a drawn level of `nextDrawnAbove`.
    static LevelStroke of(int level, double value, double nextDrawnAbove = 0)
    {
        return { level, value, levelColor(level), nextDrawnAbove };
    }
};
