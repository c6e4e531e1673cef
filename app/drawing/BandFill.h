#pragma once

#include "drawing/CanvasScale.h"
#include "model/GridView.h"

#include <QColor>
#include <QImage>
#include <QSize>

#include <cstdint>
#include <functional>
#include <vector>

// The values a level paints in fill mode: level 1 everything at or above its value, level k
// the band from its own value up to that of level k − 1, both bounds included.
struct FillBand {
    double low = 0;
    double high = 0;
    bool bounded = false;

    static FillBand forLevel(int level, double value, double previousLevelValue)
    {
        return level <= 1 ? FillBand { value, 0, false } : FillBand { value, previousLevelValue, true };
    }
    bool contains(double v) const { return v >= low && (!bounded || v <= high); }
};

// Which elements (x, y), x = 0 … xmax, y = 0 … ymax, of the hundredfold grid lie in the band;
// worked out once per level and shared by both canvases.
class BandMask {
public:
    BandMask(const ConstGridView &grid, int xmax, int ymax, const FillBand &band);

    int xmax() const { return m_xmax; }
    int ymax() const { return m_ymax; }
    bool painted(int x, int y) const { return m_cells[index(x, y)] != 0; }
    // True when at least one element is painted.
    bool any() const { return m_any; }
    // The elements of column x, y = 0 … ymax, one byte each.
    const std::uint8_t *column(int x) const { return &m_cells[index(x, 0)]; }

private:
    std::size_t index(int x, int y) const
    {
        return std::size_t(x) * std::size_t(m_ymax + 1) + std::size_t(y);
    }

    int m_xmax;
    int m_ymax;
    bool m_any = false;
    std::vector<std::uint8_t> m_cells; // column by column
};

// The layer (ARGB, transparent elsewhere) that painting a filled box from (x, y) to
// (x + 0.5, y + 0.5) for every painted element would give on an image of `pixels` under
// `scale`: a box paints every pixel from the one holding its first corner to the one holding
// its second corner. Along an axis whose pixels are smaller than half a unit the box covers the
// element's whole cell, so that bands stay solid. Computed pixel column by pixel column from the
// mask instead of box by box; afterColumn runs after each pixel column.
QImage rasterizeBand(const BandMask &mask, const CanvasScale &scale, QSize pixels, const QColor &color,
    const std::function<void()> &afterColumn);
