/*
 * Checks how records leave an image as a clipboard payload and come back, into their own place or
 * another. TakeClipboardPayload has to come first, because CanPasteRecord and PasteRecord work on
 * the payload that the image was given. Targets collects the places that would accept a record,
 * while Pasted carries out one paste and returns what is stored. The expected records fix the
 * conversion between the lists, the values filled in for each market and the stricter handling of
 * ClipboardOfSibling.
 */
#include "document/ClipboardRecords.h"

#include "support/Fixtures.h"
#include "support/ImageContent.h"

#include <gmock/gmock.h>

using namespace std::string_literals;

namespace {

std::string ChannelAt(int megahertz)
{
    // The frequency lies half a megahertz above the number given, so 145 becomes 00145500000 and
    // does not sit on the edge of a band.
    return "001," + ZeroPadded(megahertz, 5) + "500000,0,0,0,0,0,0,09,0010,09,000600000,0,0,,,,";
}

/// Where the record may be pasted: "M" memory, "V1" the VFO of band 1, "C0" CALL 0, "D" DTMF.
std::string Targets(TRadioImage image, const std::string& record)
{
    // The image was passed by value, so the payload does not stay behind in the caller's.
    TakeClipboardPayload(image, record);
    std::string targets;
    const auto offer = [&](const std::string& name, TRecordPlace place) {
        if (CanPasteRecord(image, place))
            targets += (targets.empty() ? "" : " ") + name;
    };
    offer("M", {TableMemory, 1});
    for (const TBandIndex band : AllBands)
        offer("V" + std::to_string(band), {TableVfo, band});
    offer("C0", {TableCall, 0});
    offer("C1", {TableCall, 1});
    offer("D", {TableDtmf, 0});
    return targets;
}

std::string Pasted(const std::string& record, TRecordPlace place, TMarket market = MarketGeneral,
                   TClipboardKind kind = ClipboardOfOwn)
{
    TRadioImage image = NewImage(market);
    // Commas within a name become tabs as well, so "AB,CD" arrives as two fields and the paste has
    // to join them again. Pasted does not ask CanPasteRecord, so it also shows pastes into places
    // that would not be offered.
    TakeClipboardPayload(image, Replaced(record, ',', '\t') + '\0');
    PasteRecord(image, place, kind);
    return image.GetRecord(place.Table, place.Index);
}

} // namespace

TEST(ClipboardRecords, PayloadsAreFileLinesWithANul)
{
    TRadioImage image;
    image.SetMemoryRecord(5, "005,1,,,,,,,,,,,,,,,,A,B,C");
    image.SetVfoRecord(Band430, "7,1,2,");
    image.SetDtmfRecord(2, "02,123,A,B");
    // The first 18 commas of a memory record turn into tabs, so the one after A changes and the
    // one after B stays. In a DTMF record it is the first two. An empty slot gives the NUL alone.
    EXPECT_EQ(ClipboardPayload(image, {TableMemory, 5}), "005\t1" + std::string(16, '\t') + "A\tB,C\0"s);
    EXPECT_EQ(ClipboardPayload(image, {TableVfo, Band430}), "7\t1\t2\t\0"s);
    EXPECT_EQ(ClipboardPayload(image, {TableDtmf, 2}), "02\t123\tA,B\0"s);
    EXPECT_EQ(ClipboardPayload(image, {TableMemory, 6}), "\0"s);
}

TEST(ClipboardRecords, EveryRecordCanBeCutAndPastedBack)
{
    for (const TMarket market : AllMarkets) {
        const TRadioImage full = FullImage(market);
        std::vector<TRecordPlace> places{{TableCall, 0}, {TableCall, 1}};
        for (int slot = 1; slot <= MemoryChannelCount; ++slot)
            places.push_back({TableMemory, slot});
        for (int memory = 0; memory < DtmfMemoryCount; ++memory)
            places.push_back({TableDtmf, memory});
        for (const TBandIndex band : BandsOf(full))
            places.push_back({TableVfo, band});

        TRadioImage image = full;
        for (const TRecordPlace place : places) {
            const std::string record = full.GetRecord(place.Table, place.Index);
            // The payload is taken before the record is cleared, as it is built from the image
            // that ClearRecord changes.
            TakeClipboardPayload(image, ClipboardPayload(image, place));
            ClearRecord(image, place);
            // Some places cannot be cleared; there ClearRecord must leave the record alone, and
            // the paste puts the same content over it.
            ASSERT_EQ(image.GetRecord(place.Table, place.Index), CanClearRecord(place) ? "" : record);
            ASSERT_TRUE(CanPasteRecord(image, place)) << record;
            PasteRecord(image, place, ClipboardOfOwn);
        }
        // One image goes through all the places, so a paste that had touched a neighbour would
        // still be seen here.
        EXPECT_THAT(Changes(full, image), testing::IsEmpty());
    }
}

TEST(ClipboardRecords, AChannelPastesWhereItsFrequencySuits)
{
    // The general market takes 145 everywhere the USA does, but 146 nowhere, not even in memory.
    // Of the CALL channels, C0 accepts the cases up to 300 and C1 those from 300 on, so 300 suits
    // both.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "", ""},
        {117, "", ""},
        {118, "", "M V0 C0"},
        {143, "", "M V1 C0"},
        {145, "M V1 V2 C0", "M V1 V2 C0"},
        {146, "", "M V1 V2 C0"},
        {223, "", "M V3 C0"},
        {300, "", "M V4 V5 C0 C1"},
        {433, "M V6 V7 C1", "M V6 V7 C1"},
        {500, "", "M V6 C1"},
        {524, "", ""},
        {1240, "", "M V8 C1"},
    };
    for (const auto& [megahertz, general, usa] : cases) {
        EXPECT_EQ(Targets(NewImage(MarketGeneral), ChannelAt(megahertz)), general) << megahertz;
        EXPECT_EQ(Targets(NewImage(MarketUsaCanada), ChannelAt(megahertz)), usa) << megahertz;
    }

    TRadioImage narrowed = NewImage(MarketGeneral);
    // Label 7 is band 6. Its limits now begin at 434, so 433.5MHz no longer suits V6, while
    // memory, V7 and CALL 1 do not depend on them.
    narrowed.SetProgramVfoRecord(Band430, "7,00434,00435");
    EXPECT_EQ(Targets(narrowed, ChannelAt(433)), "M V7 C1");
}

TEST(ClipboardRecords, TheLengthTellsDtmfFromChannelRecords)
{
    const TRadioImage image = NewImage(MarketGeneral);
    // A payload of 30 characters still counts as a channel record, one of 29 as DTMF. The length
    // ends at the first NUL, so the channel behind "03\t123" below does not count.
    EXPECT_EQ(Targets(image, ChannelAt(145).substr(0, 30)), "M V1 V2 C0");
    EXPECT_EQ(Targets(image, ChannelAt(145).substr(0, 29)), "D");
    EXPECT_EQ(Targets(image, "03\t123\0"s + ChannelAt(145)), "D");
    EXPECT_EQ(Targets(image, "\0"s), "");
    EXPECT_EQ(Targets(image, ""), "");
}

TEST(ClipboardRecords, EachListTakesItsOwnFields)
{
    // Fields 1 to 11 go to each channel list unchanged. Field 12 survives only in memory 200, not
    // in slot 201, whose label is L0. The power in field 16 is kept by the VFO of Band144 but not
    // by that of BandS144, and the name only by memories.
    const std::string shared = ",00145500000,3,2,1,0,0,1,13,0120,21,000650000,";
    const std::string record = "017" + shared + "1,1,00144800000,6,2,AB,CD";
    EXPECT_EQ(Pasted(record, {TableMemory, 200}), "200" + shared + "1,1,00144800000,6,,AB,CD");
    EXPECT_EQ(Pasted(record, {TableMemory, 201}), "L0" + shared + ",1,00144800000,6,,AB,CD");
    EXPECT_EQ(Pasted(record, {TableCall, 0}), "0" + shared + ",1,00144800000,6,,");
    EXPECT_EQ(Pasted(record, {TableVfo, Band144}), "2" + shared + ",1,,,2,");
    EXPECT_EQ(Pasted(record, {TableVfo, BandS144}), "3" + shared + ",1,,,,");
    EXPECT_EQ(Pasted("03,*12#,A,B", {TableDtmf, 7}), "07,*12#,A,B");
}

TEST(ClipboardRecords, PasteFillsInAndCorrects)
{
    // A shift of 3 survives only in Europe at 433MHz; elsewhere it becomes 0. An empty offset is
    // filled in by market and band: 5MHz for 433MHz in the general market, 1.6MHz in Europe, and
    // 0.6MHz in the other two cases.
    const std::tuple<TMarket, const char*, const char*> cases[] = {
        {MarketGeneral, "2,00145000000,3,3,0,0,0,,09,,09,,,0",
         "001,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,"},
        {MarketGeneral, "7,00433000000,3,2,0,0,0,,09,,09,,,0",
         "001,00433000000,3,2,0,0,0,0,09,0010,09,005000000,0,0,,,,"},
        {MarketEurope, "7,00433000000,3,3,0,0,0,,09,,09,,,0",
         "001,00433000000,3,3,0,0,0,0,09,0010,09,001600000,0,0,,,,"},
        {MarketUsaCanada, "9,01240000000,3,0,0,0,0,,09,,09,,,0",
         "001,01240000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,"},
    };
    for (const auto& [market, record, pasted] : cases)
        EXPECT_EQ(Pasted(record, {TableMemory, 1}, market), pasted);

    // From the sibling neither the DCS switch nor its code is taken over: 1 and 0120 become 0 and
    // 0010.
    EXPECT_EQ(Pasted("1,00145000000,3,0,0,0,0,1,09,0120,09,000600000,0,0", {TableMemory, 1}, MarketGeneral,
                     ClipboardOfSibling),
              "001,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,");
}

TEST(ClipboardRecords, OnlyOurOwnRecordsPasteMidPower)
{
    // Power 1 from the sibling falls back to 0, while 2 and 3 pass. The value 4 and an empty field
    // give 0 for both kinds.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"0", "0", "0"}, {"1", "1", "0"}, {"2", "2", "2"}, {"3", "3", "3"}, {"4", "0", "0"}, {"", "0", "0"}};
    for (const auto& [power, own, sibling] : cases) {
        const std::string record = "2,00145000000,3,0,0,0,0,0,09,0010,09,000600000,,0,,,"s + power;
        for (const TBandIndex band : TransmitBands) {
            EXPECT_EQ(SplitFields(Pasted(record, {TableVfo, band})).at(16), own);
            EXPECT_EQ(SplitFields(Pasted(record, {TableVfo, band}, MarketGeneral, ClipboardOfSibling)).at(16),
                      sibling);
        }
    }
}

TEST(ClipboardRecords, NamesAreCutOrDropped)
{
    // Ten characters are cut to eight, and a line break is taken out of the name. An unsuitable
    // byte such as B1 discards the whole name, not just itself.
    const std::pair<std::string, std::string> cases[] = {
        {"ABCDEFGHIJ", "ABCDEFGH"}, {"Caf\xE9", "Caf\xE9"}, {"A\xB1", ""}, {"A\r\nB", "AB"}};
    for (const auto& [name, pasted] : cases) {
        EXPECT_EQ(Pasted(ChannelAt(145) + name, {TableMemory, 1}), ChannelAt(145) + pasted);
        EXPECT_EQ(Pasted("00,1," + name, {TableDtmf, 0}), "00,1," + pasted);
    }
}
