#include "ResultFormat.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int SignificantDigits = 3;

// Powers of ten that a double holds exactly: one multiplication or division by them is correctly
// rounded, which keeps the scaled value within half an ulp of the exact one.
constexpr int ExactPowerLimit = 22;
constexpr std::array<double, ExactPowerLimit + 1> exactPowersOfTen = [] {
    std::array<double, ExactPowerLimit + 1> powers {};
    double power = 1;
    for (double &entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

struct DigitTables {
    std::array<std::array<char, 3>, 1000> threeDigits {};
    std::array<std::array<char, 2>, 100> twoDigits {};
};
constexpr DigitTables digitTables = [] {
    DigitTables tables;
    for (int n = 0; n < 1000; ++n)
        tables.threeDigits[n] = { char('0' + n / 100), char('0' + n / 10 % 10), char('0' + n % 10) };
    for (int n = 0; n < 100; ++n)
        tables.twoDigits[n] = { char('0' + n / 10), char('0' + n % 10) };
    return tables;
}();

char *writeField(bool negative, int digits, int exponent, char *out)
{
    out[0] = negative ? '-' : ' ';
    out[1] = '0';
    out[2] = '.';
    std::memcpy(out + 3, digitTables.threeDigits[digits].data(), 3);
    out[6] = 'E';
    out[7] = exponent < 0 ? '-' : '+';
    std::memcpy(out + 8, digitTables.twoDigits[std::abs(exponent)].data(), 2);
    return out + ResultValueWidth;
}

// magnitude * 10^power in one correctly rounded operation, or NaN outside the exact table.
double scaleByPowerOfTen(double magnitude, int power)
{
    if (power >= 0 && power <= ExactPowerLimit)
        return magnitude * exactPowersOfTen[power];
    if (power < 0 && -power <= ExactPowerLimit)
        return magnitude / exactPowersOfTen[-power];
    return NAN;
}

// Rounds from the exact decimal expansion, which printf gives in full for a double: used for
// values outside the fast range and for values within rounding error of a tie.
char *formatExactly(bool negative, double magnitude, char *out)
{
    // A float has at most 112 significant decimal digits (the smallest subnormal); 120 keeps all.
    char text[160];
    std::snprintf(text, sizeof text, "%.120e", magnitude);
    int digits = (text[0] - '0') * 100 + (text[2] - '0') * 10 + (text[3] - '0');
    int exponent = std::atoi(std::strchr(text, 'e') + 1) + 1;
    if (text[4] >= '5')
        ++digits;
    if (digits == 1000) {
        digits = 100;
        ++exponent;
    }
    return writeField(negative, digits, exponent, out);
}

} // namespace

char *formatResultValue(float value, char *out)
{
    if (value == 0 || std::isnan(value))
        return writeField(false, 0, 0, out);
    const bool negative = value < 0;
    const double magnitude = std::isinf(value) ? FLT_MAX : std::fabs(static_cast<double>(value));

    // Decimal exponent e with 10^(e-1) <= magnitude < 10^e, first estimated from the binary one.
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent);
    int exponent = static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398120)) + 1;
    double scaled = scaleByPowerOfTen(magnitude, SignificantDigits - exponent);
    if (scaled >= 1000) {
        ++exponent;
        scaled = scaleByPowerOfTen(magnitude, SignificantDigits - exponent);
    } else if (scaled < 100) {
        --exponent;
        scaled = scaleByPowerOfTen(magnitude, SignificantDigits - exponent);
    }
    if (!(scaled >= 100 && scaled < 1000))
        return formatExactly(negative, magnitude, out);

    int digits = static_cast<int>(scaled);
    const double fraction = scaled - digits; // exact: scaled < 1024
    constexpr double TieMargin = 1e-9;       // far above the error of one rounded operation
    if (std::fabs(fraction - 0.5) < TieMargin)
        return formatExactly(negative, magnitude, out);
    if (fraction > 0.5)
        ++digits;
    if (digits == 1000) {
        digits = 100;
        ++exponent;
    }
    return writeField(negative, digits, exponent, out);
}

char *formatResultCount(int count, char *out)
{
    const std::array<char, 3> &digits = digitTables.threeDigits[count];
    const int leadingBlanks = count < 10 ? 2 : count < 100 ? 1 : 0;
    for (int column = 0; column < ResultCountWidth; ++column)
        out[column] = column < leadingBlanks ? ' ' : digits[column];
    return out + ResultCountWidth;
}
