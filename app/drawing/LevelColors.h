#pragma once

#include <QColor>

#include <array>

// The fixed colours of the eleven map levels (level 1 first), used by the level rows, the
// colour legends and every drawing of a level.
struct LevelColor {
    int red, green, blue;
};

inline constexpr std::array<LevelColor, 11> LevelColors = { {
    { 255, 0, 255 },
    { 255, 0, 0 },
    { 255, 192, 0 },
    { 255, 255, 0 },
    { 146, 208, 80 },
    { 0, 176, 80 },
    { 0, 176, 240 },
    { 0, 112, 192 },
    { 112, 48, 160 },
    { 126, 126, 126 },
    { 200, 200, 200 },
} };

// The colour of level k = 1 … 11.
inline QColor levelColor(int level)
{
    const LevelColor &c = LevelColors[std::size_t(level - 1)];
    return QColor(c.red, c.green, c.blue);
}
