#include "drawing/ScaleBar.h"

#include <cmath>

namespace {

// Enough digits for any round length, few enough to hide binary fractions (0.1 m, not 0.1000…).
constexpr int LengthDigits = 6;

QString number(double value)
{
    return QString::number(value, 'g', LengthDigits);
}

} // namespace

std::optional<ScaleBar> ScaleBar::forMeshSpacing(double meshSpacingCm)
{
    if (!(meshSpacingCm > 0) || !std::isfinite(meshSpacingCm))
        return std::nullopt;
    const double decade = std::pow(10.0, std::floor(std::log10(meshSpacingCm)));
    double length = 10 * decade;
    for (const double step : { 1.0, 2.0, 5.0 }) {
        // A little tolerance keeps a spacing of exactly 50 cm from rounding up to 1 m.
        if (step * decade >= meshSpacingCm * (1 - 1e-9)) {
            length = step * decade;
            break;
        }
    }
    return ScaleBar { length, length / meshSpacingCm, lengthText(length) };
}

QString lengthText(double centimetres)
{
    if (centimetres >= 100)
        return number(centimetres / 100) + QStringLiteral(" m");
    if (centimetres < 1)
        return number(centimetres * 10) + QStringLiteral(" mm");
    return number(centimetres) + QStringLiteral(" cm");
}
