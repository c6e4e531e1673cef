#include "ResultFormat.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace engine {

namespace {

constexpr int SignificantDigits = 3;

// A value as its field says it: (negative ? -1 : 1) x 0.ddd x 10^exponent, `digits` the three
// significant digits ddd (100 ... 999; 0 for zero).
struct ResultDigits {
    bool negative = false;
    int digits = 0;
    int exponent = 0;
};
constexpr int ExponentFieldCount = 256; // biased binary exponents of a float
constexpr int SmallestPower = -40; // 10^-40 ... 10^45 cover every normal float's scaling
constexpr int LargestPower = 45;

// Whole pieces of the field, copied with one store each: " 0.dddE" for every digit triple and
// "+dd" / "-dd" for every exponent a float can have (-45 ... +39, with margin).
constexpr int ExponentOffset = 64;
struct FieldTables {
    std::array<std::array<char, 8>, 1000> head {};
    std::array<std::array<char, 4>, 2 * ExponentOffset> exponent {};
    std::array<std::array<char, 4>, 1000> count {};
};
constexpr FieldTables fieldTables = [] {
    FieldTables tables;
    for (int n = 0; n < 1000; ++n) {
        const char hundreds = char('0' + n / 100), tens = char('0' + n / 10 % 10), ones = char('0' + n % 10);
        tables.head[n] = { ' ', '0', '.', hundreds, tens, ones, 'E', 0 };
        tables.count[n] = { n < 100 ? ' ' : hundreds, n < 10 ? ' ' : tens, ones, 0 };
    }
    for (int e = -ExponentOffset; e < ExponentOffset; ++e) {
        const int magnitude = (e < 0 ? -e : e) % 100;
        tables.exponent[e + ExponentOffset]
            = { e < 0 ? '-' : '+', char('0' + magnitude / 10), char('0' + magnitude % 10), 0 };
    }
    return tables;
}();

// Per binary exponent of a normal float: the decimal exponent e of its binade's low end
// (10^(e-1) <= 2^b < 10^e) and the power 10^e at which the binade moves on to e + 1.
struct ScalingTables {
    std::array<double, LargestPower - SmallestPower + 1> powersOfTen {};
    std::array<int, ExponentFieldCount> decimalExponent {};
    std::array<double, ExponentFieldCount> nextPowerOfTen {};
    // The same per binary exponent in one place for fieldNumbers(): the power at which the
    // binade moves on, the factors that bring the three digits before the point below and
    // from that power on, and the decimal exponent below it.
    struct Binade {
        double next = 0;
        double scaleBelow = 0;
        double scaleFrom = 0;
        int exponent = 0;
    };
    std::array<Binade, ExponentFieldCount> binades {};

    ScalingTables()
    {
        // strtod rounds correctly; each power is within half an ulp of the exact one.
        for (int power = SmallestPower; power <= LargestPower; ++power)
            powersOfTen[power - SmallestPower] = std::strtod(("1e" + std::to_string(power)).c_str(), nullptr);
        for (int field = 1; field < ExponentFieldCount - 1; ++field) {
            const double binadeStart = std::ldexp(1.0, field - 127);
            int exponent = static_cast<int>(std::floor(std::log10(binadeStart))) + 1;
            while (powerOfTen(exponent - 1) > binadeStart)
                --exponent;
            while (powerOfTen(exponent) <= binadeStart)
                ++exponent;
            decimalExponent[field] = exponent;
            nextPowerOfTen[field] = powerOfTen(exponent);
            binades[field] = { powerOfTen(exponent), powerOfTen(SignificantDigits - exponent),
                powerOfTen(SignificantDigits - exponent - 1), exponent };
        }
    }
    double powerOfTen(int power) const { return powersOfTen[power - SmallestPower]; }
};
const ScalingTables scaling;

char *writeField(bool negative, int digits, int exponent, char *out)
{
    std::memcpy(out, fieldTables.head[digits].data(), 8); // the eighth byte is overwritten next
    std::memcpy(out + 7, fieldTables.exponent[exponent + ExponentOffset].data(), 3);
    if (negative)
        out[0] = '-';
    return out + ResultValueWidth;
}

// Rounds from the exact decimal expansion, which printf gives in full for a double: used for
// subnormal values and for values within rounding error of a tie.
ResultDigits roundExactly(bool negative, double magnitude)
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
    return { negative, digits, exponent };
}

// The rounding formatResultValue() writes (see there), as numbers; inline, for fieldNumbers()'
// loop.
inline ResultDigits roundedDigits(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = bits >> 31;
    const int field = static_cast<int>(bits >> 23) & 0xff;
    // Rare cases first, all decided by the exponent field: zero and subnormals, infinity and NaN.
    if (field == 0 || field == 0xff) {
        if (std::isnan(value) || value == 0)
            return {};
        return roundExactly(negative, std::isinf(value) ? FLT_MAX : std::fabs(value));
    }

    // |value| = 0.ddd... * 10^exponent; scaled = ddd.ddd... The multiplication is off by at most
    // about two ulps of scaled, far below the margin within which a tie is settled exactly.
    const double magnitude = std::fabs(static_cast<double>(value));
    int exponent = scaling.decimalExponent[field] + (magnitude >= scaling.nextPowerOfTen[field]);
    const double scaled = magnitude * scaling.powerOfTen(SignificantDigits - exponent);
    int digits = static_cast<int>(scaled);
    const double fraction = scaled - digits; // exact: scaled < 1024
    constexpr double TieMargin = 1e-9;
    if (std::fabs(fraction - 0.5) < TieMargin)
        return roundExactly(negative, magnitude);
    digits += fraction > 0.5;
    // 999.5 and above round up to the next power of ten, as does a value that the comparison
    // with an inexact power of ten put one decade too low.
    if (digits >= 1000) {
        digits = 100;
        ++exponent;
    }
    return { negative, digits, exponent };
}

} // namespace

void fieldNumbers(const float *values, int count, double *out)
{
    constexpr double NotPlain = std::numeric_limits<double>::quiet_NaN();
    const auto numberOf = [](const ResultDigits &rounded, double &number) {
        if (rounded.negative || !fieldNumber(rounded.digits, rounded.exponent, number))
            number = NotPlain;
    };
    for (int k = 0; k < count; ++k) {
        std::uint32_t bits;
        std::memcpy(&bits, &values[k], sizeof bits);
        const unsigned field = (bits >> 23) & 0xff;
        // Negative values, zero, subnormals, infinity and NaN as roundedDigits() takes them.
        if ((bits >> 31) != 0 || field == 0 || field == 0xff) {
            numberOf(roundedDigits(values[k]), out[k]);
            continue;
        }
        // roundedDigits() for a positive normal value, its steps taken together: the digits
        // are scaled + 0.5 cut to a whole number, decided here unless the value lies within
        // rounding error of a tie.
        const ScalingTables::Binade &binade = scaling.binades[field];
        const double magnitude = static_cast<double>(values[k]);
        const bool from = magnitude >= binade.next;
        const double shifted = magnitude * (from ? binade.scaleFrom : binade.scaleBelow) + 0.5;
        const int digits = static_cast<int>(shifted);
        const double above = shifted - digits;
        constexpr double TieMargin = 1e-9;
        if (above < TieMargin || above > 1 - TieMargin || digits >= 1000) {
            numberOf(roundedDigits(values[k]), out[k]);
            continue;
        }
        const int scale = binade.exponent + int(from) - SignificantDigits;
        if (scale >= 0)
            out[k] = scale <= ExactPowerLimit ? digits * ExactPowersOfTen[scale] : NotPlain;
        else
            out[k] = scale >= -ExactPowerLimit ? digits / ExactPowersOfTen[-scale] : NotPlain;
    }
}

char *formatResultValue(float value, char *out)
{
    const ResultDigits rounded = roundedDigits(value);
    return writeField(rounded.negative, rounded.digits, rounded.exponent, out);
}

char *formatResultCount(int count, char *out)
{
    std::memcpy(out, fieldTables.count[count].data(), ResultCountWidth);
    return out + ResultCountWidth;
}

} // namespace engine
