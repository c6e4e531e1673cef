/*
 * Formats numbers for the canvases and for the print page; the page form trims the blanks of the
 * canvas form and puts back the zero before the point.
 */
#include "ui/NumberText.h"

#include "model/NumberFormat.h"

#include <cmath>

QString printedNumber(double value, int significantDigits)
{
    if (std::isnan(value) || std::isinf(value))
        return QStringLiteral(" %1 ").arg(value);
    const QString digits = NumberFormat::shortestDigits(std::fabs(value), significantDigits);
    // A negative value whose digits round to "0" gets no minus sign.
    const bool negative = value < 0 && digits != QLatin1String("0");
    return (negative ? QLatin1Char('-') : QLatin1Char(' ')) + digits + QLatin1Char(' ');
}

QString pageNumberText(double value, int significantDigits)
{
    QString text = printedNumber(value, significantDigits).trimmed();
    const int point = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (text.mid(point, 1) == QLatin1String("."))
        text.insert(point, QLatin1Char('0'));
    return text;
}
