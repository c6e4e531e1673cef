// Fill mode: which values a level paints, and the pixel layer that stands for painting one
// 0.5-unit box per painted element.
#include "drawing/BandFill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

TEST(FillBandTest, LevelOnePaintsFromItsValueUpOthersTheBandUpToThePreviousLevel)
{
    struct Case {
        const char *name;
        int level;
        double value, previous;
        std::vector<double> painted, notPainted;
    };
    const Case cases[] = {
        { "level 1: at or above its value", 1, 10, 0, { 10, 11, 1e6 }, { 9.99, 0 } },
        { "level 2 below level 1: both bounds included", 2, 5, 10, { 5, 7, 10 }, { 4.99, 10.01 } },
        { "previous level never set", 2, 5, 0, {}, { 0, 5, 7, 10 } },
        { "previous level lower", 3, 5, 4, {}, { 4, 4.5, 5, 6 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const FillBand band = FillBand::forLevel(c.level, c.value, c.previous);
        for (double v : c.painted)
            EXPECT_TRUE(band.contains(v)) << v;
        for (double v : c.notPainted)
            EXPECT_FALSE(band.contains(v)) << v;
    }
}

// Painting every box the slow way: each box covers the pixels from the one holding (x, y) to
// the one holding (x + 0.5, y + 0.5); with wholeCells, the pixels that the cell [x, x + 1) ×
// [y, y + 1) overlaps.
QImage paintEveryBox(
    const BandMask &mask, const CanvasScale &scale, QSize pixels, QRgb colour, bool wholeCells = false)
{
    QImage layer(pixels, QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    const QRectF area(0, 0, pixels.width(), pixels.height());
    for (int x = 0; x <= mask.xmax(); ++x) {
        for (int y = 0; y <= mask.ymax(); ++y) {
            if (!mask.painted(x, y))
                continue;
            const double size = wholeCells ? 1.0 : 0.5;
            const QPointF a = scale.toDevice({ double(x), double(y) }, area);
            const QPointF b = scale.toDevice({ x + size, y + size }, area);
            const auto last = [&](double v) { return int(wholeCells ? std::ceil(v) - 1 : std::floor(v)); };
            const int px0 = int(std::floor(std::min(a.x(), b.x())));
            const int px1 = last(std::max(a.x(), b.x()));
            const int py0 = int(std::floor(std::min(a.y(), b.y())));
            const int py1 = last(std::max(a.y(), b.y()));
            for (int px = std::max(px0, 0); px <= std::min(px1, pixels.width() - 1); ++px)
                for (int py = std::max(py0, 0); py <= std::min(py1, pixels.height() - 1); ++py)
                    layer.setPixel(px, py, colour);
        }
    }
    return layer;
}

TEST(BandFillTest, LayerEqualsPaintingEveryBox)
{
    // Smooth hills with noise, so that bands have ragged edges and single-element islands.
    constexpr int Xmax = 120;
    constexpr int Ymax = 90;
    std::vector<double> cells(std::size_t(Xmax + 1) * (Ymax + 1));
    std::mt19937 random(7);
    std::uniform_real_distribution<double> noise(-3, 3);
    for (int y = 0; y <= Ymax; ++y)
        for (int x = 0; x <= Xmax; ++x)
            cells[std::size_t(y) * (Xmax + 1) + x]
                = 50 + 30 * std::sin(x / 13.0) * std::cos(y / 9.0) + noise(random);
    const BandMask mask(ConstGridView(cells.data(), { Xmax + 1, Ymax + 1 }, 1, Xmax + 1), Xmax, Ymax,
        FillBand::forLevel(2, 40, 60));

    struct Case {
        const char *name;
        CanvasScale scale;
        QSize pixels;
    };
    const Case cases[] = {
        { "pixels larger than an element, with margins", { -30, -20, 200, 150 }, { 67, 50 } },
        { "about one element per pixel", { -10, -10, 140, 110 }, { 140, 110 } },
        { "canvas showing part of the grid", { 60, 40, 30, 30 }, { 50, 50 } },
    };
    const QColor colour(0, 176, 80);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int columns = 0;
        const QImage layer = rasterizeBand(mask, c.scale, c.pixels, colour, [&] { ++columns; });
        EXPECT_EQ(columns, c.pixels.width());
        const QImage expected = paintEveryBox(mask, c.scale, c.pixels, colour.rgba());
        ASSERT_EQ(layer.size(), expected.size());
        int differences = 0;
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x)
                differences += layer.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(differences, 0);
    }
}

TEST(BandFillTest, PixelsSmallerThanHalfAUnitPaintWholeCellsSoBandsStaySolid)
{
    // Every element painted; at 0.13 units per pixel 0.5-unit boxes would leave gaps.
    constexpr int Xmax = 20;
    constexpr int Ymax = 15;
    std::vector<double> cells(std::size_t(Xmax + 1) * (Ymax + 1), 5.0);
    cells[std::size_t(7) * (Xmax + 1) + 9] = 0; // one element outside the band
    const BandMask mask(ConstGridView(cells.data(), { Xmax + 1, Ymax + 1 }, 1, Xmax + 1), Xmax, Ymax,
        FillBand::forLevel(1, 1, 0));
    const CanvasScale scale(-5, -5, 40, 30);
    const QSize pixels(300, 230);
    const QColor colour(0, 176, 80);
    const QImage layer = rasterizeBand(mask, scale, pixels, colour, {});
    const QImage expected = paintEveryBox(mask, scale, pixels, colour.rgba(), true);
    EXPECT_TRUE(layer == expected);
    // Solid from the first element to the end of the last cell, except the one cell left out.
    const QRectF area(0, 0, pixels.width(), pixels.height());
    const QPoint inside = scale.toDevice({ 4.5, 3.5 }, area).toPoint();
    const QPoint between = scale.toDevice({ 4.8, 3.8 }, area).toPoint(); // in the gap of the boxes
    const QPoint leftOut = scale.toDevice({ 9.5, 7.5 }, area).toPoint();
    EXPECT_EQ(layer.pixelColor(inside), colour);
    EXPECT_EQ(layer.pixelColor(between), colour);
    EXPECT_EQ(layer.pixelColor(leftOut).alpha(), 0);
}

} // namespace
