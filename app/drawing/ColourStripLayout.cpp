/*
 * Lays out the colour strip: the area's width, less the unit and a gap, is shared evenly by one
 * swatch per level plus the white one; each number is centred under its swatch and the unit goes
 * at the right. No levels, no measure or an empty area give an empty layout.
 */
#include "drawing/ColourStripLayout.h"

#include "model/SignificantText.h"

#include <QStringList>

#include <algorithm>

namespace {

// Room between a number and its neighbour, and between the strip and the unit, as a share of
// the text height.
constexpr double GapShare = 0.5;

} // namespace

ColourStripLayout layoutColourStrip(const ColourStripRequest &request)
{
    ColourStripLayout strip;
    if (request.levels.empty() || !request.measure || request.area.isEmpty())
        return strip;
    QStringList numbers;
    for (double level : request.levels)
        numbers << significantText(level);
    numbers << QStringLiteral("< ") + significantText(request.levels.back());

    const QSizeF unit = request.measure(request.unit);
    const double gap = unit.height() * GapShare;
    const int count = int(numbers.size());
    // For three levels there are four swatches: an area 400 wide, a unit 40 wide and a gap of 5
    // give (400 − 40 − 5) / 4 = 88.75 each.
    const double swatchWidth = (request.area.width() - unit.width() - gap) / count;
    double widest = 0;
    for (const QString &n : numbers)
        widest = std::max(widest, request.measure(n).width());
    // On two rows the numbers alternate, so each has two swatch widths of room; fits checks
    // against that.
    const int rows = widest + gap <= swatchWidth ? 1 : 2;
    strip.fits = widest + gap <= rows * swatchWidth;
    // Swatches take the height left above the number rows, but never less than half a text height.
    const double swatchHeight = std::max(request.area.height() - rows * unit.height(), unit.height() / 2);

    for (int k = 0; k < count; ++k) {
        const QRectF box(
            request.area.left() + k * swatchWidth, request.area.top(), swatchWidth, swatchHeight);
        strip.swatches.push_back({ box, k + 1 < count ? k : -1 });
        const QSizeF size = request.measure(numbers[k]);
        const double top = box.bottom() + (k % rows) * unit.height();
        strip.texts.push_back(
            { numbers[k], QRectF(box.center().x() - size.width() / 2, top, size.width(), size.height()) });
    }
    // A number at either end stays inside the area and clear of the unit.
    const double unitLeft = request.area.right() - unit.width();
    for (StripText &text : strip.texts) {
        if (text.box.left() < request.area.left())
            text.box.moveLeft(request.area.left());
        if (text.box.right() > unitLeft - gap)
            text.box.moveRight(unitLeft - gap);
    }
    strip.texts.push_back({ request.unit,
        QRectF(unitLeft, request.area.top() + (swatchHeight - unit.height()) / 2, unit.width(),
            unit.height()) });
    return strip;
}
