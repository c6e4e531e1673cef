#pragma once

#include <QString>

// A number as the canvases print it: a sign position (" " or "-"), the shortest decimal form
// rounded to `significantDigits` digits without trailing zeros and without a "0" before the
// decimal point when the magnitude is below 1, then one blank. 14 → " 14 ", -0.25 → "-.25 ".
QString printedNumber(double value, int significantDigits = 15);

// A number as the print page's legend and labels write it: the shortest decimal form rounded
// to `significantDigits` digits, with its "0" before the decimal point (0.5 → "0.5",
// -0.25 → "-0.25"), without sign position or blank.
QString pageNumberText(double value, int significantDigits = 15);
