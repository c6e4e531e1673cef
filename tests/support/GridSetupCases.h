#pragma once

#include <array>

// Grid set-up examples: the point counts typed and the canvas scale, ratios and font they give.
struct GridSetupCase {
    const char *name;
    int pointsX, pointsY;
    double height, width, top, left, ratioA, ratioB;
    int fontSize;
};

inline constexpr std::array<GridSetupCase, 5> gridSetupCases { {
    { "11x8_X_binds", 11, 8, 1131.4286, 1200, -215.7143, -100, 6.8571, 5.0676, 12 },
    { "5x20_Y_binds", 5, 20, 2100, 2227.2727, -100, -913.6364, 12.7273, 12.5598, 8 },
    { "25x25_Y_binds", 25, 25, 2600, 2757.5758, -100, -178.7879, 15.7576, 15.5502, 6 },
    { "2x2", 2, 2, 300, 318.1818, -100, -109.0909, 1.8182, 1.7943, 12 },
    { "12x11_font10", 12, 11, 1225.7143, 1300, -112.8571, -100, 7.4286, 5.4899, 10 },
} };
