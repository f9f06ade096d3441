/*
 * Works the memory, VFO and call channel dialogs through the running program and compares the
 * records that end up in the radio image. A test starts a market, opens a dialog from a row of its
 * list, and passes a script that types, clicks and closes the dialog again. Answers to questions
 * are queued in User before the action that raises them, and the messages shown pile up there
 * until EXPECT_TOLD takes them in order. Ok stores and closes if the channel is accepted, while a
 * refusal leaves the dialog open, so the script then has to close it some other way.
 */
#include "app/AppTest.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QMimeData>

#include <random>

namespace {

// Helpers for the three lists. A memory row has the number of its slot, while the rows of the VFO
// and call lists lie one above the index used by the image: call record 1 is edited in row 2.
class ChannelDialogs : public TAppTest
{
protected:
    void EditMemory(int slot, const TScript& script) const
    {
        EditRow("StringGrid1", slot, "MemoryForm", script);
    }
    void EditVfo(int row, const TScript& script) const { EditRow("StringGrid2", row, "VfoForm", script); }
    void EditCall(int row, const TScript& script) const { EditRow("StringGrid3", row, "CallForm", script); }
    void Ok() const { Click("Button2"); }

    // Leaves a dialog that holds changes and gives them up. The answer must be queued before the
    // click, as the question comes up during it. It also takes the messages, so earlier ones must
    // have been checked by then.
    void CloseWithout()
    {
        User.Answers = {TAnswer::No};
        Click("Button1");
        EXPECT_TOLD(Told::CloseQuestion);
    }

    // Index 0 moves to the next channel and index 1 to the one before, as the walk in
    // MovesByNumberArrowsAndKeys shows.
    void ClickArrow(int index) const { Click(Control("UpDown1")->findChildren<QToolButton*>().at(index)); }
    QString Edges() const { return Shown("Edit3") + '-' + Shown("Edit4"); }
};

// The first Ok is pressed on an empty slot without any entry, and still stores a full record of
// defaults and marks the document as modified.
TEST_F(ChannelDialogs, MemoryStoresItsDefaultsAndEveryControl)
{
    Start(MarketGeneral);
    EditMemory(5, [&] { Ok(); });
    EXPECT_EQ(Image().GetMemoryRecord(5), "005,00144000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,");
    EXPECT_TRUE(Main().DocumentModified);

    // The x typed into the frequency is dropped, giving 433.5, and the offset 1.66 is stored as
    // 1.65. All six boxes are clicked, yet only four flags are 1 in the record, because some of
    // them switch each other off; the order of the clicks therefore matters. The name is cut to
    // eight characters, and its comma survives because the name is the last field.
    EditMemory(6, [&] {
        Type("43x3.5"); // the receive box has the focus, with its text selected
        Pick("ComboBox3", "25kHz");
        TypeInto("Edit2", "1.66");
        Click("RadioButton3");
        for (const char* box : {"CheckBox4", "CheckBox1", "CheckBox6", "CheckBox2", "CheckBox3", "CheckBox5"})
            Click(box);
        Pick("ComboBox1", "67.0Hz");
        Pick("ComboBox2", "250.3Hz");
        Pick("ComboBox5", "071");
        TypeInto("Edit5", "Kö,ln 123456");
        Ok();
    });
    EXPECT_EQ(Image().GetMemoryRecord(6),
              "006,00433500000,6,2,1,0,1,0,01,0130,39,001650000,1,1,,,,K\xF6,ln 12");
    EXPECT_EQ(Cell("StringGrid1", 3, 6), "Kö,ln 12");
}

// Compares the whole saved file with the fixture, so that a field lost or rewritten in any dialog
// shows, even one that the dialog does not display.
TEST_F(ChannelDialogs, OkWithoutAChangeKeepsEveryRecordOfAFullRadio)
{
    for (const TMarket market : AllMarkets) {
        Start(market);
        OpenFixture(market);
        for (int slot = 1; slot <= 12; ++slot)
            EditMemory(slot, [&] { Ok(); });
        // The number of VFO rows depends on the market, so it is taken from the image.
        for (int row = 1; row <= std::ssize(BandsOf(Image())); ++row)
            EditVfo(row, [&] { Ok(); });
        for (const int row : {2, 1})
            EditCall(row, [&] { Ok(); });
        EXPECT_EQ(Saved(), ReadFixture(FixtureOf(market)));
    }
}

// Slot 201 shows as L0. Choosing a separate transmit frequency hides the offset box and also
// clears the box ticked just before. The 435 typed lies outside the band of the 144 MHz receive
// frequency, so it is brought to 145.995, the last 5 kHz step below 146, with a single message.
TEST_F(ChannelDialogs, ASplitChannelStaysInTheBandOfItsReceiveFrequency)
{
    Start(MarketGeneral);
    EditMemory(201, [&] {
        EXPECT_EQ(Shown("Edit6"), "L0");
        EXPECT_FALSE(IsEnabled("CheckBox3"));
        Click("CheckBox4");
        Click("RadioButton4");
        EXPECT_FALSE(IsVisible("Edit2") || IsEnabled("CheckBox4") || IsChecked("CheckBox4"));
        EXPECT_EQ(Shown("Edit3"), "144.000");
        TypeInto("Edit3", "435");
        Pick("ComboBox4", "5kHz");
        Ok();
    });
    EXPECT_TOLD(Told::Rounded);
    EXPECT_EQ(Image().GetMemoryRecord(201),
              "L0,00144000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,00145995000,0,,");
}

// Enter tidies both boxes, here .6 to 0.60 and 1295.004 to 1295.000 on a 10 kHz step, and hides
// and clears a box that does not apply at this frequency. At the second bad entry both boxes are
// wrong, but only the frequency is reported. The slot was empty before and must still be so after
// closing without saving.
TEST_F(ChannelDialogs, EnterChecksAndRewritesTheBoxesButStoresNothing)
{
    Start(MarketUsaCanada);
    EditMemory(1, [&] {
        Click("CheckBox5");
        TypeInto("Edit2", ".6");
        TypeInto("Edit1", "1295.004");
        Key(Qt::Key_Return);
        EXPECT_TOLD(Told::Rounded);
        EXPECT_EQ(Shown("Edit1") + ' ' + Shown("ComboBox3") + ' ' + Shown("Edit2"), "1295.000 10kHz 0.60");
        EXPECT_FALSE(IsVisible("CheckBox5") || IsChecked("CheckBox5"));

        TypeInto("Edit2", "1..");
        Key(Qt::Key_Enter);
        TypeInto("Edit1", "1.4.5");
        Key(Qt::Key_Return);
        EXPECT_TOLD(Told::InvalidOffset, Told::InvalidFrequency);
        CloseWithout();
    });
    EXPECT_EQ(Image().GetMemoryRecord(1), "");
    EXPECT_FALSE(Main().DocumentModified);
}

// The type setting decides whether the button for shift 3 is offered. Where it is hidden, Ok must
// still write the 3 back, or opening a channel would silently change it.
TEST_F(ChannelDialogs, TheFixedShiftIsForEuropeanUhfOnlyButIsKeptElsewhere)
{
    const std::string record = "001,00435000000,6,3,0,0,0,0,09,0010,09,001600000,0,0,,,,";
    for (const auto& [type, shown] :
         {std::pair{"1,3,07,,,", true}, {"1,3,06,,,", false}, {"1,1,03,,,", false}}) {
        Start(MarketEurope, {{"Type", type}});
        Image().SetMemoryRecord(1, record);
        EditMemory(1, [&, offered = shown] {
            EXPECT_EQ(IsVisible("RadioButton5"), offered);
            Ok();
        });
        EXPECT_EQ(Image().GetMemoryRecord(1), record);
    }

    // Here the shift is offered, but 145 MHz lies outside its range: Enter disables the button and
    // the selection falls back to RadioButton1.
    Start(MarketEurope);
    Image().SetMemoryRecord(1, record);
    EditMemory(1, [&] {
        Type("145");
        Key(Qt::Key_Return);
        EXPECT_FALSE(IsEnabled("RadioButton5"));
        EXPECT_TRUE(IsChecked("RadioButton1"));
        CloseWithout();
    });
}

// Yes to a question means store first, then go on. With a frequency that cannot be stored,
// closing, the arrows and a typed number all stay on channel 3 with the bad text in place. PageUp
// asks and complains likewise, but then moves to channel 4 and drops the entry.
TEST_F(ChannelDialogs, ARefusedChannelKeepsTheDialogOnItExceptForTheMovingKeys)
{
    Start(MarketGeneral);
    EditMemory(3, [&] {
        Type("1.4.5");
        Ok();
        EXPECT_TOLD(Told::InvalidFrequency);

        User.Answers = {TAnswer::Yes, TAnswer::Yes};
        Key(Qt::Key_Escape);
        // Escape was refused, so the dialog is still in front and can be closed a second way, as
        // its window button would.
        Front().close();
        EXPECT_TOLD(Told::CloseQuestion, Told::InvalidFrequency, Told::CloseQuestion, Told::InvalidFrequency);

        User.Answers = {TAnswer::Yes, TAnswer::Yes};
        ClickArrow(0);
        TypeInto("Edit6", "7");
        EXPECT_TOLD(Told::MoveQuestion, Told::InvalidFrequency, Told::MoveQuestion, Told::InvalidFrequency);
        EXPECT_EQ(Shown("Edit6") + ' ' + Shown("Edit1"), "3 1.4.5");

        User.Answers = {TAnswer::Yes};
        Key(Qt::Key_PageUp);
        EXPECT_TOLD(Told::MoveQuestion, Told::InvalidFrequency);
        EXPECT_EQ(Shown("Edit6") + ' ' + Shown("Edit1"), "4 144.000");
        // Channel 4 is unchanged, so no answer is needed to leave.
        Key(Qt::Key_Escape);
    });
    EXPECT_FALSE(Main().DocumentModified);
}

// Channels form a ring from 1 to U9, so PageDown on 1 gives U9 and PageUp on U9 gives 1. A typed
// number takes effect as it is entered: 12x3 becomes 123, l5 becomes L5, 0 ends at 1, and 201
// stops at 20. Only one of these entries brings a message.
TEST_F(ChannelDialogs, MovesByNumberArrowsAndKeys)
{
    Start(MarketGeneral);
    EditMemory(1, [&] {
        QStringList visited;
        for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_End, Qt::Key_Home}) {
            Key(key);
            visited << Shown("Edit6");
        }
        for (const int arrow : {1, 0, 0}) {
            ClickArrow(arrow);
            visited << Shown("Edit6");
        }
        for (const char* typed : {"12x3", "l5", "0", "201"}) {
            TypeInto("Edit6", typed);
            visited << Shown("Edit6");
        }
        EXPECT_EQ(visited.join(' '), "U9 1 U9 1 U9 1 2 123 L5 1 20");
        EXPECT_TOLD(Told::InvalidChannel);

        // The question also comes while the number box is empty.
        TypeInto("Edit5", "KEPT");
        // The slot being edited is remembered apart from the number box: with the box empty, Yes
        // still stores the name in slot 20, where the list shows it afterwards.
        TypeInto("Edit6", "");
        User.Answers = {TAnswer::Yes};
        Key(Qt::Key_PageUp);
        EXPECT_TOLD(Told::MoveQuestion);
        Click("Button1");
    });
    EXPECT_EQ(Cell("StringGrid1", 3, 20), "KEPT");
}

// Each way in delivers text differently: key presses, the clipboard, a commit from an input
// method, and a drop. The name box takes the half-width katakana but refuses é and the kanji,
// keeping the good characters that come along with them.
TEST_F(ChannelDialogs, EveryWayIntoABoxPassesItsFilter)
{
    Start(MarketJapan);
    EditMemory(1, [&] {
        TypeInto("Edit5", "ｱé");
        Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_TOLD(Told::InvalidCharacter, Told::InvalidCharacter);

        QInputMethodEvent composed;
        composed.setCommitString("局ｲ");
        QApplication::sendEvent(Control("Edit5"), &composed);
        EXPECT_TOLD(Told::InvalidCharacter);

        QMimeData dragged;
        dragged.setText("é1234567");
        // A point near the right edge puts the dropped text behind what is already there.
        const QPoint end(Control("Edit5")->width() - 4, 8);
        QDragEnterEvent enter(end, Qt::CopyAction, &dragged, Qt::LeftButton, {});
        QDropEvent drop(end, Qt::CopyAction, &dragged, Qt::LeftButton, {});
        QApplication::sendEvent(Control("Edit5"), &enter);
        QApplication::sendEvent(Control("Edit5"), &drop);
        EXPECT_TOLD(Told::InvalidCharacter);

        PasteInto("Edit1", "145.5 MHz");
        Ok();
    });
    // The literal is split because a hex escape takes in every hex digit that follows, so 123456
    // would become part of \xB2. Two katakana and six digits fill the eight places, and the
    // dropped 7 is cut off.
    EXPECT_EQ(Image().GetField(TableMemory, 1, Field::MemoryName), "\xB1\xB2"
                                                                   "123456");
    EXPECT_EQ(Cell("StringGrid1", 2, 1), "145.500");
}

// Step 77, tone 00 and the codes 9990 and 99 have no entry in their lists. Ok stores 3, 09, 0010
// and 09 for them instead of a blank or an invalid index. In the VFO record the empty offset also
// gets a default, 005000000.
TEST_F(ChannelDialogs, AListWithoutASelectionCountsAsItsDefault)
{
    Start(MarketGeneral);
    Image().SetMemoryRecord(1, "001,00145000000,77,1,0,0,0,0,00,9990,99,000600000,0,0,,,,");
    Image().SetVfoRecord(Band430, "7,00433000000,12,0,0,0,0,0,02,,,,,0,,,3,");
    EditMemory(1, [&] {
        Click("RadioButton4"); // its transmit step was never set
        Ok();
    });
    EditVfo(3, [&] { Ok(); });
    EXPECT_EQ(Image().GetMemoryRecord(1),
              "001,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,00145000000,3,,");
    EXPECT_EQ(Image().GetRecord(TableVfo, Band430), "7,00433000000,6,0,0,0,0,0,03,0010,09,005000000,,0,,,0,");
}

// With an empty limit there is no range to bring a frequency into, so even an untouched channel is
// refused. Nothing was changed, so Escape closes each dialog without a question.
TEST_F(ChannelDialogs, ABandWithoutLimitsIsRefused)
{
    Start(MarketGeneral);
    Image().SetBandLimit(Band144, "");
    const auto refused = [&] {
        Ok();
        EXPECT_TOLD(Told::InvalidFrequency);
        Key(Qt::Key_Escape);
    };
    EditMemory(1, refused);
    EditVfo(1, refused);
    EditCall(1, refused);
    EXPECT_FALSE(Main().DocumentModified);
}

// Feeds random records to all three dialogs, with one band limit reversed as well. A dialog must
// open on any of them, and Ok must either store a record of the proper shape or refuse it.
TEST_F(ChannelDialogs, DamagedRecordsOpenAndAreStoredWholeOrNotAtAll)
{
    Start(MarketUsaCanada, {{"Limit8", "01215,01220"}, {"Limit3", "00299,00200"}});
    // The fixed seed and the plain remainder give the same records on every platform, which the
    // distributions of the standard library do not promise. A failure can therefore be repeated.
    std::mt19937 random(610);
    const char* const junk[] = {
        "", "0", "1", "3", "9", "x", "\xFF", "01215", "99999999999999", "00145000000", "1.2"};
    for (int round = 0; round < 45; ++round) {
        std::string record = "1";
        for (auto fields = random() % 20; fields > 0; --fields)
            record.append(",").append(junk[random() % std::size(junk)]);
        SCOPED_TRACE(record);
        const TBandIndex band = AllBands.at(round % BandCount);
        Image().SetMemoryRecord(1, record);
        Image().SetCallRecord(round % 2, record);
        Image().SetVfoRecord(band, record);
        Image().SetProgramVfoRecord(band, record);

        // Makes the script for one dialog. The table and index are captured by value, because the
        // script runs after this call has returned.
        const auto storeOrLeave = [&](TRecordTable table, int index) {
            return [=, this] {
                Ok();
                // The main window in front means that Ok closed the dialog, so the record was
                // stored and its fields must have their fixed widths. Otherwise the dialog is
                // ended directly, which avoids the question and lets the modal loop return.
                if (&Front() == &Main())
                    EXPECT_THAT(
                        Image().GetChannel(table, index).Text(Field::ChannelKey, Field::OutputPower),
                        testing::MatchesRegex(
                            "[0-9]+,[0-9]{11},[0-9],[0-3](,[01]){4},[0-9]{2},[0-9]{4},[0-9]{2},[0-9]{9},.*"));
                else
                    static_cast<QDialog&>(Front()).done(0);
                // Which messages appear depends on the junk, so they are dropped to keep them out
                // of the next round.
                User.TakeMessages();
            };
        };
        EditMemory(1, storeOrLeave(TableMemory, 1));
        EditCall(round % 2 + 1, storeOrLeave(TableCall, round % 2));
        EditVfo(band + 1, storeOrLeave(TableVfo, band));
    }
}

// Yes on changing the band stores the first one: the lower edge 432 lifts the frequency from 430
// to 432, hence the rounding message, and 43 is completed to 439. The next band starts with its
// own values and with the controls it lacks disabled. The edges and the narrow flag are kept
// outside the VFO record, so they are checked separately.
TEST_F(ChannelDialogs, VfoStoresItsRecordEdgesAndNarrowFlag)
{
    Start(MarketEurope);
    EditVfo(3, [&] {
        EXPECT_EQ(Shown("ComboBox5"), "430MHz");
        EXPECT_FALSE(IsVisible("CheckBox5"));
        TypeInto("Edit3", "432");
        TypeInto("Edit4", "43"); // completed to the band limit
        Click("RadioButton5");
        Pick("ComboBox4", "Low");
        Click("CheckBox3");
        User.Answers = {TAnswer::Yes};
        Pick("ComboBox5", "S430MHz");
        EXPECT_TOLD(Told::MoveQuestion, Told::Rounded);
        EXPECT_EQ(Shown("ComboBox5") + ' ' + Edges(), "S430MHz 430-439");
        EXPECT_FALSE(IsEnabled("ComboBox4") || IsEnabled("RadioButton5") || IsChecked("CheckBox3"));
        Click("CheckBox5");
        Ok();
    });
    EXPECT_EQ(Image().GetRecord(TableVfo, Band430), "7,00432000000,6,3,0,0,0,0,09,0010,09,001600000,,0,,,2,");
    EXPECT_EQ(Image().GetRecord(TableProgramVfo, Band430), "7,00432,00439");
    EXPECT_TRUE(Image().IsNarrow(Band430));
    EXPECT_EQ(Image().GetRecord(TableVfo, BandS430), "8,00430000000,6,0,0,0,0,0,09,0010,09,001600000,,1,,,,");
}

// The edge typed last wins and drags the other along: with 144-150, a lower edge of 160 gives
// 160-160, and an upper edge of 100 then gives 144-144. An emptied lower edge is filled with the
// band limit at the next entry.
TEST_F(ChannelDialogs, VfoEdgesCorrectThemselvesAndEnterLeavesTheImageAlone)
{
    Start(MarketUsaCanada);
    Image().SetProgramVfoRecord(BandS144, "3,00136,00199");
    const std::string before = Saved();
    EditVfo(2, [&] {
        Key(Qt::Key_PageUp);
        EXPECT_EQ(Edges(), "144-174") << "the stored edges lie outside this band's limits";
        for (const auto& [box, typed, edges] : {std::tuple{"Edit3", "0", "-174"},
                                                {"Edit4", "150", "144-150"},
                                                {"Edit3", "160", "160-160"},
                                                {"Edit4", "100", "144-144"},
                                                {"Edit3", "999", "174-174"}}) {
            TypeInto(box, typed);
            EXPECT_EQ(Edges(), edges);
        }
        User.Answers = {TAnswer::No};
        Key(Qt::Key_End);
        EXPECT_TOLD(Told::MoveQuestion);
        // This band has gaps within its limits: 830 falls back to 823 and 1220 to 1212, while 500
        // goes up to the lower limit of 800.
        for (const auto& [box, typed, edges] : {std::tuple{"Edit3", "830", "823-1299"},
                                                {"Edit3", "500", "800-1299"},
                                                {"Edit4", "1220", "800-1212"},
                                                {"Edit4", "500", "800-800"},
                                                {"Edit3", "1250", "1250-1250"}}) {
            TypeInto(box, typed);
            EXPECT_EQ(Edges(), edges);
        }
        // The edges stand at 1250-1250 by now, so the frequency is pulled up from 1240 to 1250.
        TypeInto("Edit1", "1240");
        Key(Qt::Key_Return);
        EXPECT_TOLD(Told::Rounded);
        EXPECT_EQ(Shown("Edit1"), "1250.000");

        TypeInto("Edit3", "800");
        TypeInto("Edit4", "850");
        TypeInto("Edit3", "900");
        TypeInto("Edit1", "900");
        Key(Qt::Key_Return);
        EXPECT_EQ(Edges(), "900-900") << "crossed edges";
        CloseWithout();
    });
    EXPECT_FALSE(Main().DocumentModified);
    // The stored edges that did not fit were corrected on the screen only.
    EXPECT_EQ(Saved(), before);
}

// A call channel may span several bands. Out-of-range entries go to a nearby band edge, less one
// step at the top: 440 in row 1 gives 299.995 or 145.9875, depending on the market. In row 2 of
// the American market, 145 goes to 410.000 although 350 is accepted too.
TEST_F(ChannelDialogs, CallClampsIntoTheBandsOfItsChannel)
{
    const std::tuple<TMarket, int, const char*, const char*> cases[] = {
        {MarketUsaCanada, 1, "120", "120.000"}, {MarketUsaCanada, 1, "440", "299.995"},
        {MarketUsaCanada, 2, "350", "350.000"}, {MarketUsaCanada, 2, "1295", "1295.000"},
        {MarketUsaCanada, 2, "145", "410.000"}, {MarketGeneral, 1, "440", "145.9875"},
        {MarketGeneral, 2, "145", "430.000"},
    };
    for (const auto& [market, row, typed, stored] : cases) {
        Start(market);
        EditCall(row, [&, text = typed] {
            Type(text);
            Ok();
        });
        // Only some of the cases bring a rounding message, so the messages are dropped here.
        User.TakeMessages();
        EXPECT_EQ(Cell("StringGrid3", 2, row), stored);
    }
}

// The record has both an offset of 7.5 MHz and a transmit frequency of 438 MHz. The offset has to
// survive although the split channel does not use it. The script starts on the other call channel,
// where the refused entry must set the band list back to 144MHz.
TEST_F(ChannelDialogs, ASplitCallChannelKeepsItsOwnOffsetAndARefusalKeepsTheBand)
{
    const std::string split = "1,00433000000,6,0,0,0,0,0,09,0010,09,007500000,,0,00438000000,3,,";
    Start(MarketGeneral);
    Image().SetCallRecord(1, split);
    EditCall(1, [&] {
        Type("..");
        User.Answers = {TAnswer::Yes};
        Pick("ComboBox5", "430MHz");
        EXPECT_TOLD(Told::MoveQuestion, Told::InvalidFrequency);
        EXPECT_EQ(Shown("ComboBox5"), "144MHz");
        Pick("ComboBox5", "430MHz");
        EXPECT_EQ(Shown("Edit3"), "438.000");
        Ok();
    });
    EXPECT_EQ(Image().GetRecord(TableCall, 1), split);
}

TEST_F(ChannelDialogs, TabGoesThroughTheDialogInReadingOrder)
{
    // Its checked shift button is disabled at this frequency, which must not bar the way to the others.
    Start(MarketEurope);
    Image().SetMemoryRecord(1, "001,00145000000,0,3");
    EditMemory(1, [&] {
        QStringList order;
        // Starts on the receive box and ends when Tab returns there. The bound of 40 stops the
        // loop if the focus never comes back, and the comparison below then fails.
        do {
            order << QApplication::focusWidget()->objectName();
            Key(Qt::Key_Tab);
        } while (QApplication::focusWidget() != Control("Edit1") && order.size() < 40);
        EXPECT_EQ(order.join(' '),
                  "Edit1 ComboBox3 Edit2 RadioButton4 CheckBox4 CheckBox1 ComboBox1 CheckBox2 ComboBox2 "
                  "CheckBox6 ComboBox5 Edit5 CheckBox3 CheckBox5 Button2 Button1 Edit6 UpDown1");
        Control("Button1")->setFocus();
        Key(Qt::Key_Return);
    });
}

} // namespace
