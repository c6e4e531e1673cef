#pragma once

#include <QString>

// How every numeric text box of the program is read: blanks anywhere are ignored, the longest
// leading part that forms a decimal number ([sign] digits [. digits], "." as decimal point) is
// taken, and a text without one reads as 0. "12abc" reads 12, " 1 2.5x" reads 12.5, "abc" 0.
// A run of digits too long for a double reads as infinity; callers that store values check it.
double readLeadingNumber(const QString &text);

// True when text reads as a whole number (no fractional part), e.g. for grid indices.
bool isWholeNumber(double value);
