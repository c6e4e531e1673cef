#include "drawing/RatioColours.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// From the palest to the deepest; white comes before the first.
constexpr std::array<QRgb, 5> Increase = { 0xfddbc7, 0xf4a582, 0xd6604d, 0xb2182b, 0x67001f };
constexpr std::array<QRgb, 5> Reduction = { 0xd1e5f0, 0x92c5de, 0x4393c3, 0x2166ac, 0x053061 };
// A band a tenfold change from 1 (or further) is drawn deepest.
constexpr double DeepestDecades = 1;

} // namespace

QColor ratioBandColour(double low, double high)
{
    const bool boundedAbove = high > 0;
    if (low <= 1 && (!boundedAbove || 1 < high))
        return Qt::white;
    // The band's middle on the logarithmic scale; an open band is taken as reaching a factor 2
    // beyond its bound.
    double middle;
    if (!boundedAbove)
        middle = low * 2;
    else if (low <= 0)
        middle = high / 2;
    else
        middle = std::sqrt(low * high);
    const double decades = std::fabs(std::log10(middle));
    const std::array<QRgb, 5> &ramp = middle > 1 ? Increase : Reduction;
    const double share = std::clamp(decades / DeepestDecades, 0.0, 1.0);
    const std::size_t step = std::min(ramp.size() - 1, std::size_t(share * double(ramp.size() - 1) + 0.5));
    return QColor(ramp[step]);
}
