#pragma once

// What the map window, its printed page and the batch mode add to the map beyond the levels.
// All off by default: the map and its page are then exactly the plain map. The window remembers
// them between sessions (QSettings); a survey file never holds them.
struct MapPageOptions {
    // The page shows the map alone, without the title block, legend, scale bar and method line.
    bool plain = false;
    // "数値ラベル": each drawn curve carries its value.
    bool labels = false;
    // "測定値表示": a mark and the value at each measured point.
    bool points = false;
    // "連続曲線": levels traced by marching squares on the factor-100 grid.
    bool continuous = false;

    // The options the user chose last, or the defaults.
    static MapPageOptions remembered();
    void remember() const;
};
