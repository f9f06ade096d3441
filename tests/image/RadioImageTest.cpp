/*
 * Checks the image as a store of text records: reading single fields, the longest text of each
 * slot, the bounds of the tables, clearing, and slot labels. Texts go in through the setters,
 * which drop line ends and cut to the slot, and come back through the getters. Indexes outside a
 * table read as empty and store nothing, which Changes confirms over the whole image.
 */
#include "support/Fixtures.h"
#include "support/ImageContent.h"

#include <functional>
#include <gmock/gmock.h>

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(RadioImage, ReadsFieldsAndKeepsTheCommasOfNames)
{
    const std::string channel = "007,00145000000,5,0,0,0,0,0,09,0010,09,000600000,1,0,,,2,AB,CD";
    TRadioImage image;
    image.SetMemoryRecord(7, channel);
    image.SetClipboardRecord(channel);
    image.SetVfoRecord(Band144, "2,00145000000,5,0,0,0,0,0,09,0010,09,000600000,,0,,,1");
    image.SetDtmfRecord(3, "03,*12#,A,B,C");
    image.SetRadioType("1,2,0F,1,,1");

    // The columns are table, index, field and expected text. How far a name keeps its commas
    // depends on the table: field 17 gives AB,CD in tables 1 and 16 but AB in table 7, and in
    // table 15 it is field 16 that takes the whole rest. Table 5 ignores its index, and the last
    // rows go outside the tables.
    const std::tuple<int, int, int, const char*> cases[] = {
        {1, 7, 0, "007"},       {1, 7, 11, "000600000"}, {1, 7, 14, ""},   {1, 7, 17, "AB,CD"},
        {1, 7, 18, "CD"},       {1, 8, 0, ""},           {2, 1, 16, "1"},  {2, 1, 17, ""},
        {4, 3, 1, "*12#"},      {4, 3, 2, "A,B,C"},      {5, 99, 2, "0F"}, {7, 0, 17, "AB"},
        {15, 0, 16, "2,AB,CD"}, {16, 0, 17, "AB,CD"},    {8, 7, 0, ""},    {-1, 7, 0, ""},
        {1, 221, 0, ""},        {2, -1, 0, ""},
    };
    for (const auto& [table, index, field, text] : cases) {
        EXPECT_EQ(image.GetField(static_cast<TRecordTable>(table), index, static_cast<Field>(field)), text)
            << "table " << table << ", index " << index << ", field " << field;
    }
    EXPECT_EQ(image.GetChannel(TableMemory, 7).Text(), channel);
}

TEST(RadioImage, SettersCutToTheSlotAndDropLineEnds)
{
    TRadioImage image;
    // Each row pairs the longest text that a slot holds with a function that stores a text and
    // reads it back.
    const std::pair<std::size_t, std::function<std::string(const std::string&)>> slots[] = {
        {99, [&](auto& t) { return image.SetMemoryRecord(220, t), image.GetMemoryRecord(220); }},
        {99, [&](auto& t) { return image.SetCallRecord(1, t), image.GetRecord(TableCall, 1); }},
        {99, [&](auto& t) { return image.SetVfoRecord(Band1200, t), image.GetRecord(TableVfo, 8); }},
        {99, [&](auto& t) { return image.SetClipboardRecord(t), image.GetRecord(TableClipboard, 0); }},
        {29, [&](auto& t) { return image.SetDtmfRecord(9, t), image.GetRecord(TableDtmf, 9); }},
        {19, [&](auto& t) { return image.SetRadioType(t), image.GetRecord(TableRadioType, 0); }},
        {14, [&](auto& t) { return image.SetBandLimit(Band118, t), image.GetRecord(TableBandLimit, 0); }},
        {14,
         [&](auto& t) { return image.SetProgramVfoRecord(Band118, t), image.GetRecord(TableProgramVfo, 0); }},
        {1, [&](auto& t) { return image.SetNarrowFlag(Band430, t), image.GetNarrowFlag(Band430); }},
        {1, [&](auto& t) { return image.SetVoiceUnit(t), image.GetVoiceUnit(); }},
        {8,
         [&](auto& t) {
             return image.SetRadioMenuItem(RadioItem::PowerOnMessage, t),
                    image.GetRadioMenuItem(RadioItem::PowerOnMessage);
         }},
    };
    for (const auto& [longest, storeAndLoad] : slots) {
        EXPECT_EQ(storeAndLoad(std::string(150, 'x')), std::string(longest, 'x'));
        // Line ends have to go before the cut. A slot of one character keeps the A, though the
        // text starts with CR; cutting first would leave it empty.
        EXPECT_EQ(storeAndLoad("\r\nA\rB\nC"), "ABC"s.substr(0, longest));
        // The s suffix keeps the NUL inside the string, and the stored text ends in front of it.
        EXPECT_EQ(storeAndLoad("A\0B"s), "A");
    }
}

TEST(RadioImage, MenuItemsHaveTheirWidths)
{
    TRadioImage image;
    for (const TMenuItem item : AllMenuItems())
        image.SetMenuItem(item, std::string(150, 'x'));
    // Gives the longest text of each item plus one, so the 9 of the power-on message stands for
    // eight characters.
    const auto widths = [&image](TMenuTable table) {
        std::vector<std::size_t> found;
        for (int number = 0; number < ItemCount(table); ++number)
            found.push_back(image.GetMenuItem({table, number}).size() + 1);
        return found;
    };

    // The place in the list is the number of the item, so an item that is added, removed or moved
    // fails here too.
    EXPECT_THAT(widths(MenuRadio), testing::ElementsAreArray({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 9, 2, 2, 3, 2, 2,
                                                              2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 2, 2, 2, 2, 4,
                                                              2, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
    EXPECT_THAT(widths(MenuTnc),
                testing::ElementsAreArray({10, 10, 2,  2,  2,  2, 2,  5, 2,  4,  29, 29, 29, 29, 29,
                                           18, 18, 18, 18, 18, 9, 9,  9, 9,  9,  2,  2,  2,  3,  2,
                                           10, 2,  5,  2,  2,  2, 40, 2, 65, 30, 60, 2,  80, 2,  2}));
    EXPECT_THAT(widths(MenuSstv), ElementsAre(10, 2, 10, 2, 11, 2));
    EXPECT_THAT(widths(MenuOrrel), ElementsAre(10, 10, 3));
}

TEST(RadioImage, AnIndexOutsideItsTableStoresNothing)
{
    TRadioImage image;
    // Memory slots count from 1 to 220, unlike bands, calls and DTMF records, which count from 0.
    for (const int slot : {-1, 0, 221})
        image.SetMemoryRecord(slot, "x");
    for (const int band : {-1, 9}) {
        image.SetVfoRecord(static_cast<TBandIndex>(band), "x");
        image.SetProgramVfoRecord(static_cast<TBandIndex>(band), "x");
        image.SetNarrowFlag(static_cast<TBandIndex>(band), "x");
    }
    image.SetCallRecord(2, "x");
    image.SetDtmfRecord(10, "x");
    // 46, 45 and 6 are the item counts of their tables, so each is the first number past the end.
    for (const TMenuItem item : {TMenuItem{MenuRadio, 46}, {MenuTnc, 45}, {MenuSstv, 6}, {MenuOrrel, -1}}) {
        image.SetMenuItem(item, "x");
        EXPECT_EQ(image.GetMenuItem(item), "");
    }
    // Comparing with an empty image also catches a write that landed in a neighbouring slot or
    // table.
    EXPECT_THAT(Changes({}, image), IsEmpty());
}

TEST(RadioImage, ClearRecordsEmptiesTheFourListsAndNothingElse)
{
    const TRadioImage full = FullImage(MarketUsaCanada);
    TRadioImage image = full;
    image.ClearRecords();

    const auto changes = Changes(full, image);
    // The sum is 241 and relies on FullImage filling every memory, call, VFO and DTMF record; one
    // left empty there would be missing from the changes.
    EXPECT_EQ(changes.size(), 220U + 2 + 9 + 10);
    // The pattern ends at the equals sign, so a record that kept any text does not match.
    EXPECT_THAT(changes, testing::Each(testing::MatchesRegex("(memory|call|vfo|dtmf) [0-9]+=")));
    EXPECT_EQ(image.GetRecord(TableBandLimit, Band144), "00136,00199");
    EXPECT_EQ(image.Market(), MarketUsaCanada);
}

TEST(RadioImage, SlotsHaveTheirLabels)
{
    // Slots above 200 are pairs of edges, a lower and an upper one: 201 and 202 are L0 and U0, and
    // 201 + 2 * 3 = 207 is L3.
    const std::pair<int, const char*> cases[] = {{1, "001"},  {200, "200"}, {201, "L0"},
                                                 {202, "U0"}, {207, "L3"},  {220, "U9"}};
    for (const auto& [slot, label] : cases) {
        EXPECT_EQ(MemorySlotLabel(slot), label);
        // Only edge labels lead back to a slot; a plain number such as 200 gives an empty
        // optional.
        EXPECT_EQ(EdgeSlotOf(label), slot > 200 ? std::optional(slot) : std::nullopt);
    }
}
