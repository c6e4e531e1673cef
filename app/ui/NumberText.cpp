#include "ui/NumberText.h"

#include <cmath>

QString printedNumber(double value, int significantDigits)
{
    if (std::isnan(value) || std::isinf(value))
        return QStringLiteral(" %1 ").arg(value);
    // 'g' gives the shortest form with at most that many significant digits; very large or
    // very small magnitudes switch to exponent form ("1E+20", "1E-05").
    QString digits = QString::number(std::fabs(value), 'g', significantDigits);
    digits = digits.toUpper();
    if (digits.startsWith(QLatin1String("0.")))
        digits.remove(0, 1);
    const bool negative = value < 0 && digits != QLatin1String("0");
    return (negative ? QLatin1Char('-') : QLatin1Char(' ')) + digits + QLatin1Char(' ');
}
