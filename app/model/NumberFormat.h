#pragma once

#include "model/SurveyValue.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The number forms of kelvo's text files. All results are ASCII without the line end.
// Decimal rounding is done on the 15-significant-digit decimal form of the value, halves away
// from zero, so 12.5 gives 013 and 0.0005 gives 000000.001.
class NumberFormat {
public:
    // Picture "000": nearest integer, at least three digits (5 → "005", -5 → "-005").
    static QByteArray threeDigits(double value);
    // Picture " 00": a blank, then the nearest integer with at least two digits (5 → " 05").
    static QByteArray blankTwoDigits(double value);
    // Picture "00.000": at least two integer digits and three decimals (5.2 → "05.200").
    static QByteArray twoDotThree(double value);
    // Picture "000000.000": at least six integer digits and three decimals (-1 → "-000001.000").
    static QByteArray sixDotThree(double value);
    // Picture " 0.000E+00": a blank, mantissa with three decimals, exponent with at least two
    // digits (123.456 → " 1.235E+02", 0 → " 0.000E+00"); a negative value is " -1.000E+00",
    // one character longer, so that fields on one row stay separated by a blank.
    static QByteArray blankScientific(double value);
    // Plain number: sign position, shortest digits (integer as is, single 7 and double 15
    // significant digits, no 0 before the point), a trailing blank; empty gives "".
    // A text value is printed as its number. Returns nothing for infinity or NaN.
    static std::optional<QByteArray> plain(const SurveyValue &value);
    // The digits of plain() without sign position and trailing blank, for showing a value in a
    // box ("-.25", "14"); empty gives "".
    static QString plainDigits(const SurveyValue &value);
    // The shortest decimal form of a finite value with at most `significantDigits` significant
    // digits, exponent form for very large or small magnitudes ("1E+20", "1E-05"), and no "0"
    // before the decimal point (0.5 → ".5", -0.25 → "-.25"). The step plainDigits() and the
    // numbers printed on the canvases share.
    static QString shortestDigits(double value, int significantDigits);

    // Rounds to `decimals` places, halves away from zero, on the 15-digit decimal form.
    static double roundDecimal(double value, int decimals);
};
