/*
 * Formats doses for the input window's patterns with std::round, which takes halves away from
 * zero. The text is built by hand so that the decimal point stays even when the decimal digit is
 * dropped.
 */
#include "model/NumberPattern.h"

#include "model/SignificantText.h"

#include <cmath>

QString formatOneDecimal(double value)
{
    // For -12.34, tenths is -123, giving integer part 12 and digit 3, so "-12.3". For 7, tenths is
    // 70 and the digit 0 is left out, giving "7.".
    const double tenths = std::round(value * 10.0);
    if (!std::isfinite(tenths))
        return QString::number(value);
    const double wholeTenths = std::fabs(tenths);
    const double integerPart = std::floor(wholeTenths / 10.0);
    const int decimalDigit = static_cast<int>(wholeTenths - integerPart * 10.0);
    QString text = (tenths < 0 ? QStringLiteral("-") : QString()) + QString::number(integerPart, 'f', 0)
        + QLatin1Char('.');
    if (decimalDigit != 0)
        text += QString::number(decimalDigit);
    return text;
}

QString formatPointValue(double value)
{
    // Only positive values under 0.05 reach this branch; 0 and negatives keep "###0.#".
    if (value > 0 && std::round(value * 10.0) == 0)
        return significantText(value);
    return formatOneDecimal(value);
}

QString formatWholeNumber(double value)
{
    const double rounded = std::round(value);
    if (!std::isfinite(rounded))
        return QString::number(value);
    // "-0" would only confuse: -0.4 shows as 0.
    return QString::number(rounded == 0.0 ? 0.0 : rounded, 'f', 0);
}
