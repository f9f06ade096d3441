/*
 * Covers the dialogs that edit one record at a time and the one that sorts the memory. EditRow or
 * InForm opens a dialog and runs the given steps inside it; the stored records are examined after
 * it has closed. Answers are queued in User.Answers before the key or click that raises the
 * question, and EXPECT_TOLD then checks the messages shown. The sorting tests share a helper that
 * lays out channels, sorts them through the dialog and returns their new order.
 */
#include "app/AppTest.h"

#include <QApplication>

namespace {

using OtherDialogs = TAppTest;

TEST_F(OtherDialogs, DtmfFiltersItsCodeHoweverItArrives)
{
    Start(MarketGeneral);
    EditRow("StringGrid4", 1, "DtmfForm", [&] {
        Type("1b*# e");
        EXPECT_TOLD(Told::InvalidCharacter);
        TypeInto("Edit2", "A,B");
        User.Answers = {TAnswer::Yes};
        Key(Qt::Key_PageDown);
        EXPECT_TOLD(Told::MoveQuestion);

        // PageDown has wrapped from record 0 to record 9. The paste loses its two commas, has its
        // d raised and is cut to 16 characters, 1234D01234567890, yet brings a single message.
        PasteInto("Edit1", "12,34,d0123456789012345");
        EXPECT_TOLD(Told::InvalidCharacter);
        User.Answers = {TAnswer::Yes};
        Key(Qt::Key_Escape);
        EXPECT_TOLD(Told::CloseQuestion);
    });
    EXPECT_EQ(Image().GetRecord(TableDtmf, 0), "00,1B*# ,A,B");
    EXPECT_EQ(Image().GetRecord(TableDtmf, 9), "09,1234D01234567890,");
}

TEST_F(OtherDialogs, PositionTakesMinutesWithTwoDecimalsOutsideJapan)
{
    Start(MarketGeneral);
    EditRow("StringGrid7", 3, "PositionForm", [&] {
        EXPECT_FALSE(IsVisible("MaskEdit5") || IsChecked("RadioButton9"));
        Type("05");
        Key(Qt::Key_Tab);
        Type("1204");
        Click("RadioButton2");
        TypeInto("MaskEdit3", "105");
        TypeInto("MaskEdit4", "45.67");
        PasteInto("Edit1", "Tromsø×harbour");
        EXPECT_TOLD(Told::InvalidCharacter);
        Click("RadioButton9");
        Click("RadioButton9"); // cannot be unchecked
        Key(Qt::Key_Down);     // and leads to no other radio button
        User.Answers = {TAnswer::Yes};
        Pick("ComboBox1", "4");
        EXPECT_TOLD(Told::MoveQuestion);
        EXPECT_FALSE(IsChecked("RadioButton9"));
        Click("Button1");
    });
    // Reads as 05 12040 1 105 45670 1: degrees, minutes in thousandths and a hemisphere digit,
    // first for latitude and then for longitude. The digit 1 stands for S and for W.
    EXPECT_EQ(Item(TncItem::MyPosition3), "05120401105456701");
    EXPECT_EQ(Item(TncItem::MyPositionName3), "Troms\xF8ha");
    EXPECT_EQ(Item(TncItem::MyPositionInUse), "3");
    EXPECT_EQ(Cell("StringGrid7", 0, 3) + Cell("StringGrid7", 2, 3) + Cell("StringGrid7", 3, 3),
              "*S  5º 12.04'W 105º 45.67'");
}

TEST_F(OtherDialogs, PositionFollowsTheFormatInJapan)
{
    Start(MarketJapan);
    EXPECT_EQ(Cell("StringGrid5", 2, 1) + Cell("StringGrid5", 3, 1), "N 35º 39 14.6\"E 139º 42  5.6\"");
    EditRow("StringGrid5", 1, "PositionForm", [&] {
        EXPECT_EQ(Shown("MaskEdit7") + ' ' + Shown("MaskEdit10"), "14.6 05.6");
        // Digits fill the masks from the left: 300 gives 30.0 seconds, 2 gives 200 degrees,
        // limited to 180, and 6 gives 60 minutes, limited to 59. In the stored value 30.0 seconds
        // are 0.500 minutes and 5.6 seconds are 0.093.
        TypeInto("MaskEdit7", "300");
        TypeInto("MaskEdit8", "2");
        TypeInto("MaskEdit9", "6");
        EXPECT_TOLD(Told::InvalidData, Told::InvalidData);
        Click("Button1");
    });
    EXPECT_EQ(Item(TncItem::MyPosition1), "35395000180590930");

    Click("RadioButton23");
    EXPECT_EQ(Cell("StringGrid5", 2, 1), "N 35º 39.500'");
    EditRow("StringGrid5", 1, "PositionForm", [&] {
        EXPECT_EQ(Shown("MaskEdit4"), "59.093");
        // Likewise 7 is taken as 70 minutes and limited to 59.990.
        TypeInto("MaskEdit2", "7");
        EXPECT_TOLD(Told::InvalidData);
        Click("Button1");
    });
    EXPECT_EQ(Item(TncItem::MyPosition1), "35599900180590930");
}

TEST_F(OtherDialogs, ADamagedPositionOpensWithZerosAndIsStoredWhole)
{
    Start(MarketEurope);
    Image().SetTncMenuItem(TncItem::MyPosition1, "95x2.4");
    Main().RefreshAll();
    EXPECT_EQ(Cell("StringGrid7", 2, 1), "");
    EditRow("StringGrid7", 1, "PositionForm", [&] {
        EXPECT_TOLD(Told::InvalidData);
        Click("Button1");
    });
    // The 95 degrees are limited to 90. Unreadable characters become zeros and missing digits are
    // filled with zeros, so "x2.4" gives the minutes 02040.
    EXPECT_EQ(Item(TncItem::MyPosition1), "90020400000000000");
}

TEST_F(OtherDialogs, MessageHasTheLengthAndCaptionOfItsMarket)
{
    const std::tuple<TMarket, const char*, const char*, int> cases[] = {
        {MarketJapan, "StringGrid6", "Message", 20}, {MarketEurope, "StringGrid8", "Status Text", 28}};
    for (const auto& [market, grid, caption, length] : cases) {
        Start(market);
        Image().SetTncMenuItem(TncItem::MessageText3, std::string(28, 'L'));
        EditRow(grid, 2, "MessageForm", [&, title = caption] {
            EXPECT_EQ(Front().windowTitle(), title);
            PasteInto("Edit1", '\t' + QString(40, 'x'));
            Click("RadioButton1");
            User.Answers = {TAnswer::Yes};
            // Moves on to the third message, whose 28 letters exceed the 20 that can be typed in
            // Japan. Closing with Button1 must not shorten them.
            Key(Qt::Key_PageUp);
            EXPECT_TOLD(Told::InvalidCharacter, Told::MoveQuestion);
            Click("Button1");
        });
        EXPECT_EQ(Cell(grid, 0, 2) + Cell(grid, 2, 2), '*' + QString(length, 'x'));
        EXPECT_EQ(Item(TncItem::MessageText3), std::string(28, 'L')) << "the limit binds typing only";
    }
}

class Sorting : public TAppTest
{
protected:
    /// Sorts channels given as MHz and name, spread over the memory, and gives them in their new order.
    std::string Sorted(const char* button,
                       std::initializer_list<std::pair<const char*, const char*>> channels)
    {
        Start(MarketGeneral);
        // The channels are placed from the last one backwards, seven slots apart, so the first one
        // given has the lowest slot: four channels land in 179, 186, 193 and 200. The parentheses
        // build the vector from the iterator range; braces would make a vector of two iterators.
        for (int slot = 200;
             const auto& [megahertz, name] : std::vector(std::rbegin(channels), std::rend(channels))) {
            Image().SetMemoryRecord(slot, MemorySlotLabel(slot) + ",00" + megahertz +
                                              "000000,0,0,0,0,0,0,09,0010,09,,0,0,,,," + name);
            slot -= 7;
        }
        Image().SetMemoryRecord(202, "U0,00100000000");
        InForm(
            "SortForm", [&] { Choose("MemorySort1"); },
            [&] {
                Click(button);
                Click("Button1");
            });
        EXPECT_TRUE(Main().DocumentModified);
        EXPECT_EQ(Image().GetMemoryRecord(202), "U0,00100000000");

        QStringList order;
        for (int slot = 1; slot <= MemoryChannelCount; ++slot) {
            const bool inUse = slot <= std::ssize(channels);
            // The sorted channels have to be packed from slot 1 with renumbered labels, and the
            // slots after them left empty.
            EXPECT_EQ(Image().GetField(TableMemory, slot, Field::ChannelKey),
                      inUse ? ZeroPadded(slot, 3) : "");
            if (inUse)
                order << Cell("StringGrid1", 2, slot).left(3) + Cell("StringGrid1", 3, slot);
        }
        return order.join(' ').toStdString();
    }
};

TEST_F(Sorting, ByFrequencyKeepsTiesInTheirOrder)
{
    EXPECT_EQ(Sorted("RadioButton1", {{"433", ""}, {"145", "Z"}, {"144", "A,B"}, {"145", "A"}}),
              "144A,B 145Z 145A 433");
}

TEST_F(Sorting, ByNameGoesByByteWithTheUnnamedLast)
{
    // By byte the order is space, A, a, Ä. The unnamed channels end as 144 146 because 146, given
    // first, changes places with 149 in the first exchange and so ends up last.
    EXPECT_EQ(Sorted("RadioButton2",
                     {{"146", ""}, {"145", "\xC4"}, {"144", ""}, {"147", "a"}, {"148", "A"}, {"149", " z"}}),
              "149 z 148A 147a 145Ä 144 146");
    // The exchange that brings A to the front carries the first B behind the second.
    EXPECT_EQ(Sorted("RadioButton2", {{"141", "B"}, {"142", "B"}, {"143", "A"}}), "143A 142B 141B");
}

TEST_F(Sorting, CancelChangesNothing)
{
    Start(MarketGeneral);
    OpenFixture(MarketGeneral);
    InForm(
        "SortForm", [&] { Choose("MemorySort1"); },
        [&] {
            Key(Qt::Key_Escape);
            Click("Button2");
        });
    EXPECT_FALSE(Main().DocumentModified);
    EXPECT_EQ(Saved(), ReadFixture("general.610"));
}

} // namespace
