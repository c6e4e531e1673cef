#pragma once

#include <QString>

#include <optional>

// How every number a user types is read. The text, blanks around it (full-width too) ignored, must be one
// whole number: [sign] digits [. digits] [e|E [sign] digits], with at least one digit before or after the
// point. Full-width digits, signs, point and exponent letter (a Japanese input method left in
// full-width mode) read as their half-width forms, and the integer part may group its digits in
// threes with commas ("1,234"). Anything else ("abc", "12abc", "4.5.6", "1,2", an empty text), and a
// number beyond the range of a double, reads as nothing.
std::optional<double> readTypedNumber(const QString &text);

// True when value has no fractional part (and is finite), e.g. for grid indices and point counts.
bool isWholeNumber(double value);
