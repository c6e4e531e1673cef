#include "ResultFormat.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

std::string formatted(float value)
{
    char field[ResultValueWidth];
    formatResultValue(value, field);
    return std::string(field, ResultValueWidth);
}

// Independent reference: the exact decimal expansion of the value, rounded half away from zero
// by hand on its digits.
std::string reference(float value)
{
    char text[200];
    std::snprintf(text, sizeof text, "%.150e", std::fabs(static_cast<double>(value)));
    std::string digits = { text[0], text[2], text[3] };
    int exponent = std::atoi(std::strchr(text, 'e') + 1) + 1;
    if (text[4] >= '5') {
        int n = std::stoi(digits) + 1;
        if (n == 1000) {
            n = 100;
            ++exponent;
        }
        digits = std::to_string(n);
    }
    char field[16];
    std::snprintf(field, sizeof field, "%c0.%sE%c%02d", value < 0 ? '-' : ' ', digits.c_str(),
        exponent < 0 ? '-' : '+', std::abs(exponent));
    return field;
}

} // namespace

TEST(ResultFormat, WritesTenCharacterExponentFields)
{
    struct Case {
        float value;
        const char *expected;
    };
    const std::vector<Case> cases = {
        { 123.4f, " 0.123E+03" },
        { 0.0f, " 0.000E+00" },
        { 1.0f, " 0.100E+01" },
        { 10000.0f, " 0.100E+05" },
        { 0.05f, " 0.500E-01" },
        { 1e-10f, " 0.100E-09" },
        { 999.4f, " 0.999E+03" },
        { 999.5f, " 0.100E+04" }, // exact tie, carried into the exponent
        { 2345.0f, " 0.235E+04" }, // exact ties round away from zero
        { 1.125f, " 0.113E+01" },
        { 0.3125f, " 0.313E+00" },
        { std::nextafter(2345.0f, 0.0f), " 0.234E+04" },
        { std::nextafter(1.125f, 2.0f), " 0.113E+01" },
        { 0.1235f, " 0.123E+00" }, // the float lies just below the decimal tie
        { -123.4f, "-0.123E+03" },
        { std::numeric_limits<float>::denorm_min(), " 0.140E-44" },
        { FLT_MAX, " 0.340E+39" },
        { std::numeric_limits<float>::infinity(), " 0.340E+39" },
        { std::numeric_limits<float>::quiet_NaN(), " 0.000E+00" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatted(c.value), c.expected) << "value " << c.value;
}

// Every decade of the float range, subnormals and values right at or next to a rounding tie.
TEST(ResultFormat, RoundsLikeTheExactDecimalValue)
{
    std::vector<float> values;
    std::mt19937 random(2024);
    std::uniform_int_distribution<std::uint32_t> positiveBits(1, 0x7f7fffff);
    for (int k = 0; k < 200000; ++k) {
        const std::uint32_t bits = positiveBits(random);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        values.push_back(value);
    }
    for (int tie = 1005; tie < 10000; tie += 10) {
        for (float scale : { 1.0f, 0.5f, 0.25f, 0.125f, 0.0625f, 1024.0f }) {
            const float value = tie * scale;
            values.insert(
                values.end(), { value, std::nextafter(value, 0.0f), std::nextafter(value, FLT_MAX) });
        }
    }
    int mismatches = 0;
    for (float value : values) {
        if (formatted(value) != reference(value) && ++mismatches <= 10)
            ADD_FAILURE() << "value " << value << ": " << formatted(value) << " instead of "
                          << reference(value);
    }
    EXPECT_EQ(mismatches, 0);

    // A whole line at once: each value's number is what its field's text reads as (strtod rounds
    // correctly), zero and infinity included; NaN for a negative field or one beyond 10^22.
    values.insert(values.end(), { 0.0f, -2.5f, std::numeric_limits<float>::infinity(), 1e-30f, 1e30f });
    std::vector<double> numbers(values.size());
    engine::fieldNumbers(values.data(), int(values.size()), numbers.data());
    mismatches = 0;
    for (std::size_t k = 0; k < values.size(); ++k) {
        const std::string field = formatted(values[k]);
        const int exponent = std::atoi(field.c_str() + 7);
        const bool plain = field[0] != '-' && std::abs(exponent - 3) <= engine::ExactPowerLimit;
        const bool same = plain ? numbers[k] == std::strtod(field.c_str(), nullptr) : std::isnan(numbers[k]);
        if (!same && ++mismatches <= 10)
            ADD_FAILURE() << "value " << values[k] << " (" << field << ") read as " << numbers[k];
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(ResultFormat, CountsAreRightAlignedInThreeColumns)
{
    char field[ResultCountWidth];
    for (const auto &[count, expected] :
        std::vector<std::pair<int, std::string>> { { 2, "  2" }, { 7, "  7" }, { 25, " 25" } }) {
        formatResultCount(count, field);
        EXPECT_EQ(std::string(field, ResultCountWidth), expected);
    }
}
