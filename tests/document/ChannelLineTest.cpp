/*
 * Checks the text that FormatChannelLine makes of a memory, VFO or CALL record. The formatter
 * reads from an image, so a record is first stored there, by MemoryLine or by the test itself, or
 * the defaults of a new image are used. The expected lines fix which fields appear, in what order,
 * and what is left of a value that has no text.
 */
#include "document/ChannelLine.h"

#include "support/Fixtures.h"

#include <gmock/gmock.h>

namespace {

std::string MemoryLine(std::string_view record)
{
    TRadioImage image;
    image.SetMemoryRecord(1, record);
    return FormatChannelLine(image, TableMemory, 1);
}

} // namespace

TEST(ChannelLine, TellsWhatIsSwitchedOn)
{
    // Counting fields from 0, the first record has 2 in field 3, printed as a minus, and 1 in
    // field 5, which switches on the tone chosen by field 8, where 09 is 88.5Hz. Field 11 gives
    // the offset, but a shift of 3 prints as -7.6 instead. The name starts at field 17 and may
    // hold a comma. In the last record the empty steps count as 0, which is 5kHz.
    const std::pair<const char*, const char*> cases[] = {
        {"001,00145000000,0,2,0,1,0,0,09,0010,13,000600000,0,0,,,,HOME",
         "001 145.000MHz 5kHz - T:88.5Hz Offset:0.60MHz Name:HOME"},
        {"L0,00145006250,1,1,1,0,1,0,09,0010,02,010000000,1,1,,,,A,B",
         "L0 145.00625MHz 6.25kHz + R CT:69.4Hz Offset:10.00MHz Name:A,B AM *"},
        {"001,00439000000,9,3,0,0,0,1,09,1040,09,001600000,0,0,,,,", "001 439.000MHz 100kHz -7.6 DCS:754"},
        {"001,00145000000,4,1,0,0,0,0,09,0010,09,000600000,0,0,00144012500,3,,",
         "001 145.000MHz 15kHz + TX:144.0125MHz 12.5kHz"},
        {"001,00145000000,2,1,0,0,0,0,09,0010,09,0", "001 145.000MHz 10kHz +"},
        {"001,00145000000,5,0,0,0,0,0,09,0010,09,000600000,0,1,,,3,N",
         "001 145.000MHz 20kHz Name:N RF:EL AM"},
        {"001,01295000000,,,,,,,,,,,,,01270000000", "001 1295.000MHz 5kHz TX:1270.000MHz 5kHz"},
    };
    for (const auto& [record, line] : cases)
        EXPECT_EQ(MemoryLine(record), line);
}

TEST(ChannelLine, AValueOutsideItsTablePrintsItsTagAlone)
{
    // 1050 lies just past 1040, which still prints a code above. 4294967297 is 2^32 + 1 and would
    // pass for 1 if it were cut to 32 bits.
    for (const char* record :
         {"001,00145000000,10,4,0,1,1,1,40,1050,00,,,,,,4", "001,00145000000,-1,x,0,1,1,1,-1,0000,,,,,,,/",
          "001,00145000000,x,,0,1,1,1,4294967297,x,x,,,,,,\xFF"})
        EXPECT_EQ(MemoryLine(record), "001 145.000MHz T: CT: DCS:") << record;
}

TEST(ChannelLine, VfosAndCallChannelsAreNamedByTheirBand)
{
    const TRadioImage usa = NewImage(MarketUsaCanada);
    std::vector<std::string> lines;
    for (const TBandIndex band : AllBands)
        lines.push_back(FormatChannelLine(usa, TableVfo, band));
    EXPECT_THAT(lines, testing::ElementsAre("118MHz 118.000MHz 12.5kHz AM", "144MHz 144.000MHz 5kHz RF:High",
                                            "S144MHz 144.000MHz 5kHz", "220MHz 223.000MHz 12.5kHz",
                                            "300MHz 340.000MHz 12.5kHz", "S300MHz 340.000MHz 12.5kHz",
                                            "440MHz 440.000MHz 25kHz RF:High", "S440MHz 440.000MHz 25kHz",
                                            "1200MHz 1240.000MHz 25kHz"));
    EXPECT_EQ(FormatChannelLine(usa, TableCall, 0), "144MHz 144.000MHz 5kHz");
    EXPECT_EQ(FormatChannelLine(usa, TableCall, 1), "440MHz 440.000MHz 25kHz");
    EXPECT_EQ(FormatChannelLine(NewImage(MarketJapan), TableCall, 1), "430MHz 433.000MHz 20kHz");
}

TEST(ChannelLine, OnlyEuropeanVfosAreNarrow)
{
    for (const TMarket market : AllMarkets) {
        TRadioImage image = FullImage(market);
        image.SetNarrowFlag(Band144, "1");
        image.SetVfoRecord(Band144, "2,00145000000,3,0,0,0,0,0,09,0010,09,000600000,1,0,,,1,");
        EXPECT_EQ(FormatChannelLine(image, TableVfo, Band144),
                  market == MarketEurope ? "144MHz 145.000MHz 12.5kHz RF:Mid Narrow *"
                                         : "144MHz 145.000MHz 12.5kHz RF:Mid *");
        // Band144 is index 1, the same as the record asked for here, so a flag looked up by index
        // without regard to the table would show.
        for (const TRecordTable table : {TableMemory, TableCall})
            EXPECT_THAT(FormatChannelLine(image, table, 1), testing::Not(testing::HasSubstr("Narrow")));
    }
}
