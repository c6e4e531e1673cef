/*
 * readTypedNumber gives a double only when the whole trimmed text is one number. Signs, a bare or
 * leading point, an exponent, commas in groups of three, and the full-width forms of digits,
 * signs, commas and spaces are all accepted. Any other text gives no value.
 */
#include "model/TypedNumber.h"

#include <gtest/gtest.h>

namespace {

struct Accepted {
    const char16_t *text;
    double value;
};

TEST(TypedNumber, ReadsEveryFormAUserMayType)
{
    const Accepted cases[] = {
        { u"123", 123 },
        { u"  -12.5 ", -12.5 },
        { u"+7", 7 },
        { u"7.", 7 },
        { u".5", 0.5 },
        { u"1.2E+03", 1200 },
        { u"2.5e-1", 0.25 },
        { u"1,234", 1234 },
        { u"12,345,678.5", 12345678.5 },
        { u"１２３", 123 },
        { u"－１．５", -1.5 },
        { u"１，２３４", 1234 },
        { u"１ｅ２", 100 },
        { u"\u2212"
          u"3",
            -3 },
        { u"\u3000"
          u"２００\u3000",
            200 },
    };
    for (const Accepted &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const std::optional<double> value = readTypedNumber(text);
        ASSERT_TRUE(value.has_value()) << text.toStdString();
        // EXPECT_DOUBLE_EQ allows a few units in the last place, so decimal forms such as 2.5e-1
        // pass even if parsing rounds slightly.
        EXPECT_DOUBLE_EQ(*value, c.value) << text.toStdString();
    }
}

TEST(TypedNumber, RefusesAnyTextThatIsNotOneWholeNumber)
{
    // Commas must split the digits into groups of exactly three after a first group of one to
    // three, so "1,2", "1,2345" and "1234,567" fail. An exponent that overflows, hex, inf and nan
    // are refused too.
    const char16_t *refused[] = {
        u"",
        u"   ",
        u"abc",
        u"12abc",
        u"4.5.6",
        u"1,2",
        u"1,2345",
        u",123",
        u"1234,567",
        u"1 234",
        u"-",
        u".",
        u"1e",
        u"e5",
        u"1e+",
        u"--1",
        u"1-",
        u"1e999",
        u"１２ａ",
        u"0x10",
        u"inf",
        u"nan",
    };
    for (const char16_t *text : refused)
        EXPECT_FALSE(readTypedNumber(QString::fromUtf16(text)).has_value())
            << QString::fromUtf16(text).toStdString();
}

} // namespace
