/*
 * Checks that positions in the tone, DCS and built-in icon lists turn into the field texts of a
 * record and back again.
 */
#include "image/ValueTables.h"

#include <algorithm>
#include <gtest/gtest.h>

TEST(ValueTables, TheToneChoicesLeaveOutNumber02)
{
    ASSERT_EQ(ToneChoices().size(), 38U);
    // From choice 1 on the number is the choice plus two, so 7 gives 09 and 37 gives 39.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "01", "67.0Hz"}, {1, "03", "71.9Hz"}, {7, "09", "88.5Hz"}, {37, "39", "250.3Hz"}};
    for (const auto& [choice, number, text] : cases) {
        EXPECT_EQ(ToneChoices()[choice], text);
        EXPECT_EQ(ToneNumberOf(choice), number);
        EXPECT_EQ(ToneChoiceOf(number), choice);
        EXPECT_EQ(ToneText(number), text);
    }
    // 02 still has a text, and its choice is that of its neighbour 03.
    EXPECT_EQ(ToneText("02"), "69.4Hz");
    EXPECT_EQ(ToneChoiceOf("02"), 1);
}

TEST(ValueTables, DcsCodesCountFromOne)
{
    ASSERT_EQ(DcsCodes().size(), 104U);
    EXPECT_TRUE(std::ranges::is_sorted(DcsCodes()));
    // The field is the choice plus one in three digits, then a 0: 11 gives 0120.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "0010", "023"}, {11, "0120", "065"}, {103, "1040", "754"}};
    for (const auto& [choice, field, text] : cases) {
        EXPECT_EQ(DcsCodeOf(choice), field);
        EXPECT_EQ(DcsChoiceOf(field), choice);
        EXPECT_EQ(DcsText(field), text);
    }
}

TEST(ValueTables, BuiltInIconsAreNumberedInHex)
{
    EXPECT_EQ(BuiltInIconText(10), "0,A");
    EXPECT_EQ(BuiltInIconOf("0,E"), 14);
    EXPECT_EQ(BuiltInIconOf("0,F"), std::nullopt);
    EXPECT_EQ(BuiltInIconOf("0,"), std::nullopt);
}
