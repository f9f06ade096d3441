/*
 * Checks how typed text selects a band, how a frequency is fitted to the range, step and market of
 * its band, and how the limits that a radio reports are spread over the bands. Most rounding cases
 * pass the range directly, while the one for unusable limits stores them in an image first and
 * reads them back. An empty result, a changed result and a silently moved one are told apart
 * throughout.
 */
#include "support/Fixtures.h"

#include <gtest/gtest.h>

TEST(Bands, FindsTheBandOfAText)
{
    const TRadioImage wide = NewImage(MarketUsaCanada);
    const TRadioImage plain = NewImage(MarketEurope);
    // Each row has the text, the band expected on the USA image and the one on the European image.
    // Edges show between neighbours: 135999999 still gives 0 on the wide image, 136.0 gives 1.
    // Empty text gives 7 on both.
    const std::tuple<const char*, int, int> cases[] = {
        {"000000000", 0, 1}, {"118.000", 0, 1}, {"130", 0, 1},      {"135999999", 0, 1},  {"136.0", 1, 1},
        {"199", 1, 1},       {"200MHz", 3, 1},  {"300MHz", 4, 6},   {"400", 6, 6},        {"799.9", 6, 6},
        {"800", 8, 6},       {"999", 8, 6},     {"1295.000", 8, 6}, {"1299999999", 8, 6}, {"1200MHz", 8, 6},
        {"S144MHz", 2, 2},   {"S300MHz", 5, 7}, {"S440MHz", 7, 7},  {"", 7, 7},
    };
    for (const auto& [text, wideBand, plainBand] : cases) {
        EXPECT_EQ(TextToBandIndex(wide, text), wideBand) << text;
        EXPECT_EQ(TextToBandIndex(plain, text), plainBand) << text;
    }
    // The label of a band has to lead back to that band, so labels and parsing must change
    // together.
    for (const TBandIndex band : AllBands)
        EXPECT_EQ(TextToBandIndex(wide, BandLabel(band, MarketUsaCanada)), band);
}

TEST(Bands, ClampsAndRoundsDownToTheStep)
{
    struct TCase
    {
        const char* Typed;
        TMhzRange Range;
        int Step;
        const char* Rounded;
    };
    // The upper limit includes its whole megahertz. With {144, 147} the top is the last step below
    // 148 MHz: 147995000 at step 0 and 147900000 at step 9. Step 7 is 30 kHz, so 136 MHz would
    // round down to 135990000 and goes up to 136020000 instead. Step 77 rounds as 100 kHz does,
    // which takes 145550000 to 145500000.
    const TCase cases[] = {
        {"145500000", {144, 147}, 0, "145500000"},
        {"145502000", {144, 147}, 0, "145500000"},
        {"143000000", {144, 147}, 0, "144000000"},
        {"000000000", {144, 147}, 0, "144000000"},
        {"146000000", {144, 145}, 0, "145995000"},
        {"9999999999", {144, 147}, 0, "147995000"},
        {"148000000", {144, 147}, 1, "147993750"},
        {"148000000", {144, 147}, 2, "147990000"},
        {"148000000", {144, 147}, 3, "147987500"},
        {"148000000", {144, 146}, 4, "146985000"},
        {"148000000", {144, 147}, 5, "147980000"},
        {"148000000", {144, 147}, 6, "147975000"},
        {"148000000", {144, 146}, 7, "146970000"},
        {"148000000", {144, 147}, 8, "147950000"},
        {"148000000", {144, 147}, 9, "147900000"},
        {"136000000", {136, 199}, 7, "136020000"}, // rounding down would leave the band
        {"145502000", {144, 147}, -1, "145500000"},
        {"145550000", {144, 147}, 77, "145500000"},
    };
    for (const auto& [typed, range, step, rounded] : cases) {
        SCOPED_TRACE(testing::Message() << typed << " at step " << step);
        const auto result = RoundToStep(MarketGeneral, typed, Band144, range, static_cast<TStepIndex>(step));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->Digits, rounded);
        // The field has eleven digits. These results have nine and get two zeros, while a result
        // of ten digits gets one.
        EXPECT_EQ(result->FieldText(), std::string("00") + rounded);
        EXPECT_EQ(result->Changed, result->Digits != typed);
    }
}

TEST(Bands, The1200BandLacksTheFinestSteps)
{
    // Steps 0 and 4 become 2, and step 1 becomes 3; steps 2 and 6 are kept.
    const std::pair<int, int> cases[] = {{0, 2}, {1, 3}, {2, 2}, {4, 2}, {6, 6}, {-1, 2}};
    for (const auto& [asked, taken] : cases) {
        const auto result =
            RoundToStep(MarketJapan, "1295000000", Band1200, {800, 1299}, static_cast<TStepIndex>(asked));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->Step, taken) << asked;
        // 1295 MHz lies on the grid of each step taken here, and a replaced step alone does not
        // count as a change.
        EXPECT_FALSE(result->Changed) << asked;
    }
}

TEST(Bands, OnlyTheUsaVersionSkipsRangesAndDoesSoSilently)
{
    // A frequency in a skipped range drops to the start of the megahertz below that range:
    // 824000000 and 848990000 both give 823000000, while 849000000 stays.
    const std::pair<const char*, const char*> cases[] = {
        {"823990000", "823990000"},   {"824000000", "823000000"},   {"848990000", "823000000"},
        {"849000000", "849000000"},   {"868990000", "868990000"},   {"869000000", "868000000"},
        {"893990000", "868000000"},   {"894000000", "894000000"},   {"913990000", "913990000"},
        {"914000000", "913000000"},   {"933990000", "913000000"},   {"934000000", "934000000"},
        {"1212990000", "1212990000"}, {"1213000000", "1212000000"}, {"1228990000", "1212000000"},
        {"1229000000", "1229000000"},
    };
    for (const auto& [typed, taken] : cases) {
        const auto usa = RoundToStep(MarketUsaCanada, typed, Band1200, {800, 1299}, Step5kHz).value();
        EXPECT_EQ(usa.Digits, taken);
        // Changed stays false even where the digits moved, so a caller can notice the jump only by
        // comparing digits.
        EXPECT_FALSE(usa.Changed) << typed;
        EXPECT_EQ(RoundToStep(MarketGeneral, typed, Band1200, {800, 1299}, Step5kHz).value().Digits, typed);
    }
}

TEST(Bands, ABandWithoutUsableLimitsRoundsNothing)
{
    TRadioImage image;
    for (const char* limits : {"", "00144", "00146,00144", "abc,def", "00144,99999999", "99999,99999"}) {
        image.SetBandLimit(Band144, limits);
        EXPECT_FALSE(RoundToStep(MarketEurope, "145000000", Band144, BandLimitsOf(image, Band144), Step5kHz))
            << limits;
    }
    EXPECT_EQ(RoundToStep(MarketEurope, "9999999999", Band430, {430, 9999}, Step100kHz).value().FieldText(),
              "09999900000");
}

TEST(Bands, SpreadsTheRadiosLimitsOverTheBands)
{
    // Pairs go to bands by their values, not by their place in the reply. In the third row the
    // last pair replaces the second at index 7. In the fourth, values are cut to five digits and
    // the one without a partner is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"00118,00135,00136,00174,00144,00145,00200,00299,00300,00399,00310,00390,00410,00469,00430,00439,"
         "00800,01299",
         "00118,00135|00136,00174|00144,00145|00200,00299|00300,00399|00310,00390|00410,00469|00430,00439|"
         "00800,01299|"},
        {"00144,00145,00144,00146,00430,00439,00431,00438",
         "|00144,00145|00144,00146||||00430,00439|00431,00438||"},
        {"00430,00439,00431,00438,00432,00437", "||||||00430,00439|00432,00437||"},
        {"0014499,0014599,00430", "|00144,00145||||||||"},
        {"00144,", "|||||||||"},
        {"", "|||||||||"},
    };
    for (const auto& [reply, expected] : cases) {
        TRadioImage image = NewImage(MarketUsaCanada);
        ParseBandLimits(image, reply);
        std::string limits;
        for (const TBandIndex band : AllBands)
            limits += image.GetRecord(TableBandLimit, band) + '|';
        EXPECT_EQ(limits, expected) << reply;
    }
}
