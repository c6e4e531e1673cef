#pragma once

#include <QString>

// The display patterns of the input window, rounding halves away from zero.

// "###0.#": one decimal, at least one integer digit, always a decimal point, the decimal digit
// left out when it is zero: 7 → "7.", 12.34 → "12.3", 0 → "0.".
QString formatOneDecimal(double value);

// "###0": a whole number with a minus sign when negative: 62 → "62", -15.4 → "-15".
QString formatWholeNumber(double value);
