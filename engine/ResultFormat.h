#pragma once

namespace engine {

// Fixed-width fields of the result files "F2B_10.dat" and "F2B_100.dat".

constexpr int ResultValueWidth = 10;
constexpr int ResultCountWidth = 3;

// Writes value as exactly ten characters " 0.dddE+dd": sign position (blank or minus), "0.", three
// significant digits, exponent. The digits are the exact decimal value of the float rounded half
// away from zero (2345 gives 0.235E+04); zero gives " 0.000E+00". Infinity is written as the
// largest finite float and NaN as zero, so every field stays a readable number.
// Returns out + ResultValueWidth.
char *formatResultValue(float value, char *out);

// Writes count right-aligned in three blank-filled columns ("  5", " 25"); count is 0 ... 999.
char *formatResultCount(int count, char *out);

} // namespace engine
