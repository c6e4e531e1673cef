/*
 * Checks the fixed-picture number formatters, the plain number lines that keep a sign position and
 * the value's precision, and the Shift JIS encoder and decoder used for file text. Each table
 * pairs an input with the exact bytes expected, so any change in rounding, padding, widening or
 * spacing shows up as a byte mismatch.
 */
#include "model/NumberFormat.h"
#include "model/ShiftJis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(NumberFormatTest, Pictures)
{
    using Picture = QByteArray (*)(double);
    // The picture is only a label for the trace; the function pointer is the formatter under test.
    struct Case {
        const char *picture;
        Picture format;
        double value;
        const char *expected;
    };
    // 12.5 gives 013 and 12.4999 gives 012, so half of the last place rounds up. 1234 widens past
    // the picture instead of being cut. -0.2 rounds to zero and loses its sign. 999999.9996
    // carries into a seventh digit. 9.9996 rounds its mantissa to 10 and is renormalised to
    // 1.000E+01. A negative scientific value keeps the leading blank and puts the minus after it.
    const Case cases[] = {
        { "000", &NumberFormat::threeDigits, 5, "005" },
        { "000", &NumberFormat::threeDigits, 50, "050" },
        { "000", &NumberFormat::threeDigits, 12.5, "013" },
        { "000", &NumberFormat::threeDigits, 12.4999, "012" },
        { "000", &NumberFormat::threeDigits, 1234, "1234" },
        { "000", &NumberFormat::threeDigits, -5, "-005" },
        { "000", &NumberFormat::threeDigits, -0.2, "000" },
        { " 00", &NumberFormat::blankTwoDigits, 5, " 05" },
        { " 00", &NumberFormat::blankTwoDigits, 25, " 25" },
        { "00.000", &NumberFormat::twoDotThree, 5.2, "05.200" },
        { "00.000", &NumberFormat::twoDotThree, 3.4285714, "03.429" },
        { "00.000", &NumberFormat::twoDotThree, 2.5337837, "02.534" },
        { "000000.000", &NumberFormat::sixDotThree, 1, "000001.000" },
        { "000000.000", &NumberFormat::sixDotThree, -1, "-000001.000" },
        { "000000.000", &NumberFormat::sixDotThree, 0.0004, "000000.000" },
        { "000000.000", &NumberFormat::sixDotThree, 0.0005, "000000.001" },
        { "000000.000", &NumberFormat::sixDotThree, 1.0005, "000001.001" },
        { "000000.000", &NumberFormat::sixDotThree, 999999.9996, "1000000.000" },
        { "000000.000", &NumberFormat::sixDotThree, 1234567.25, "1234567.250" },
        { " 0.000E+00", &NumberFormat::blankScientific, 123.456, " 1.235E+02" },
        { " 0.000E+00", &NumberFormat::blankScientific, 0.5, " 5.000E-01" },
        { " 0.000E+00", &NumberFormat::blankScientific, 0, " 0.000E+00" },
        { " 0.000E+00", &NumberFormat::blankScientific, 9.9996, " 1.000E+01" },
        { " 0.000E+00", &NumberFormat::blankScientific, 1e-100, " 1.000E-100" },
        { " 0.000E+00", &NumberFormat::blankScientific, -1, " -1.000E+00" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " of " + std::to_string(c.value));
        EXPECT_EQ(c.format(c.value), QByteArray(c.expected));
    }
}

// A plain line is a sign position (blank or minus), the number without a leading 0 before the
// point, then one trailing blank. A single keeps 7 significant digits and a double keeps 15. Very
// large or very small values switch to exponent form with at least two exponent digits. Negative
// zero prints as zero, and an empty value gives an empty line with no blanks.
TEST(NumberFormatTest, PlainNumberLinesKeepSignPositionKindPrecisionAndTrailingBlank)
{
    struct Case {
        const char *name;
        SurveyValue value;
        const char *expected;
    };
    const Case cases[] = {
        { "integer 14", SurveyValue(14), " 14 " },
        { "negative integer", SurveyValue(-1000), "-1000 " },
        { "zero", SurveyValue(0), " 0 " },
        { "half without leading 0", SurveyValue(0.5), " .5 " },
        { "negative quarter", SurveyValue(-0.25), "-.25 " },
        { "single keeps 7 digits", SurveyValue(565.7142857f), " 565.7143 " },
        { "single 0.1 is not widened", SurveyValue(0.1f), " .1 " },
        { "double keeps 15 digits", SurveyValue(1.0 / 3.0), " .333333333333333 " },
        { "whole double", SurveyValue(150.0), " 150 " },
        { "large double in exponent form", SurveyValue(1e20), " 1E+20 " },
        { "small double in exponent form", SurveyValue(-1.5e-7), "-1.5E-07 " },
        { "negative zero", SurveyValue(-0.0), " 0 " },
        { "empty is an empty line", SurveyValue(), "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto line = NumberFormat::plain(c.value);
        // Asserted rather than expected, because the optional is dereferenced on the next line.
        ASSERT_TRUE(line.has_value());
        EXPECT_EQ(*line, QByteArray(c.expected));
    }
    // Infinity and NaN have no plain line: plain returns an empty optional instead of text.
    EXPECT_FALSE(NumberFormat::plain(SurveyValue(std::numeric_limits<double>::infinity())).has_value());
    EXPECT_FALSE(NumberFormat::plain(SurveyValue(std::nan(""))).has_value());
}

TEST(ShiftJisTest, MicroSignBecomesGreekMuAndUnencodableTextIsNamed)
{
    // The micro sign is expected to come out as the two bytes given, with the ASCII unit text
    // after it unchanged.
    const auto unit = ShiftJis::encode(QString::fromUtf8("\u00b5Sv/h"));
    ASSERT_TRUE(unit.has_value());
    EXPECT_EQ(*unit,
        QByteArray("\x83\xca"
                   "Sv/h"));

    // When encoding fails, the optional culprit argument receives the first character that could
    // not be encoded.
    QString culprit;
    EXPECT_FALSE(ShiftJis::encode(QString::fromUtf8("caf\u00e9"), &culprit).has_value());
    EXPECT_EQ(culprit, QString::fromUtf8("\u00e9"));
    // A character outside the basic plane is two UTF-16 units, and the culprit holds the whole
    // pair, not half of it.
    EXPECT_FALSE(ShiftJis::encode(QString::fromUtf8("a\U0001F600"), &culprit).has_value());
    EXPECT_EQ(culprit, QString::fromUtf8("\U0001F600"));

    // Four bytes, as two two-byte pairs, decode to two characters.
    EXPECT_EQ(ShiftJis::decode(QByteArray("\x82\xa0\x87\x40")), QString::fromUtf8("\u3042\u2460"));
    // A truncated or malformed pair makes decode return an empty optional rather than replacement
    // characters.
    EXPECT_FALSE(ShiftJis::decode(QByteArray("\x81")).has_value()); // lead byte without trail
    EXPECT_FALSE(ShiftJis::decode(QByteArray("\x81\x7f")).has_value()); // invalid trail byte
}

} // namespace
