/*
 * Compares the records, menus and dialog values that follow from a radio type with literal
 * expectations. A type string is stored first, then the reset fills the image by the market and
 * variant in it. Later cases call SetDefaultWideBandVfos alone, as it runs after a read, and see
 * whether it keeps, completes or empties the five wide-band VFOs. Changes lists the differences
 * between two images, so an empty list means that nothing was touched.
 */
#include "support/Fixtures.h"
#include "support/ImageContent.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The type must be stored before the reset, which chooses its values by it.
TRadioImage DefaultsOfType(std::string_view type)
{
    TRadioImage image;
    image.SetRadioType(type);
    ResetToDefaults(image);
    return image;
}

std::vector<std::string> Records(const TRadioImage& image, TRecordTable table,
                                 std::initializer_list<int> indexes)
{
    std::vector<std::string> records;
    for (const int index : indexes)
        records.push_back(image.GetRecord(table, index));
    return records;
}

// The five VFOs that stay empty unless the radio is a wide-band one; their indexes are 0, 3, 4, 5
// and 8.
std::vector<std::string> WideBandVfos(const TRadioImage& image)
{
    return Records(image, TableVfo, {Band118, Band200, Band300, BandS300, Band1200});
}

} // namespace

TEST(Defaults, TransmitBandsStartByMarketAndVariant)
{
    // The columns are the type, the VHF start with its step, the UHF start with its step, and the
    // UHF offset. The second field of the type is the market and the third the variant: with
    // market 3, variant 07 starts UHF at 430 MHz but 05 at 432 MHz.
    const std::tuple<const char*, std::string, std::string, std::string> cases[] = {
        {"1,0,01,,,", "00145000000,5", "00433000000,5", "005000000"},
        {"1,1,03,,,", "00144000000,3", "00430000000,6", "005000000"},
        {"1,1,0A,,,", "00144000000,3", "00430000000,6", "005000000"},
        {"1,2,0F,1,,1", "00144000000,0", "00440000000,6", "005000000"},
        {"1,3,07,,,", "00144000000,3", "00430000000,6", "001600000"},
        {"1,3,05,,,", "00144000000,3", "00432000000,6", "001600000"},
        {"1,3,03,,,", "00144000000,3", "00432000000,6", "001600000"},
    };
    for (const auto& [type, vhfStart, uhfStart, uhfOffset] : cases) {
        SCOPED_TRACE(type);
        const TRadioImage image = DefaultsOfType(type);
        const std::string vhf = vhfStart + ",0,0,0,0,0,09,0010,09,000600000,,0,,,";
        const std::string uhf = uhfStart + ",0,0,0,0,0,09,0010,09," + uhfOffset + ",,0,,,";
        // VFO and call records share their middle part and differ at the ends. The key of a VFO is
        // its band index plus one, so Band144 has 2, and only Band144 and Band430 carry a 0 in the
        // field before the last. Call records are keyed from 0.
        EXPECT_THAT(Records(image, TableVfo, {Band144, BandS144, Band430, BandS430}),
                    ElementsAre("2," + vhf + "0,", "3," + vhf + ",", "7," + uhf + "0,", "8," + uhf + ","));
        EXPECT_THAT(Records(image, TableCall, {0, 1}), ElementsAre("0," + vhf + ",", "1," + uhf + ","));
    }
}

TEST(Defaults, OnlyAWideBandRadioGetsTheOtherVfos)
{
    EXPECT_THAT(WideBandVfos(NewImage(MarketUsaCanada)),
                ElementsAre("1,00118000000,3,0,0,0,0,0,09,0010,09,000000000,,1,,,,",
                            "4,00223000000,3,0,0,0,0,0,09,0010,09,000000000,,0,,,,",
                            "5,00340000000,3,0,0,0,0,0,09,0010,09,000000000,,0,,,,",
                            "6,00340000000,3,0,0,0,0,0,09,0010,09,000000000,,0,,,,",
                            "9,01240000000,6,0,0,0,0,0,09,0010,09,000000000,,0,,,,"));
    // The 1 in the last field of the type makes this radio a wide-band one. Its market starts the
    // 1200 band at 1295 MHz, where the USA image has 1240 MHz.
    EXPECT_EQ(WideBandVfos(DefaultsOfType("1,0,01,,,1")).back(),
              "9,01295000000,6,0,0,0,0,0,09,0010,09,000000000,,0,,,,");
    EXPECT_THAT(WideBandVfos(NewImage(MarketEurope)), testing::Each(""));
}

TEST(Defaults, ProgramVfoEdgesStartAtTheBandLimits)
{
    // Where a market has no edges for a band, the record is still there with its key and two empty
    // fields, as in 1,, for the first band in Europe.
    const auto edges = [](TMarket market) {
        return Records(NewImage(market), TableProgramVfo, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    };
    EXPECT_THAT(edges(MarketUsaCanada), ElementsAre("1,00118,00135", "2,00136,00199", "3,00144,00174",
                                                    "4,00200,00299", "5,00300,00399", "6,00300,00399",
                                                    "7,00410,00523", "8,00410,00469", "9,00800,01299"));
    EXPECT_THAT(edges(MarketEurope), ElementsAre("1,,", "2,00144,00145", "3,00144,00145", "4,,", "5,,", "6,,",
                                                 "7,00430,00439", "8,00430,00439", "9,,"));
}

TEST(Defaults, MenusStartByMarket)
{
    for (const TMarket market : AllMarkets) {
        SCOPED_TRACE(static_cast<char>(market));
        const auto japanOr = [market](std::string japan, std::string other) {
            return market == MarketJapan ? japan : other;
        };
        // A position is seventeen digits: seven of latitude and one for its half, then eight of
        // longitude and one for its half. The final 1 of the other markets therefore means zero
        // degrees west. The bar is the separator of MenuText, so that the text can be repeated for
        // five items.
        const std::string at = japanOr("35392430139420930|", "00000000000000001|");
        const TRadioImage image = NewImage(market);

        // Two radio items depend on the market: one is 42 in Japan and 24 elsewhere, the other is
        // 05 in Europe and 10 elsewhere.
        EXPECT_EQ(MenuText(image, MenuRadio), "1|0|0|0|0|0|5|1|0|1|HELLO !!|1|1|08|0|0|0|0|0|0|0|1|2|0|0|0|" +
                                                  japanOr("42", "24") + "|0|0|1|0|846|0|01|09|08|" +
                                                  (market == MarketEurope ? "05" : "10") +
                                                  "|0|0|0|0|2|2|0|0|5");
        EXPECT_EQ(MenuText(image, MenuTnc), "NOCALL||4|0|0|0|" + japanOr("1", "0") + "|0,0|0|000||||||" + at +
                                                at + at + at + at + "|||||" + japanOr("2", "3") +
                                                "|0|0|0|0|QZV910|0|0000|0|0|0|RELAY|0|||ALL,QST,CQ,ZVW|0|" +
                                                japanOr("", "RELAY,WIDE") + "|1|1");
        EXPECT_EQ(MenuText(image, MenuSstv), "|7||7||7");
        EXPECT_EQ(MenuText(image, MenuOrrel), "NOCALL|NOCALL|09");
    }
}

TEST(Defaults, ResetLeavesNothingOfTheDocumentBefore)
{
    for (const TMarket market : AllMarkets) {
        TRadioImage image = FullImage(market);
        image.LastValidTexts.MyCallsign = "AB1CD";
        ResetToDefaults(image);
        EXPECT_THAT(Changes(NewImage(market), image), IsEmpty());
        // An empty list speaks only for what Changes compares, so the narrow flag and the last
        // valid callsign are asked for separately. A stale AB1CD would otherwise come back into a
        // new document.
        EXPECT_EQ(image.GetNarrowFlag(Band144), "0");
        EXPECT_EQ(image.LastValidTexts.MyCallsign, "NOCALL");
    }
}

TEST(Defaults, AnUnknownMarketGetsNoChannelsButTheGeneralMenus)
{
    // The market field is empty here. Channels then stay empty and program VFOs get just their
    // keys, but the menus still need values and take those of the general market.
    const TRadioImage image = DefaultsOfType("1,,01,,,");
    EXPECT_EQ(image.GetRecord(TableVfo, Band144), "");
    EXPECT_EQ(image.GetRecord(TableCall, 1), "");
    EXPECT_EQ(image.GetRecord(TableProgramVfo, Band144), "2,,");
    for (const TMenuTable table : {MenuRadio, MenuTnc})
        EXPECT_EQ(MenuText(image, table), MenuText(NewImage(MarketGeneral), table));
}

TEST(Defaults, WideBandVfosAreCompletedOrEmptiedAfterARead)
{
    const TRadioImage full = FullImage(MarketUsaCanada);
    // Complete wide-band VFOs are kept as they are, which protects what a read has brought.
    TRadioImage image = full;
    SetDefaultWideBandVfos(image);
    EXPECT_THAT(Changes(full, image), IsEmpty());

    // A record with nothing but its key counts as incomplete, and this one causes all five to be
    // rewritten, the intact ones included. The result is not that of a reset: in field 13, index 3
    // gets a 1 instead of a 0, and indexes 4, 5 and 8 get nothing.
    image.SetVfoRecord(Band118, "1,");
    SetDefaultWideBandVfos(image);
    EXPECT_THAT(Changes(full, image),
                ElementsAre("vfo 0=1,00118000000,3,0,0,0,0,0,09,0010,09,000000000,,1,,,,",
                            "vfo 3=4,00223000000,3,0,0,0,0,0,09,0010,09,000000000,,1,,,,",
                            "vfo 4=5,00340000000,3,0,0,0,0,0,09,0010,09,000000000,,,,,,",
                            "vfo 5=6,00340000000,3,0,0,0,0,0,09,0010,09,000000000,,,,,,",
                            "vfo 8=9,01240000000,6,0,0,0,0,0,09,0010,09,000000000,,,,,,"));

    // Without the 1 in its last field the type is no longer a wide-band one, so the five records
    // are emptied, not completed.
    image.SetRadioType("1,2,0F,1,,");
    SetDefaultWideBandVfos(image);
    EXPECT_THAT(Changes(full, image), ElementsAre("vfo 0=", "vfo 3=", "vfo 4=", "vfo 5=", "vfo 8="));
}

TEST(Defaults, DialogsStartByMarketAndVariant)
{
    // The values are the VHF, UHF and 1200 MHz frequencies, then the VHF and UHF steps. They are
    // chosen apart from the VFO defaults: type 1,1,0A starts its UHF VFO at 430 MHz but its
    // dialogs at 432 MHz, and 1,3,05 has it the other way round.
    const std::pair<const char*, const char*> cases[] = {
        {"1,0,0A,,,", "145.000,433.000,1295.000,5,5"}, {"1,2,0A,1,,1", "144.000,440.000,1240.000,0,6"},
        {"1,1,03,,,", "144.000,430.000,1240.000,3,6"}, {"1,1,0A,,,", "144.000,432.000,1240.000,3,6"},
        {"1,3,05,,,", "144.000,430.000,1240.000,3,6"}, {"1,3,0A,,,", "144.000,432.000,1240.000,3,6"},
    };
    for (const auto& [type, expected] : cases) {
        const TRadioImage image = DefaultsOfType(type);
        EXPECT_EQ(JoinFields({GetDefaultVhfFrequency(image), GetDefaultUhfFrequency(image),
                              GetDefault1200Frequency(image), std::to_string(GetDefaultVhfStep(image)),
                              std::to_string(GetDefaultUhfStep(image))}),
                  expected)
            << type;
    }
}
