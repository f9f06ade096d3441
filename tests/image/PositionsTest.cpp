/*
 * Checks the conversion of seconds to thousandths of a minute and back, and the three printed
 * forms of a stored position.
 */
#include "image/Positions.h"

#include "image/Text.h"

#include <gtest/gtest.h>

TEST(Positions, ConvertsBetweenFractionsAndSeconds)
{
    const std::pair<const char*, const char*> toSeconds[] = {
        {"000", " 0.0"}, {"083", " 5.0"}, {"166", "10.0"}, {"243", "14.6"}, {"500", "30.0"}, {"999", "59.9"}};
    for (const auto& [fraction, seconds] : toSeconds)
        EXPECT_EQ(MinuteFractionToSeconds(fraction), seconds);

    // Blanks count as zeros, so "1 . " is 10.0 seconds. 59.97 rounds up to 1000, which has four
    // digits.
    const std::pair<const char*, const char*> toFraction[] = {
        {"30.0", "500"},   {" 5.0", "083"}, {"1 . ", "167"}, {"59.9", "998"},
        {"59.97", "1000"}, {"7", "117"},    {"", "000"}};
    for (const auto& [seconds, fraction] : toFraction)
        EXPECT_EQ(SecondsToMinuteFraction(seconds), fraction) << seconds;
}

TEST(Positions, EveryTypedSecondIsShownAgainAsTyped)
{
    // Thousandths are coarser than they look, so both directions must round: 05.0 is stored as
    // 083, which is 4.98 seconds and shows as 5.0 again.
    for (int tenths = 0; tenths < 600; ++tenths) {
        const std::string typed = ZeroPadded(tenths, 3).insert(2, ".");
        EXPECT_EQ(Replaced(MinuteFractionToSeconds(SecondsToMinuteFraction(typed)), ' ', '0'), typed);
    }
}

TEST(Positions, HaveThreePrintForms)
{
    EXPECT_EQ(FormatPositionDms("35392430139420930"), "35 39 24.3N, 139 42 09.3E");
    EXPECT_EQ(FormatPositionDm3("35392431139420930"), "35 39.243S, 139 42.093E");
    EXPECT_EQ(FormatPositionDm2("35392490139420991"), "35 39.24N, 139 42.09W");
    // Missing or wrong characters print as zeros.
    EXPECT_EQ(FormatPositionDm2("3x3"), "30 30.00N, 000 00.00E");
}
