/*
 * Turns doubles into the fixed text forms of the survey files and into the digits shown in boxes.
 * picture() and blankScientific() do their own decimal rounding. decimalDigits() takes the 15
 * significant digits that printf's %.14e form gives, and roundedFixed() cuts that digit string at
 * the wanted place, rounding a half up through incrementDigits(). Rounding therefore follows the
 * printed decimal digits, not the binary value. plain() and plainDigits() instead go through Qt's
 * 'G' formatting in shortestDigits().
 */
#include "model/NumberFormat.h"

#include <QString>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// |value| as 15 significant digits: value = 0.digits × 10^pointPosition.
struct DecimalDigits {
    std::string digits;
    int pointPosition = 0;
};

DecimalDigits decimalDigits(double magnitude)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", magnitude); // d.dddddddddddddde±XX
    DecimalDigits result;
    result.digits.push_back(buffer[0]);
    const char *cursor = buffer + 2;
    while (*cursor >= '0' && *cursor <= '9')
        result.digits.push_back(*cursor++);
    result.pointPosition = std::atoi(cursor + 1) + 1;
    return result;
}

// Adds one unit in the last place of a digit string ("" counts as 0).
void incrementDigits(std::string &digits)
{
    // Carries from the right: trailing 9s become 0 and the first other digit goes up by one. If
    // every digit was 9, or the string is empty, a 1 is put in front, so "999" becomes "1000" and
    // "" becomes "1".
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// |value| rounded to `decimals` places, as integer digits and fraction digits.
void roundedFixed(double magnitude, int decimals, std::string &integerPart, std::string &fraction)
{
    std::string scaled; // |value| × 10^decimals, rounded, as digits
    if (magnitude != 0.0) {
        const DecimalDigits d = decimalDigits(magnitude);
        // keep counts the digits left of the cut at `decimals` places. For 12.5 with 0 decimals:
        // digits "125…", pointPosition 2, keep 2, scaled "12", and digits[2] is '5', so it becomes
        // "13". For 0.0005 with 3 decimals: pointPosition -3, keep 0, scaled "", and digits[0] is
        // '5', so it becomes "1", which reads as .001. A negative keep leaves scaled empty, which
        // reads as 0.
        const int keep = d.pointPosition + decimals;
        if (keep >= 0) {
            const auto available = static_cast<int>(d.digits.size());
            scaled = keep >= available ? d.digits + std::string(keep - available, '0')
                                       : d.digits.substr(0, keep);
            if (keep < available && d.digits[keep] >= '5')
                incrementDigits(scaled);
        }
    }
    // Pads so at least one integer digit stands before the fraction: "1" with 3 decimals becomes
    // "0001", giving integer "0" and fraction "001".
    if (static_cast<int>(scaled.size()) < decimals + 1)
        scaled.insert(0, decimals + 1 - scaled.size(), '0');
    integerPart = scaled.substr(0, scaled.size() - decimals);
    fraction = scaled.substr(scaled.size() - decimals);
    const auto firstNonZero = integerPart.find_first_not_of('0');
    integerPart = firstNonZero == std::string::npos ? "0" : integerPart.substr(firstNonZero);
}

QByteArray picture(double value, int integerDigits, int decimals)
{
    if (!std::isfinite(value))
        value = 0.0;
    std::string integerPart, fraction;
    roundedFixed(std::fabs(value), decimals, integerPart, fraction);
    // Tested on the rounded digits before padding, so a value that rounds to zero, such as -0.0004
    // with three decimals, prints without a minus sign.
    const bool isZero = integerPart == "0" && fraction.find_first_not_of('0') == std::string::npos;
    // A longer integer part is kept whole; only shorter ones are padded with zeros.
    if (static_cast<int>(integerPart.size()) < integerDigits)
        integerPart.insert(0, integerDigits - integerPart.size(), '0');
    std::string text = (value < 0 && !isZero) ? "-" : "";
    text += integerPart;
    if (decimals > 0)
        text += "." + fraction;
    return QByteArray::fromStdString(text);
}

} // namespace

QByteArray NumberFormat::threeDigits(double value)
{
    return picture(value, 3, 0);
}

QByteArray NumberFormat::blankTwoDigits(double value)
{
    return ' ' + picture(value, 2, 0);
}

QByteArray NumberFormat::twoDotThree(double value)
{
    return picture(value, 2, 3);
}

QByteArray NumberFormat::sixDotThree(double value)
{
    return picture(value, 6, 3);
}

QByteArray NumberFormat::blankScientific(double value)
{
    if (!std::isfinite(value) || value == 0.0)
        return " 0.000E+00";
    DecimalDigits d = decimalDigits(std::fabs(value));
    // The four mantissa digits are rounded on the fifth significant digit. All 15 digits exist, so
    // digits[4] is always present.
    std::string mantissa = d.digits.substr(0, 4);
    if (d.digits[4] >= '5')
        incrementDigits(mantissa);
    // The 0.digits form is shifted to d.ddd form: pointPosition 3 for 123.456 gives E+02.
    int exponent = d.pointPosition - 1;
    if (mantissa.size() > 4) { // 9.9996 became 10.000
        mantissa.resize(4);
        ++exponent;
    }
    char buffer[32];
    // %02d pads the exponent to two digits; a three-digit exponent keeps all of its digits.
    std::snprintf(buffer, sizeof buffer, " %s%c.%sE%c%02d", value < 0 ? "-" : "", mantissa[0],
        mantissa.substr(1).c_str(), exponent < 0 ? '-' : '+', std::abs(exponent));
    return buffer;
}

QString NumberFormat::shortestDigits(double value, int significantDigits)
{
    QString digits = QString::number(value, 'G', significantDigits);
    // Only the zero before the point is dropped: "0.5" becomes ".5", and for "-0.25" the character
    // after the minus is removed, giving "-.25".
    if (digits.startsWith(QLatin1String("0.")))
        digits.remove(0, 1);
    else if (digits.startsWith(QLatin1String("-0.")))
        digits.remove(1, 1);
    return digits;
}

QString NumberFormat::plainDigits(const SurveyValue &value)
{
    switch (value.kind()) {
    case SurveyValue::Kind::Empty:
        return QString();
    case SurveyValue::Kind::Int16:
        return QString::number(value.toInt());
    case SurveyValue::Kind::Single:
        if (value.toDouble() == 0.0) // also -0, printed without sign
            return QStringLiteral("0");
        return shortestDigits(static_cast<float>(value.toDouble()), 7);
    case SurveyValue::Kind::Double:
    case SurveyValue::Kind::Text:
        if (value.toDouble() == 0.0)
            return QStringLiteral("0");
        return shortestDigits(value.toDouble(), 15);
    }
    return QString();
}

std::optional<QByteArray> NumberFormat::plain(const SurveyValue &value)
{
    // An empty value gives an empty array rather than nothing, so it is told apart from infinity
    // and NaN.
    if (value.isEmpty())
        return QByteArray();
    const double number = value.toDouble();
    if (!std::isfinite(number))
        return std::nullopt;
    QByteArray digits = plainDigits(value).toLatin1();
    // A minus sign takes the sign position, so only the trailing blank is added; a positive value
    // gets a blank there instead: 0.5 gives " .5 " and -0.5 gives "-.5 ".
    if (digits.startsWith('-'))
        return digits + ' ';
    return ' ' + digits + ' ';
}

double NumberFormat::roundDecimal(double value, int decimals)
{
    // Returned unchanged because picture() would print a non-finite value as 0.
    if (!std::isfinite(value))
        return value;
    // Goes through the text with one integer digit and reads it back. For 2.675 with 2 decimals
    // the %.14e digits are "2675…", keep is 3, the fourth digit is '5', and the text "2.68" gives
    // 2.68.
    return picture(value, 1, decimals).toDouble();
}
