#include "drawing/BandFill.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double FillBoxSize = 0.5;
constexpr int Tile = 64;

// For each pixel index along one axis, the first and last element whose box touches it
// (first > last where none does). Element e spans [e, e + 0.5] in user units: a box paints the
// pixels from the one holding its first corner to the one holding its second. Where a pixel is
// narrower than the gap of half a unit between two boxes, boxes would leave unpainted pixel rows
// and columns inside a band; there each element paints its whole cell [e, e + 1) instead.
struct PixelSpans {
    std::vector<int> first;
    std::vector<int> last;

    PixelSpans(int lastElement, int pixelCount, const std::function<double(double)> &toPixel)
        : first(std::size_t(pixelCount), lastElement + 1)
        , last(std::size_t(pixelCount), -1)
    {
        const bool wholeCells = std::abs(toPixel(1) - toPixel(0)) > 1 / FillBoxSize;
        for (int e = 0; e <= lastElement; ++e) {
            double a = toPixel(e);
            double b = toPixel(e + (wholeCells ? 1.0 : FillBoxSize));
            if (a > b)
                std::swap(a, b);
            a = std::floor(a);
            b = wholeCells ? std::ceil(b) - 1 : std::floor(b);
            if (b < 0 || a >= pixelCount)
                continue;
            const int from = int(std::max(a, 0.0));
            const int to = int(std::min(b, double(pixelCount - 1)));
            for (int p = from; p <= to; ++p) {
                first[std::size_t(p)] = std::min(first[std::size_t(p)], e);
                last[std::size_t(p)] = std::max(last[std::size_t(p)], e);
            }
        }
    }
};

} // namespace

BandMask::BandMask(const ConstGridView &grid, int xmax, int ymax, const FillBand &band)
    : m_xmax(xmax)
    , m_ymax(ymax)
    , m_cells(std::size_t(xmax + 1) * std::size_t(ymax + 1))
{
    // Tiles keep both the grid reads and the transposed writes within a few memory pages.
    for (int y0 = 0; y0 <= ymax; y0 += Tile) {
        const int y1 = std::min(y0 + Tile - 1, ymax);
        for (int x0 = 0; x0 <= xmax; x0 += Tile) {
            const int x1 = std::min(x0 + Tile - 1, xmax);
            for (int y = y0; y <= y1; ++y) {
                const double *value = &grid(x0, y);
                std::uint8_t *cell = &m_cells[index(x0, y)];
                const std::size_t columnBytes = std::size_t(ymax) + 1;
                std::uint8_t anyInRow = 0;
                for (int x = x0; x <= x1; ++x) {
                    const std::uint8_t inBand = band.contains(*value) ? 1 : 0;
                    *cell = inBand;
                    anyInRow |= inBand;
                    value += grid.strideX();
                    cell += columnBytes;
                }
                m_any = m_any || anyInRow;
            }
        }
    }
}

QImage rasterizeBand(const BandMask &mask, const CanvasScale &scale, QSize pixels, const QColor &color,
    const std::function<void()> &afterColumn)
{
    const int width = pixels.width();
    const int height = pixels.height();
    QImage layer(pixels, QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    if (width <= 0 || height <= 0)
        return layer;

    const QRectF area(0, 0, width, height);
    const PixelSpans columns(mask.xmax(), width, [&](double x) { return scale.toDeviceX(x, area); });
    const PixelSpans rows(mask.ymax(), height, [&](double y) { return scale.toDeviceY(y, area); });

    const std::size_t rowCount = std::size_t(mask.ymax()) + 1;
    std::vector<std::uint8_t> columnUnion(rowCount);
    std::vector<int> paintedBefore(rowCount + 1); // painted elements among y < index
    std::vector<std::uint8_t> paintedPixels(std::size_t(width) * std::size_t(height)); // column by column
    int unionFirst = -1;
    int unionLast = -2;

    for (int px = 0; px < width; ++px) {
        const int xa = columns.first[std::size_t(px)];
        const int xb = columns.last[std::size_t(px)];
        if (xa <= xb) {
            if (xa != unionFirst || xb != unionLast) {
                std::copy_n(mask.column(xa), rowCount, columnUnion.begin());
                for (int x = xa + 1; x <= xb; ++x) {
                    const std::uint8_t *cells = mask.column(x);
                    for (std::size_t y = 0; y < rowCount; ++y)
                        columnUnion[y] |= cells[y];
                }
                for (std::size_t y = 0; y < rowCount; ++y)
                    paintedBefore[y + 1] = paintedBefore[y] + columnUnion[y];
                unionFirst = xa;
                unionLast = xb;
            }
            std::uint8_t *out = &paintedPixels[std::size_t(px) * std::size_t(height)];
            for (int py = 0; py < height; ++py) {
                const int ya = rows.first[std::size_t(py)];
                const int yb = rows.last[std::size_t(py)];
                out[py] = ya <= yb && paintedBefore[std::size_t(yb) + 1] > paintedBefore[std::size_t(ya)];
            }
        }
        if (afterColumn)
            afterColumn();
    }

    // Into the row-by-row image, tile by tile.
    const QRgb rgb = color.rgba();
    for (int y0 = 0; y0 < height; y0 += Tile) {
        const int y1 = std::min(y0 + Tile, height);
        for (int x0 = 0; x0 < width; x0 += Tile) {
            const int x1 = std::min(x0 + Tile, width);
            for (int py = y0; py < y1; ++py) {
                auto *line = reinterpret_cast<QRgb *>(layer.scanLine(py));
                for (int px = x0; px < x1; ++px) {
                    if (paintedPixels[std::size_t(px) * std::size_t(height) + std::size_t(py)])
                        line[px] = rgb;
                }
            }
        }
    }
    return layer;
}
