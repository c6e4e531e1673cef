#pragma once

namespace engine {

// Fixed-width fields of the result files "F2B_10.dat" and "F2B_100.dat".

constexpr int ResultValueWidth = 10;
constexpr int ResultCountWidth = 3;

// A value as its field says it: (negative ? -1 : 1) x 0.ddd x 10^exponent, `digits` the three
// significant digits ddd (100 ... 999; 0 for zero).
struct ResultDigits {
    bool negative = false;
    int digits = 0;
    int exponent = 0;
};

// The rounding formatResultValue() writes (see there), as numbers.
ResultDigits roundResultValue(float value);
// The same rounding of `count` values into `out`, for a whole refined line at once: value by
// value, handing back the three numbers costs more than the rounding itself.
void roundResultValues(const float *values, int count, ResultDigits *out);

// Writes value as exactly ten characters " 0.dddE+dd": sign position (blank or minus), "0.", three
// significant digits, exponent. The digits are the exact decimal value of the float rounded half
// away from zero (2345 gives 0.235E+04); zero gives " 0.000E+00". Infinity is written as the
// largest finite float and NaN as zero, so every field stays a readable number.
// Returns out + ResultValueWidth.
char *formatResultValue(float value, char *out);

// Writes count right-aligned in three blank-filled columns ("  5", " 25"); count is 0 ... 999.
char *formatResultCount(int count, char *out);

} // namespace engine
