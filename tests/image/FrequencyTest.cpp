/*
 * Checks the conversions between the digit strings of records and the frequencies and offsets that
 * people read and type. Typed numbers out of range are clamped or become zeros, whereas text that
 * is no number gives an empty optional.
 */
#include "image/Frequency.h"

#include <gtest/gtest.h>

using TCase = std::pair<const char*, const char*>;

TEST(Frequency, ShowsThreeToFiveDecimals)
{
    // The eleventh digit is beyond the five decimals and is dropped, so 00145000005 shows 145.000.
    // Short digits are filled with zeros on the right.
    const TCase cases[] = {{"00145000000", "145.000"},   {"00145012500", "145.0125"},
                           {"00145006250", "145.00625"}, {"00145000050", "145.00005"},
                           {"00145000005", "145.000"},   {"01295000000", "1295.000"},
                           {"001", "100.000"},           {"", ""}};
    for (const auto& [digits, text] : cases)
        EXPECT_EQ(FrequencyToText(digits), text);
}

TEST(Frequency, ShowsOffsetsWithTwoDecimals)
{
    const TCase cases[] = {
        {"000600000", "0.60"}, {"029950000", "29.95"}, {"010000000", "10.00"}, {"", "0.00"}};
    for (const auto& [digits, text] : cases)
        EXPECT_EQ(OffsetToText(digits), text);
}

TEST(Frequency, TakesTypedFrequencies)
{
    // Whole numbers stop at 1299999999, but a number with a point may go up to 9999999999.
    // Anything below 100 MHz gives zeros. 4294967441 is 2^32 + 145 and must not wrap round to 145.
    const TCase cases[] = {
        {"145.5", "145500000"},
        {"0145.5", "145500000"},
        {"145.00625", "145006250"},
        {"145.1234567", "145123456"},
        {"145.", "145000000"},
        {"1295.5", "1295500000"},
        {"1300.", "1300000000"},
        {"12345.6", "9999999999"},
        {"12.5", "000000000"},
        {".", "000000000"},
        {"", "000000000"},
        {"99", "000000000"},
        {"0100", "100000000"},
        {"1299", "1299000000"},
        {"1300", "1299999999"},
        {"4294967441", "1299999999"},
        {"99999999999999999999999.9", "9999999999"},
    };
    for (const auto& [typed, digits] : cases)
        EXPECT_EQ(TextToFrequency(typed), digits) << typed;
}

TEST(Frequency, TakesTypedOffsetsInStepsOf50kHz)
{
    // Offsets are cut down to 50 kHz, so 0.66 gives 0.65, and stop at 29.95. The result has eight
    // digits, one fewer than OffsetToText is given above.
    const TCase cases[] = {
        {"0.6", "00600000"},  {".6", "00600000"},    {"0.64", "00600000"},   {"0.66", "00650000"},
        {"5.05", "05050000"}, {"2.999", "02950000"}, {"12.345", "12300000"}, {"007.6", "07600000"},
        {"5", "05000000"},    {"29", "29000000"},    {"29.99", "29950000"},  {"30", "29950000"},
        {"30.1", "29950000"}, {"100.", "29950000"},  {"", "00000000"},       {"4294967297", "29950000"},
    };
    for (const auto& [typed, digits] : cases)
        EXPECT_EQ(TextToOffset(typed), digits) << typed;
}

TEST(Frequency, RefusesWhatIsNoNumber)
{
    for (const char* typed : {"1.2.3", "..", "145,5", "-145", " 145", "145.5x"}) {
        EXPECT_EQ(TextToFrequency(typed), std::nullopt) << typed;
        EXPECT_EQ(TextToOffset(typed), std::nullopt) << typed;
    }
}

TEST(Frequency, HasNoAmFrom470To599MHz)
{
    // Text with a point and plain digits are both accepted.
    for (const char* frequency : {"470.000", "499999999", "523.000"})
        EXPECT_TRUE(IsNoAmFrequency(frequency)) << frequency;
    for (const char* frequency : {"469.995", "147.000", "4", ""})
        EXPECT_FALSE(IsNoAmFrequency(frequency)) << frequency;
}
