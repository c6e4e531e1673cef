#pragma once

namespace engine {

// Fixed-width fields of the result files "F2B_10.dat" and "F2B_100.dat".

constexpr int ResultValueWidth = 10;
constexpr int ResultCountWidth = 3;

// The powers of ten a double holds exactly: 10^0 ... 10^22.
inline constexpr double ExactPowersOfTen[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };
inline constexpr int ExactPowerLimit = 22;

// The number a field " 0.dddE+ee" stands for, from its three digits ddd (0 ... 999) and its
// exponent ee, correctly rounded to a double: ddd times or divided by an exact power of ten, one
// rounding. False when that power lies beyond the exact ones (10^22).
inline bool fieldNumber(int digits, int exponent, double &value)
{
    const int scale = exponent - 3;
    if (scale > ExactPowerLimit || scale < -ExactPowerLimit)
        return false;
    value = scale >= 0 ? digits * ExactPowersOfTen[scale] : digits / ExactPowersOfTen[-scale];
    return true;
}

// For each of `count` values, the number its field (formatResultValue) stands for, as
// fieldNumber() gives it, into `out`: the refined values as a reader of the result files gets
// them, without the text. NaN where the field is negative or its power of ten lies beyond the
// exact ones; the caller reads such a field's text instead.
void fieldNumbers(const float *values, int count, double *out);

// Writes value as exactly ten characters " 0.dddE+dd": sign position (blank or minus), "0.", three
// significant digits, exponent. The digits are the exact decimal value of the float rounded half
// away from zero (2345 gives 0.235E+04); zero gives " 0.000E+00". Infinity is written as the
// largest finite float and NaN as zero, so every field stays a readable number.
// Returns out + ResultValueWidth.
char *formatResultValue(float value, char *out);

// Writes count right-aligned in three blank-filled columns ("  5", " 25"); count is 0 ... 999.
char *formatResultCount(int count, char *out);

} // namespace engine
