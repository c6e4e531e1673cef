#pragma once

#include <QString>

// The display patterns of the input window, rounding halves away from zero.

// "###0.#": one decimal, at least one integer digit, always a decimal point, the decimal digit
// left out when it is zero: 7 → "7.", 12.34 → "12.3", 0 → "0.".
QString formatOneDecimal(double value);

// A point's dose(rate) in the input window (canvas label, dose box, table): "###0.#", except a
// value above 0 that this would show as "0." takes three significant digits as the page shows it:
// 0.00123 → "0.00123", 0.049 → "0.049", 0.05 → "0.1".
QString formatPointValue(double value);

// "###0": a whole number with a minus sign when negative: 62 → "62", -15.4 → "-15".
QString formatWholeNumber(double value);
