#include "ResultFormat.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#if defined(__x86_64__)
#include <immintrin.h>
#endif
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
    // For fieldNumbers(), per binary exponent: the factors that bring the three digits before
    // the point below nextPowerOfTen and from it on.
    std::array<double, ExponentFieldCount> scaleBelow {};
    std::array<double, ExponentFieldCount> scaleFrom {};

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
            scaleBelow[field] = powerOfTen(SignificantDigits - exponent);
            scaleFrom[field] = powerOfTen(SignificantDigits - exponent - 1);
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

namespace {

constexpr double NotPlain = std::numeric_limits<double>::quiet_NaN();
// Within this of a tie the digits are settled from the exact decimal expansion.
constexpr double TieMargin = 1e-9;

// fieldNumbers() for one value: roundedDigits() for a positive normal value with its steps taken
// together (the digits are scaled + 0.5 cut to a whole number, decided here unless the value lies
// within rounding error of a tie), and roundedDigits() itself for every other value.
inline double fieldNumberOf(float value)
{
    const auto numberOf = [](const ResultDigits &rounded) {
        double number = NotPlain;
        return !rounded.negative && fieldNumber(rounded.digits, rounded.exponent, number) ? number : NotPlain;
    };
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const unsigned field = (bits >> 23) & 0xff;
    if ((bits >> 31) != 0 || field == 0 || field == 0xff)
        return numberOf(roundedDigits(value));
    const double magnitude = static_cast<double>(value);
    const bool from = magnitude >= scaling.nextPowerOfTen[field];
    const double shifted = magnitude * (from ? scaling.scaleFrom[field] : scaling.scaleBelow[field]) + 0.5;
    const int digits = static_cast<int>(shifted);
    const double above = shifted - digits;
    if (above < TieMargin || above > 1 - TieMargin || digits >= 1000)
        return numberOf(roundedDigits(value));
    double number = NotPlain;
    return fieldNumber(digits, scaling.decimalExponent[field] + int(from), number) ? number : NotPlain;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KELVO_FIELD_NUMBERS_AVX2 1
// Four elements of `table` (the plain gathers leave their unused source undefined, which the
// compiler warns of).
__attribute__((target("avx2"))) inline __m256d gathered(const double *table, __m128i index)
{
    const __m256d all = _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
    return _mm256_mask_i32gather_pd(_mm256_setzero_pd(), table, index, all, 8);
}
__attribute__((target("avx2"))) inline __m128i gathered(const int *table, __m128i index)
{
    const __m128i all = _mm_set1_epi32(-1);
    return _mm_mask_i32gather_epi32(_mm_setzero_si128(), table, index, all, 4);
}

// fieldNumberOf() four values at a time, the same operations on each (each correctly rounded, so
// the numbers are the same bit for bit); a group with a value that needs more than the plain
// steps goes through fieldNumberOf(). Returns how many values were done, a multiple of four.
__attribute__((target("avx2"))) int fieldNumbersFourAtATime(const float *values, int count, double *out)
{
    const __m256d half = _mm256_set1_pd(0.5);
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256d margin = _mm256_set1_pd(TieMargin);
    const __m256d lastBeforeTie = _mm256_set1_pd(1 - TieMargin);
    const __m128i fieldMask = _mm_set1_epi32(0xff);
    const __m128i mostDigits = _mm_set1_epi32(999);
    const __m256d lowestScale = _mm256_set1_pd(-ExactPowerLimit + SignificantDigits);
    const __m256d highestScale = _mm256_set1_pd(ExactPowerLimit + SignificantDigits);
    const __m256d zero = _mm256_setzero_pd();
    int k = 0;
    for (; k + 4 <= count; k += 4) {
        const __m128 value = _mm_loadu_ps(values + k);
        const __m128i field = _mm_and_si128(_mm_srli_epi32(_mm_castps_si128(value), 23), fieldMask);
        const bool plain = _mm_movemask_ps(value) == 0
            && _mm_movemask_epi8(_mm_or_si128(
                   _mm_cmpeq_epi32(field, _mm_setzero_si128()), _mm_cmpeq_epi32(field, fieldMask)))
                == 0;
        if (plain) {
            const __m256d magnitude = _mm256_cvtps_pd(value);
            const __m256d next = gathered(scaling.nextPowerOfTen.data(), field);
            const __m256d from = _mm256_cmp_pd(magnitude, next, _CMP_GE_OQ);
            const __m256d factor = _mm256_blendv_pd(
                gathered(scaling.scaleBelow.data(), field), gathered(scaling.scaleFrom.data(), field), from);
            const __m256d shifted = _mm256_add_pd(_mm256_mul_pd(magnitude, factor), half);
            const __m128i digits = _mm256_cvttpd_epi32(shifted);
            const __m256d whole = _mm256_cvtepi32_pd(digits);
            const __m256d above = _mm256_sub_pd(shifted, whole);
            // The decimal exponent, as a double; the power of ten it asks for must be exact.
            const __m256d exponent
                = _mm256_add_pd(_mm256_cvtepi32_pd(gathered(scaling.decimalExponent.data(), field)),
                    _mm256_and_pd(from, one));
            const __m256d unsettled = _mm256_or_pd(_mm256_or_pd(_mm256_cmp_pd(above, margin, _CMP_LT_OQ),
                                                       _mm256_cmp_pd(above, lastBeforeTie, _CMP_GT_OQ)),
                _mm256_or_pd(_mm256_cmp_pd(exponent, lowestScale, _CMP_LT_OQ),
                    _mm256_cmp_pd(exponent, highestScale, _CMP_GT_OQ)));
            if (_mm256_movemask_pd(unsettled) == 0
                && _mm_movemask_epi8(_mm_cmpgt_epi32(digits, mostDigits)) == 0) {
                const __m256d scale = _mm256_sub_pd(exponent, _mm256_set1_pd(SignificantDigits));
                const __m256d upward = _mm256_cmp_pd(scale, zero, _CMP_GE_OQ);
                const __m256d size = _mm256_blendv_pd(_mm256_sub_pd(zero, scale), scale, upward);
                const __m256d power = gathered(ExactPowersOfTen, _mm256_cvttpd_epi32(size));
                _mm256_storeu_pd(out + k,
                    _mm256_blendv_pd(_mm256_div_pd(whole, power), _mm256_mul_pd(whole, power), upward));
                continue;
            }
        }
        for (int j = k; j < k + 4; ++j)
            out[j] = fieldNumberOf(values[j]);
    }
    return k;
}
#endif

} // namespace

void fieldNumbers(const float *values, int count, double *out)
{
    int k = 0;
#ifdef KELVO_FIELD_NUMBERS_AVX2
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        k = fieldNumbersFourAtATime(values, count, out);
#endif
    for (; k < count; ++k)
        out[k] = fieldNumberOf(values[k]);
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
