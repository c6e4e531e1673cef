/*
 * Formats a number to a given count of significant digits, three by default, in plain decimal
 * notation rather than exponent form, with trailing zeros and a bare point removed.
 */
#include "model/SignificantText.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int SignificantDigits = 3;

} // namespace

QString significantText(double value)
{
    return significantText(value, SignificantDigits);
}

QString significantText(double value, int digits)
{
    // NaN and infinities are returned as Qt's own text for them.
    if (!std::isfinite(value))
        return QString::number(value);
    if (value == 0)
        return QStringLiteral("0");
    // The exponent after rounding, from the scientific form: 99.96 rounds to 1.00e+02.
    const QString scientific = QString::number(value, 'e', digits - 1);
    const int exponent = scientific.mid(scientific.indexOf(QLatin1Char('e')) + 1).toInt();
    const double rounded = scientific.toDouble();
    // Decimals reach the last significant digit: 0.012345 gives 1.23e-02, exponent -2, so 4
    // decimals and 0.0123; 1234.5 gives exponent 3 and no decimals, so 1230.
    const int decimals = std::max(0, digits - 1 - exponent);
    QString text = QString::number(rounded, 'f', decimals);
    // Only zeros after the point are dropped, then a bare point: 2.50 becomes 2.5 and 1.00 becomes
    // 1, while 1230 keeps its zero.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}
