/*
 * Operates the controls of the settings pages as a user would and compares the menu items that end
 * up in the image. Two long tables pair a control and an input with the item and value to be
 * stored; one helper performs the input and another checks that no other item changed. Further
 * tests go the opposite way: they put values into the image, refresh the window and look at what
 * is shown and whether the image stays as it was. Messages and beeps collect in User, so tests
 * that count them depend on what came before.
 */
#include "app/AppTest.h"

#include "platform/StringGrid.h"

#include <QApplication>
#include <QMenu>

#include <random>

namespace {

using enum RadioItem;
using enum TncItem;
using enum SstvItem;
using enum OrrelItem;

// Lists the items of the four tables by number, from 0 up to ItemCount, so that a comparison also
// notices an item that changed by mistake.
std::vector<TMenuItem> AllItems()
{
    std::vector<TMenuItem> items;
    for (const TMenuTable table : {MenuRadio, MenuTnc, MenuSstv, MenuOrrel}) {
        for (int number = 0; number < ItemCount(table); ++number)
            items.emplace_back(table, number);
    }
    return items;
}

/// What the user does to a control, and what that is to store.
struct TChange
{
    const char* Control;
    const char* Input; ///< an entry to pick, a button of a group or a text to type; null for a click
    TMenuItem Item;
    const char* Value;
};

class SettingsPages : public TAppTest
{
protected:
    // Chooses the action by the kind of control. A null Input has to be tested first and differs
    // from an empty string, which clears a text field. In a group box the button whose label
    // equals Input is clicked; if no label matches, nothing happens and the caller's check of
    // DocumentModified fails.
    void Make(const TChange& change)
    {
        Reveal(change.Control);
        QWidget* control = Control(change.Control);
        if (change.Input == nullptr) {
            Click(control);
        } else if (qobject_cast<QComboBox*>(control) != nullptr) {
            Pick(change.Control, change.Input);
        } else if (qobject_cast<QGroupBox*>(control) == nullptr) {
            TypeInto(change.Control, change.Input);
        } else {
            for (QRadioButton* button : control->findChildren<QRadioButton*>()) {
                if (button->text() == change.Input)
                    Click(button);
            }
        }
    }

    /// Each change alters its own item and no other, and a refresh afterwards alters nothing.
    void ExpectEachToStoreItsItem(const std::vector<TChange>& changes)
    {
        for (const TChange& change : changes) {
            SCOPED_TRACE(change.Control);
            // Copied before the change, because changes build on each other and the image is not
            // reset between them. The check for inequality rejects a row whose value is already
            // stored, as such a row would prove nothing.
            TRadioImage expected = Image();
            EXPECT_NE(expected.GetMenuItem(change.Item), change.Value);
            expected.SetMenuItem(change.Item, change.Value);
            Main().DocumentModified = false;
            Make(change);
            EXPECT_TRUE(Main().DocumentModified);
            // Refreshing fills the controls from the image again; a control that reacted by
            // storing something would show up in the comparison below.
            Main().RefreshAll();
            for (const TMenuItem item : AllItems())
                EXPECT_EQ(Item(item), expected.GetMenuItem(item)) << item.Table << '/' << item.Number;
        }
    }

    // Sets an item without going through its control, then refreshes so that the control has to
    // cope with the value.
    void Put(TMenuItem item, std::string_view value)
    {
        Image().SetMenuItem(item, value);
        Main().RefreshAll();
    }

    // Gives three digits: whether both bands are on, then the transmit band and the control band,
    // 0 for A and 1 for B. "011" thus means B alone.
    std::string Bands() const { return Item(BandSelect) + Item(TransmitBand) + Item(ControlBand); }
};

TEST_F(SettingsPages, EveryControlOfTheUsaVersionStoresItsOwnItem)
{
    Start(MarketUsaCanada, {{"Voice", "1"}});
    // The order of the rows matters. Both roles go to band B first, so switching A off changes
    // BandSelect alone; a role still on A would move to B and alter a second item. Buttons for a
    // value that is already set come after their neighbours. Some rows show corrections: "x7"
    // becomes 700 as the x is refused and the mask filled with zeros, "wide-,trace," loses its
    // dangling hyphen and comma, and "Zoë, hi there" is cut to eight characters.
    ExpectEachToStoreItsItem({
        {"RadioGroup8", R"("B" band)", TransmitBand, "1"},
        {"RadioGroup9", R"("B" band)", ControlBand, "1"},
        {"CheckBox9", nullptr, BandSelect, "0"},
        {"CheckBox12", nullptr, Mute, "1"},
        {"CheckBox30", nullptr, Abc, "1"},
        {"CheckBox3", nullptr, Lock, "1"},
        {"CheckBox11", nullptr, Lock, "2"},
        {"CheckBox11", nullptr, Lock, "0"},
        {"ComboBox15", "OFF", BeepVolume, "0"},
        {"CheckBox13", nullptr, KeyBeep, "0"},
        {"ComboBox27", "APRS Only", Voice, "3"},
        {"RadioGroup3", "Mode 2", Speaker, "2"},
        {"Edit3", "Zoë, hi there", PowerOnMessage, "Zo\xEB, hi "},
        {"ComboBox22", "Mode 3", KeyFunction, "3"},
        {"ComboBox14", "4", Dimmer, "4"},
        {"ComboBox1", "1", Contrast, "01"},
        {"CheckBox26", nullptr, AutoDimmer, "1"},
        {"CheckBox27", nullptr, DisplayReverseMode, "1"},
        {"CheckBox20", nullptr, VhfAip, "1"},
        {"CheckBox15", nullptr, ABandSMeterSquelch, "1"},
        {"CheckBox33", nullptr, BBandSMeterSquelch, "1"},
        {"ComboBox16", "500ms", SquelchHangTime, "3"},
        {"RadioGroup2", "Slow", DtmfTxSpeed, "0"},
        {"ComboBox4", "2000ms", DtmfPause, "6"},
        {"ComboBox26", "7", VoiceVolume, "7"},

        {"RadioGroup6", R"("A":RX  "B":TX)", TncDataBand, "3"},
        {"RadioGroup4", R"("A"and"B" bands)", DcdSense, "1"},
        {"ComboBox17", "UTC -9:30", TimeZone, "05"},
        {"CheckBox16", nullptr, Key1750Hz, "1"},
        {"CheckBox6", nullptr, TxHold1750Hz, "1"},
        {"CheckBox2", nullptr, AutoRepeaterOffset, "0"},
        {"CheckBox22", nullptr, TxHoldRepeater, "1"},
        {"MaskEdit15", "105", RemoteControlCode, "105"},
        {"MaskEdit15", "x7", RemoteControlCode, "700"},
        {"CheckBox5", nullptr, RemoteControlAnswerBack, "1"},
        {"ComboBox2", "POWER SWITCH", Pf1, "00"},
        {"ComboBox3", "A/B", Pf2, "01"},
        {"ComboBox18", "POS", Pf3, "35"},
        {"ComboBox19", "MONITOR", Pf4, "02"},
        {"CheckBox24", nullptr, MicControl, "1"},
        {"CheckBox25", nullptr, DtmfMonitor, "1"},
        {"CheckBox7", nullptr, AutoPmStore, "1"},
        {"CheckBox23", nullptr, Apo, "1"},
        {"ComboBox20", "3 min", Tot, "0"},
        {"ComboBox21", "181 ch", VisualScan, "4"},
        {"RadioGroup5", "Seek", ScanResume, "2"},
        {"RadioGroup7", "9600bps", DataSpeed, "1"},

        {"CheckBox1", nullptr, Tnc, "1"},
        {"Edit5", "ab1cd-10", MyCallsign, "AB1CD-10"},
        {"Edit5", "", MyCallsign, "NOCALL"},
        {"ComboBox5", "CUSTOM 0", PositionComment, "07"},
        {"Edit13", "cq-", Unprotocol, "CQ"},
        {"Edit13", "", Unprotocol, "QZV910"},
        {"ComboBox25", "DGPS", Waypoint, "6"},
        {"ComboBox13", "30min", TxInterval, "8"},
        {"ComboBox23", "1/3", StatusTxRate, "3"},
        {"RadioButton15", nullptr, PacketTx, "1"},
        {"RadioButton16", nullptr, PacketTx, "2"},
        {"RadioButton14", nullptr, PacketTx, "0"},
        {"RadioButton4", nullptr, PacketSpeed, "1"},
        {"RadioButton3", nullptr, PacketSpeed, "0"},
        {"Edit9", "wide-,trace,", Uidigi, "WIDE,TRACE"},
        {"CheckBox31", nullptr, Digipeater, "1"},
        {"Edit8", "", PacketPath, ""},
        {"RadioButton6", nullptr, DataBand, "1"},
        {"RadioButton7", nullptr, DataBand, "2"},
        {"RadioButton8", nullptr, DataBand, "3"},
        {"RadioButton5", nullptr, DataBand, "0"},
        {"RadioButton26", nullptr, Beep, "0"},
        {"RadioButton27", nullptr, Beep, "1"},
        {"RadioButton28", nullptr, Beep, "2"},
        {"RadioButton29", nullptr, Beep, "3"},
        {"RadioButton10", nullptr, GpsUnit, "1"},
        {"RadioButton21", nullptr, GpsUnit, "2"},
        {"RadioButton9", nullptr, GpsUnit, "0"},
        {"CheckBox8", nullptr, PositionLimit, "0010"},
        {"MaskEdit12", "2505", PositionLimit, "2500"},
        {"MaskEdit12", "", PositionLimit, "0010"},
        {"CheckBox8", nullptr, PositionLimit, "0000"},
        {"RadioButton31", nullptr, MileKilometer, "1"},
        {"RadioButton30", nullptr, MileKilometer, "0"},
        {"RadioButton33", nullptr, Temperature, "1"},
        {"RadioButton32", nullptr, Temperature, "0"},
        {"RadioButton35", nullptr, PositionAmbiguity, "1"},
        {"RadioButton36", nullptr, PositionAmbiguity, "2"},
        {"RadioButton37", nullptr, PositionAmbiguity, "3"},
        {"RadioButton38", nullptr, PositionAmbiguity, "4"},
        {"RadioButton34", nullptr, PositionAmbiguity, "0"},

        {"CheckBox32", nullptr, AutoMessageReply, "1"},
        {"Memo1", "Back at 6, ok?", ReplyMessage, "Back at 6, ok?"},
        {"Edit10", "wx,dx-1,", BulletinGroup, "WX,DX-1"},
        {"Memo2", "all,club*", MessageGroup, "ALL,CLUB*"},

        {"Edit14", "ab1cd/p 12", SstvMyCallsign, "AB1CD/P "},
        {"ComboBox9", "Black", SstvMyCallColor, "0"},
        {"Edit15", "cq de ab1cd", SstvMessage, "CQ DE AB1"},
        {"ComboBox10", "Red", SstvMessageColor, "2"},
        {"Edit16", "rsv 595!?-1", SstvRsv, "RSV 595!?-"},
        {"ComboBox11", "Cyan", SstvRsvColor, "5"},
        {"Edit17", "a1", CommanderCallsign, "A1"},
        {"Edit17", "", CommanderCallsign, "NOCALL"},
        {"Edit18", "b2", TransporterCallsign, "B2"},
        {"ComboBox12", "67.0Hz", CommandToneFrequency, "01"},
        {"ComboBox12", "71.9Hz", CommandToneFrequency, "03"},
    });
}

TEST_F(SettingsPages, EveryControlOfTheJapaneseVersionStoresItsOwnItem)
{
    Start(MarketJapan);
    // Half-width katakana take one byte each, so ｺ is stored as BA. The group code "a-0z" loses
    // its hyphen and is raised to A0Z.
    ExpectEachToStoreItsItem({
        {"CheckBox19", nullptr, BandSelect, "0"},
        {"RadioGroup1", "Japanese", Language, "1"},
        {"Edit3", "ｺﾝﾆﾁﾊ", PowerOnMessage, "\xBA\xDD\xC6\xC1\xCA"},
        {"CheckBox18", nullptr, Tnc, "1"},
        {"CheckBox17", nullptr, Digipeater, "1"},
        {"Edit4", "jz1zza", MyCallsign, "JZ1ZZA"},
        {"Edit6", "home-1", MyAlias, "HOME-1"},
        {"ComboBox8", "0.2min", TxInterval, "0"},
        {"ComboBox24", "6 Digits MAGELLAN", Waypoint, "5"},
        {"RadioButton12", nullptr, GpsUnit, "1"},
        {"RadioButton13", nullptr, GpsUnit, "2"},
        {"RadioButton11", nullptr, GpsUnit, "0"},
        {"RadioButton1", nullptr, DataBand, "0"},
        {"RadioButton2", nullptr, DataBand, "1"},
        {"CheckBox10", nullptr, GroupMode, "1"},
        {"MaskEdit11", "a-0z", GroupCode, "A0Z"},
        {"RadioButton17", nullptr, Beep, "0"},
        {"RadioButton18", nullptr, Beep, "1"},
        {"RadioButton19", nullptr, Beep, "2"},
        {"RadioButton23", nullptr, PositionFormat, "1"},
        {"RadioButton22", nullptr, PositionFormat, "0"},
        {"RadioButton25", nullptr, SpeedUnit, "1"},
        {"RadioButton24", nullptr, SpeedUnit, "0"},
        {"Edit7", "relay", PacketPath, "RELAY"},
    });
    EXPECT_EQ(User.Beeps, 1) << "for the hyphen in the group code";
}

TEST_F(SettingsPages, FilesOfVariedValidSettingsSaveBackUnchangedOneAfterAnother)
{
    // Gives the numbers from first to last as text of the given width: digits(1, 3, 2) yields 01,
    // 02 and 03.
    const auto digits = [](int first, int last, std::size_t width = 1) {
        std::vector<std::string> values;
        for (int value = first; value <= last; ++value)
            values.push_back(ZeroPadded(value, width));
        return values;
    };
    const std::vector<std::string> callsigns{"NOCALL", "AB1CD-15", "Z"};
    const std::vector<std::string> lists{"", "RELAY,WIDE", "A-1,B,C,D,E,F,G,H"};
    // Pairs items with values that are valid for them. The values are drawn independently, so
    // combinations arise that the controls would not produce, such as a single band whose two
    // roles differ. These have to survive opening and saving too.
    const std::vector<std::pair<std::vector<TMenuItem>, std::vector<std::string>>> valid{
        {{BandSelect, TransmitBand, ControlBand, Mute, Language, Tnc, AutoPmStore, Digipeater, GroupMode,
          PositionFormat, SpeedUnit, MileKilometer, AutoMessageReply, PacketSpeed},
         digits(0, 1)},
        {{Lock, ScanResume, GpsUnit, PacketTx}, digits(0, 2)},
        {{Voice, TncDataBand, DataBand, Beep}, digits(0, 3)},
        {{Speaker}, digits(1, 2)},
        {{PositionAmbiguity}, digits(0, 4)},
        {{Waypoint}, digits(0, 6)},
        {{CommandToneFrequency}, digits(1, 3, 2)},
        {{RemoteControlCode, GroupCode}, {"000", "105", "050"}},
        {{PowerOnMessage, ReplyMessage, SstvMessage}, {"", "VFO DATA", " ? "}},
        {{MyCallsign, MyAlias, Unprotocol, CommanderCallsign}, callsigns},
        {{PacketPath, Uidigi}, lists},
        {{MessageGroup, BulletinGroup}, {"", "A,B,C,D,E,F", "-"}},
        {{StationIcon}, {"0,0", "0,E", "1,/!", "1,Z#", "1,\\~"}},
        {{PositionLimit}, {"0000", "0010", "0300", "2500"}},
    };

    // The seed is fixed and mt19937 yields the same sequence everywhere, so a failure can be
    // repeated.
    std::mt19937 random(610);
    for (const TMarket market : AllMarkets) {
        Start(market);
        for (int round = 0; round < 25; ++round) {
            // Full and new images alternate in the same window, so anything left over from the
            // previous file would appear in the next one saved.
            TRadioImage image = round % 2 == 0 ? FullImage(market) : NewImage(market);
            for (const auto& [items, values] : valid) {
                for (const TMenuItem item : items)
                    image.SetMenuItem(item, values[random() % values.size()]);
            }
            OpenImage(image);
            ASSERT_EQ(Saved(), WriteDataFile(image, ""));
        }
    }
}

TEST_F(SettingsPages, AnyValueIsShownAndBringsAtMostOneMessage)
{
    for (const TMarket market : {MarketJapan, MarketUsaCanada}) {
        Start(market);
        for (const std::string& junk :
             {std::string(), std::string("9999"), std::string("0,z"), std::string("1,\x81"),
              std::string("\xFF\x01\xA0"), std::string(79, ','), std::string(79, '-')}) {
            for (const TMenuItem item : AllItems()) {
                // The junk stays in the items already visited, so later refreshes meet more and
                // more bad values and still may bring only one message. TakeMessages empties the
                // list, which limits the count to this refresh.
                Put(item, junk);
                EXPECT_LE(User.TakeMessages().size(), 1U) << junk;
            }
        }
    }
}

TEST_F(SettingsPages, AtLeastOneBandStaysOnAndASingleBandTakesBothRoles)
{
    Start(MarketGeneral);
    Reveal("CheckBox9");
    // Switching A off hands both roles to B. With one band left there is nothing to choose, so
    // both groups are disabled.
    Click("CheckBox9");
    EXPECT_EQ(Bands(), "011");
    EXPECT_FALSE(IsEnabled("RadioGroup8") || IsEnabled("RadioGroup9"));
    // Switching off the last band turns the other one on and gives it both roles.
    Click("CheckBox19");
    EXPECT_EQ(Bands(), "000");
    EXPECT_TRUE(IsChecked("CheckBox9"));

    // A file whose control band is not its single band: shown as the single band, but left as it is.
    Put(TransmitBand, "1");
    EXPECT_EQ(Bands(), "010");
    EXPECT_FALSE(IsChecked("CheckBox9"));
    // Switching A back on leaves the transmit band on B and brings the control band in line with
    // it, so 010 becomes 111.
    Click("CheckBox9");
    EXPECT_EQ(Bands(), "111");
    EXPECT_TRUE(IsEnabled("RadioGroup8") && IsEnabled("RadioGroup9"));
}

TEST_F(SettingsPages, ARefusedTextGivesWayToTheLastValidOne)
{
    Start(MarketGeneral);
    Reveal("Edit5");
    // Refused are a seventh letter, a suffix starting with 0, a leading hyphen and a comma. In the
    // second case the hyphen left at the end is dropped as well.
    for (const auto& [typed, shown] :
         {std::pair{"abcdefg", "ABCDEF"}, {"ab-0", "AB"}, {"-k1", "K1"}, {"k,2", "K2"}}) {
        TypeInto("Edit5", typed);
        EXPECT_TOLD(Told::InvalidCharacter);
        EXPECT_EQ(Shown("Edit5"), shown);
    }
    // Pasted small letters are refused, not raised as typed ones are. A stored callsign that is
    // too long gives way to K2 in the image too.
    PasteInto("Edit5", "lower");
    Put(MyCallsign, "TOOLONG1");
    EXPECT_TOLD(Told::InvalidCharacter, Told::InvalidCharacter);
    EXPECT_EQ(Item(MyCallsign), "K2");

    // Typing goes on where the refused character was.
    TypeInto("Edit8", "abcdef,z");
    // Puts the cursor between F and the comma. There the g would be a seventh letter and is
    // refused, while "-1" is still accepted.
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    Type("g-1");
    EXPECT_TOLD(Told::InvalidCharacter);
    EXPECT_EQ(Item(PacketPath), "ABCDEF-1,Z");

    // Opening resets the last valid callsign, even when the field's text stays the same.
    OpenImage(Image());
    TypeInto("Edit8", "");
    Click("Edit5");
    Key(Qt::Key_End);
    // The "-1" is accepted, but the 6 would make the suffix 16, and 15 is the highest.
    Type("-16");
    EXPECT_TOLD(Told::InvalidCharacter);
    EXPECT_EQ(Item(MyCallsign), "K2-1");
}

TEST_F(SettingsPages, PastedTextObeysTheRulesOfTypedText)
{
    Start(MarketEurope);
    Reveal("Edit3");
    // Without ｱ and × the text is "é123456789 !!", of which eight characters fit.
    PasteInto("Edit3", "ｱé×123456789 !!"); // ends like the text it replaces
    EXPECT_TOLD(Told::InvalidCharacter);
    // The literal is split because a hex escape takes in all hex digits that follow, and 1234567
    // would become part of it.
    EXPECT_EQ(Item(PowerOnMessage), "\xE9"
                                    "1234567");

    Reveal("Memo1");
    TypeInto("Memo1", "a");
    Key(Qt::Key_Return);
    // Return brings the first message and this paste the second. The paste replaces the a, loses
    // its é and line breaks, and is cut to 64 characters: "line" and 60 times x.
    PasteInto("Memo1", "é\nline\n" + QString(70, 'x'));
    EXPECT_TOLD(Told::InvalidCharacter, Told::InvalidCharacter);
    // In a full field a typed character brings a beep and no message.
    Type("y");
    EXPECT_EQ(User.Beeps, 1);
    EXPECT_EQ(Item(ReplyMessage), "line" + std::string(60, 'x'));
    EXPECT_EQ(Shown("Memo1").toStdString(), Item(ReplyMessage));
}

TEST_F(SettingsPages, PositionLimitHasACeilingAndTheChosenUnit)
{
    Start(MarketEurope);
    Reveal("CheckBox8");
    EXPECT_FALSE(IsVisible("MaskEdit12"));
    Put(PositionLimit, "0300");
    EXPECT_EQ(Shown("MaskEdit12") + Shown("Label16"), "0300mile");
    Click("RadioButton31");
    // The 3 fills the mask from the left and counts as 3000, which is above 2500.
    TypeInto("MaskEdit12", "3");
    EXPECT_TOLD(Told::InvalidData);
    EXPECT_EQ(Shown("MaskEdit12") + Shown("Label16"), "2500km");
    EXPECT_EQ(Item(PositionLimit), "2500");
}

TEST_F(SettingsPages, StationIconStepsRoundAndEveryPictureExists)
{
    for (const auto& [market, field, picture, icons] :
         {std::tuple{MarketJapan, "Edit4", "Image16",
                     "0,1 0,2 0,3 0,4 0,5 0,6 0,7 0,8 0,9 0,A 0,B 0,C 0,D 0,E 0,0 0,1 "},
          {MarketEurope, "Edit5", "Image1",
           "0,1 0,2 0,3 0,4 0,5 0,6 0,7 0,8 0,9 0,A 0,B 0,C 0,D 0,E 1,/! 0,0 "}}) {
        Start(market);
        Reveal(field);
        Click(field);
        std::string stored;
        // Sixteen steps make the wrap visible. Japan has 15 icons, so the last step arrives at 0,1
        // for the second time; Europe has 1,/! as a sixteenth and ends at 0,0.
        for (int step = 0; step < 16; ++step) {
            Key(Qt::Key_PageUp);
            stored += Item(StationIcon) + ' ';
            EXPECT_TRUE(!IsVisible(picture) ||
                        QFile::exists(":/pictures/" + Control<TImage>(picture)->PictureName() + ".svg"));
        }
        EXPECT_EQ(stored, icons);
    }
}

TEST_F(SettingsPages, OtherSymbolsOfferTheirTablesAndAreStoredWhole)
{
    Start(MarketEurope);
    Reveal("UpDown1");
    // Steps back from the first icon to the entry for other symbols, where the two lists below can
    // be used.
    Click(Control("UpDown1")->findChildren<QToolButton*>().at(1));
    Pick("ComboBox6", "#");
    Pick("ComboBox7", "Z");
    // The table Z also exists for & and is kept. For $ it does not, so the table falls back to /.
    Pick("ComboBox6", "&");
    EXPECT_EQ(Item(StationIcon), "1,Z&");
    Pick("ComboBox6", "$");
    EXPECT_EQ(Item(StationIcon), "1,/$");

    Put(StationIcon, "1,Z$"); // a table that this symbol lacks
    Pick("ComboBox6", "%");
    EXPECT_EQ(Item(StationIcon), "1,/%");
    // This value ends after the table and lacks a symbol; choosing a table then supplies ! for it.
    Put(StationIcon, "1,\\");
    Pick("ComboBox7", "\\");
    EXPECT_EQ(Item(StationIcon), "1,\\!");

    Put(StationIcon, "0,Z");
    EXPECT_EQ(Shown("Label23") + Control<TImage>("Image1")->PictureName(), "");
    Put(StationIcon, "0,D");
    EXPECT_EQ(Shown("Label23"), "Truck (18wheel)");
}

TEST_F(SettingsPages, ThePopupMenuMovesTheMarkOfItsOwnList)
{
    const auto marks = [&](const char* grid) {
        QString text;
        // A row without a mark has an empty cell, which leftJustified turns into a hyphen, so a
        // list always gives five characters.
        for (int row = 1; row <= 5; ++row)
            text += Cell(grid, 0, row).leftJustified(1, '-');
        return text;
    };
    Start(MarketEurope);
    Reveal("StringGrid7");
    ClickRow("StringGrid7", 1, Qt::RightButton);
    Key(Qt::Key_3);
    EXPECT_EQ(marks("StringGrid7") + marks("StringGrid8"), "--*--*----");
    EXPECT_TRUE(Find<QAction>(*Control("StringGrid7"), "N31")->isChecked());
    EXPECT_FALSE(Find<QAction>(*Control("StringGrid7"), "N11")->isChecked());
    EXPECT_EQ(Item(MyPositionInUse), "3");

    const auto isBold = [&](const char* name) {
        // The cast to a reference throws when the parent is not a group box, so a changed layout
        // fails the test instead of dereferencing null.
        return dynamic_cast<TGroupBox&>(*Control(name)->parentWidget()).IsBold();
    };
    EXPECT_TRUE(isBold("StringGrid7"));
    Key(Qt::Key_Tab);
    EXPECT_TRUE(!isBold("StringGrid7") && isBold("Memo1"));

    // Neither 6 nor 0 names one of the five rows, so no mark may remain in either list.
    Put(MessageTextInUse, "6");
    Put(MyPositionInUse, "0");
    EXPECT_EQ(marks("StringGrid7") + marks("StringGrid8"), "----------");
}

} // namespace
