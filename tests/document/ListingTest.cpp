/*
 * Checks the printed listing, a series of pages with a fixed number of text rows, built from
 * images prepared in memory. A page opens with the caption and an empty row; the comment,
 * memories, VFOs, call channels, DTMF codes and menus follow in that order. One helper finds the
 * page and row of a line, another gathers the menu rows across page breaks. The last two tests
 * change one item at a time in an image with defaults, so the expected row depends on that item
 * and the market.
 */
#include "document/Listing.h"

#include "support/Fixtures.h"

#include <gmock/gmock.h>

using testing::ElementsAreArray;

namespace {

using TRows = std::vector<std::string>;

// Fills the slots from `first` to `last`, both included; the others stay empty and print no row.
// The label comes from the slot, because slot 220 is labelled U9 and not by its number.
TRadioImage WithMemories(int first, int last)
{
    TRadioImage image = NewImage(MarketGeneral);
    for (int slot = first; slot <= last; ++slot)
        image.SetMemoryRecord(slot, MemorySlotLabel(slot) + ",00145000000");
    return image;
}

/// The page, counted from 1, and the row where a line begins with `start`, as "2:58".
std::string Find(const TRadioImage& image, std::string_view start)
{
    // An empty comment leaves out the comment section, so the memory title comes right below the
    // page heading.
    const auto pages = BuildListing(image, "Caption", "");
    for (std::size_t page = 0; page < pages.size(); ++page) {
        for (std::size_t row = 0; row < RowsPerPage; ++row) {
            // The first match in print order wins: "144MHz" finds the VFO row before that of the
            // call channel, and it does not match "S144MHz".
            if (pages[page][row].starts_with(start))
                return std::to_string(page + 1) + ':' + std::to_string(row);
        }
    }
    // This can't equal a place such as "2:58", so a line that is not printed fails the comparison.
    return "nowhere";
}

/// All that is printed from the radio menu's title on, without empty rows.
TRows MenuRows(const TRadioImage& image)
{
    TRows rows;
    // With an empty caption the heading of a page is two empty rows. The filter below drops them,
    // so a page break leaves no trace in the result.
    for (const TListingPage& page : BuildListing(image, "", "")) {
        for (const std::string& row : page) {
            // `rows` stays empty until the title is met, so it also serves as the mark that the
            // menus have begun.
            if (row == "[Radio Menu]" || (!rows.empty() && !row.empty()))
                rows.push_back(row);
        }
    }
    return rows;
}

/// An image that prints every entry that its market has.
TRadioImage WithAllOptions(TMarket market)
{
    TRadioImage image = NewImage(market);
    // Without a voice unit the Voice and Voice Volume rows are left out. The unit decides this and
    // not the market, so the U.S.A. image prints them too once it is set.
    image.SetVoiceUnit("1");
    return image;
}

} // namespace

TEST(Listing, BeginsWithCaptionCommentAndRecords)
{
    TRadioImage image = WithMemories(7, 7);
    // A frequency of 0 counts as an empty slot, so 008 prints no row.
    image.SetMemoryRecord(8, "008,0,0,0");
    // The name is all that follows the second comma, so it can hold a comma itself.
    image.SetDtmfRecord(1, "01,*12#,A,B");
    // A name without a code prints no row.
    image.SetDtmfRecord(2, "02,,No code");
    // A code without a name prints no "Name:" part.
    image.SetDtmfRecord(9, "09,911,");
    const TListingPage page = BuildListing(image, "Caption", "Summer").front();
    // Rows 0 to 22 are compared, which ends at the title of the radio menu. The VFO rows that
    // begin with S have no RF part.
    EXPECT_THAT(TRows(page.begin(), page.begin() + 23), ElementsAreArray({"Caption",
                                                                          "",
                                                                          "[Comment]",
                                                                          "Summer",
                                                                          "",
                                                                          "[Memory Channel]",
                                                                          "007 145.000MHz 5kHz",
                                                                          "",
                                                                          "[VFO]",
                                                                          "144MHz 144.000MHz 12.5kHz RF:High",
                                                                          "S144MHz 144.000MHz 12.5kHz",
                                                                          "430MHz 430.000MHz 25kHz RF:High",
                                                                          "S430MHz 430.000MHz 25kHz",
                                                                          "",
                                                                          "[CALL Channel]",
                                                                          "144MHz 144.000MHz 12.5kHz",
                                                                          "430MHz 430.000MHz 25kHz",
                                                                          "",
                                                                          "[DTMF Memory]",
                                                                          "01 *12# Name:A,B",
                                                                          "09 911",
                                                                          "",
                                                                          "[Radio Menu]"}));
    // Without a comment its title, text and separating row are gone, so the memory title moves
    // from row 5 to row 2.
    EXPECT_EQ(Find(image, "[Memory Channel]"), "1:2");
    EXPECT_EQ(Find(image, "007"), "1:3");
}

TEST(Listing, BreaksPagesAtSixtyRows)
{
    // On page 1 the title takes row 2, so memory n stands in row n + 2 and 057 in the last row,
    // 59. Later pages hold 58 memories: 220 - 57 - 2 * 58 = 47 are left for page 4, which puts U9
    // in row 48. After 54 memories the VFO title takes row 58 and its first entry row 59; after 55
    // the title would stand alone in row 59, so it moves to the next page.
    const std::tuple<int, int, const char*, const char*> cases[] = {
        {1, 58, "057", "1:59"},     {1, 58, "058", "2:2"},     {1, 220, "U9", "4:48"},
        {1, 54, "[VFO]", "1:58"}, // a title needs room for its first entry
        {1, 54, "144MHz", "1:59"},  {1, 54, "S144MHz", "2:2"}, {1, 55, "[VFO]", "2:2"},
        {164, 220, "[VFO]", "2:2"}, {1, 57, "[VFO]", "2:3"}, // here an empty slot has turned the page
    };
    // Slots 164 to 220 fill as many rows as slots 1 to 57, yet the title's place differs. After
    // 220 the page is not turned until the title, which opens page 2 in row 2. After 057 the empty
    // slot 58 turns the page, so the separating row takes row 2 and the title row 3.
    for (const auto& [first, last, line, place] : cases)
        EXPECT_EQ(Find(WithMemories(first, last), line), place)
            << line << " with memories " << first << " to " << last;
}

TEST(Listing, HeadsEveryPageWithTheCaptionCutToALine)
{
    // A full image is used because the heading has to be seen on more than one page.
    const auto pages = BuildListing(FullImage(MarketUsaCanada), std::string(120, 'c'), "");
    EXPECT_EQ(pages.size(), 7U);
    for (const TListingPage& page : pages) {
        // The cut keeps the first 99 of the 120 characters, and the row below stays empty, so
        // entries start at row 2.
        EXPECT_EQ(page[0], std::string(99, 'c'));
        EXPECT_EQ(page[1], "");
    }
}

// The marks before a row have one place for each market, with a dot where that market doesn't
// print the row. The whole menu text is compared in order, so an entry that is added or moved
// needs its place in this table. A default that differs between markets takes two rows, as with
// PF4, which is 1750 in Europe and CALL elsewhere. Labels have to match to the letter, double
// spaces included.
TEST(Listing, PrintsTheMenusOfEachMarket)
{
    // Japan, General, U.S.A./Canada and Europe
    const std::pair<std::string_view, const char*> rows[] = {
        {"JGUE", "[Radio Menu]"},
        {"JGUE", "Band Select : Dual Band"},
        {"JGUE", "Transmit Band : Band A"},
        {"JGUE", "Control Band : Band A"},
        {"JGUE", "Mute : OFF"},
        {"JGUE", "A.B.C. : OFF"},
        {"JGUE", "Lock : OFF"},
        {"JGUE", "Key Beep : ON"},
        {"JGUE", "Beep Volume : Level 5"},
        {"J..E", "Voice : OFF"},
        {"J..E", "Voice Volume : Level 5"},
        {"JGUE", "Speaker : Mode 1"},
        {"JGUE", "Power-ON Message : HELLO !!"},
        {"JGUE", "Key Function : Mode 1"},
        {"JGUE", "Dimmer : Level 1"},
        {"JGUE", "Contrast : Level 08"},
        {"JGUE", "Auto Dimmer : OFF"},
        {"JGUE", "Display Reverse Mode : Positive"},
        {"J...", "Language : English"},
        {"JGUE", "VHF AIP : OFF"},
        {"JGUE", "A Band S-Meter Squelch : OFF"},
        {"JGUE", "B Band S-Meter Squelch : OFF"},
        {"JGUE", "S-Meter Squelch Hang Time : OFF"},
        {"JGUE", "DTMF Tx Speed : Fast"},
        {"JGUE", "DTMF Pause : 500 ms"},
        {"JGUE", "TNC Data Band : A"},
        {"JGUE", "DCD Sense : Data (RX) Band"},
        {"J...", "Time Zone : UTC +9:00"},
        {".GUE", "Time Zone : UTC"},
        {"JGUE", "1750 Key : CALL"},
        {"JGUE", "Tx Hold (1750Hz) : OFF"},
        {"J.UE", "Automatic Repeater Offset : ON"},
        {"..U.", "Tx Hold (Repeater) : OFF"},
        {"..U.", "Remote Control Code : 846"},
        {"..U.", "Remote Control Answer Back : OFF"},
        {"JGUE", "PF1 : A/B"},
        {"JGUE", "PF2 : MR"},
        {"JGUE", "PF3 : VFO"},
        {"JGU.", "PF4 : CALL"},
        {"...E", "PF4 : 1750"},
        {"JGUE", "MIC Control : OFF"},
        {"JGUE", "DTMF Monitor : OFF"},
        {"JGUE", "Auto PM Store  : ON"},
        {"JGUE", "APO : OFF"},
        {"JGUE", "TOT : 10 min"},
        {"JGUE", "Visual Scan : Mode 2 (61ch)"},
        {"JGUE", "Scan Resume : Time-Operated Mode"},
        {"JGUE", "Data Speed : 1200 bps"},
        {"JG.E", "144MHz Program VFO : 144MHz - 145MHz"},
        {"JG.E", "S144MHz Program VFO : 144MHz - 145MHz"},
        {"JG.E", "430MHz Program VFO : 430MHz - 439MHz"},
        {"JG.E", "S430MHz Program VFO : 430MHz - 439MHz"},
        {"..U.", "118MHz Program VFO : 118MHz - 135MHz"},
        {"..U.", "144MHz Program VFO : 136MHz - 199MHz"},
        {"..U.", "S144MHz Program VFO : 144MHz - 174MHz"},
        {"..U.", "200MHz Program VFO : 200MHz - 299MHz"},
        {"..U.", "300MHz Program VFO : 300MHz - 399MHz"},
        {"..U.", "S300MHz Program VFO : 300MHz - 399MHz"},
        {"..U.", "440MHz Program VFO : 410MHz - 523MHz"},
        {"..U.", "S440MHz Program VFO : 410MHz - 469MHz"},
        {"..U.", "1200MHz Program VFO : 800MHz - 1299MHz"},
        {"J...", "[ORVINTA Menu]"},
        {"J...", "TNC ORVINTA : OFF"},
        {".GUE", "[APRS Menu]"},
        {".GUE", "TNC APRS : OFF"},
        {"JGUE", "My Callsign : NOCALL"},
        {"J...", "Myalias : "},
        {"JGUE", "TX Interval : 3 minutes"},
        {"JGUE", "Waypoint : Off"},
        {"JGUE", "Digipeater : OFF"},
        {"JGUE", "GPS unit : Not used"},
        {"J...", "Data Band : \"B\" band"},
        {".GUE", "Data Band : \"A\" band"},
        {"J...", "Icon : Mobile Station A"},
        {".GUE", "Icon : QUORVEL"},
        {"J...", "Grupe Mode : OFF"},
        {"J...", "Grupe Code : 000"},
        {"J...", "Message 1 :  [Use]"},
        {"J...", "Message 2 : "},
        {"J...", "Message 3 : "},
        {"J...", "Message 4 : "},
        {"J...", "Message 5 : "},
        {".GUE", "Status Text 1 :  [Use]"},
        {".GUE", "Status Text 2 : "},
        {".GUE", "Status Text 3 : "},
        {".GUE", "Status Text 4 : "},
        {".GUE", "Status Text 5 : "},
        {"J...", "Position 1 : 35 39 14.6N, 139 42 05.6E [Use]"},
        {"J...", "Position 2 : 35 39 14.6N, 139 42 05.6E"},
        {"J...", "Position 3 : 35 39 14.6N, 139 42 05.6E"},
        {"J...", "Position 4 : 35 39 14.6N, 139 42 05.6E"},
        {"J...", "Position 5 : 35 39 14.6N, 139 42 05.6E"},
        {".GUE", "Position 1 : 00 00.00N, 000 00.00W [Use]"},
        {".GUE", "Position 2 : 00 00.00N, 000 00.00W"},
        {".GUE", "Position 3 : 00 00.00N, 000 00.00W"},
        {".GUE", "Position 4 : 00 00.00N, 000 00.00W"},
        {".GUE", "Position 5 : 00 00.00N, 000 00.00W"},
        {"J...", "ORVINTA Beep : All"},
        {"J...", "Position Format : dd mm ss.s"},
        {"J...", "Speed Unit : km"},
        {".GUE", "APRS Beep : All"},
        {".GUE", "Position Comment : Off Duty"},
        {".GUE", "Status Tx Rate : OFF"},
        {".GUE", "Unprotocol : QZV910"},
        {".GUE", "Packet TX : Manual"},
        {".GUE", "Position Limit : OFF"},
        {".GUE", "mile/kilometer : mile"},
        {".GUE", "Temperature : degrees F"},
        {".GUE", "Position Ambiguity : OFF"},
        {".GUE", "UIDIGI : RELAY"},
        {".GUE", "Auto Reply Message : OFF"},
        {".GUE", "Reply Messege : "},
        {".GUE", "Bulletin Group : "},
        {".GUE", "Message Group : ALL,QST,CQ,ZVW"},
        {".GUE", "Packet Speed : 1200 bps"},
        {"J...", "Packet Path : "},
        {".GUE", "Packet Path : RELAY,WIDE"},
        {"JGUE", "[SSTV Menu]"},
        {"JGUE", "My Callsign : "},
        {"JGUE", "My Callsign Color : White"},
        {"JGUE", "Message : "},
        {"JGUE", "Message Color : White"},
        {"JGUE", "RSV : "},
        {"JGUE", "RSV Color : White"},
        {"..U.", "[Orrel command Menu]"},
        {"..U.", "Commander Callsign : NOCALL"},
        {"..U.", "Transpoter Callsign : NOCALL"},
        {"..U.", "Tone Frequency : 88.5Hz"},
    };
    for (const TMarket market : AllMarkets) {
        TRows expected;
        for (const auto& [markets, row] : rows) {
            // The distance from MarketJapan picks the mark, so the markets have to be numbered in
            // the order J, G, U, E. A market outside these four would make at() throw.
            if (markets.at(market - MarketJapan) != '.')
                expected.emplace_back(row);
        }
        // Japan and Europe get a voice unit here and the other two don't, so the table expects the
        // voice rows for J and E only. This also checks that they are missing without the unit.
        const bool voiceUnit = market == MarketJapan || market == MarketEurope;
        EXPECT_THAT(MenuRows(voiceUnit ? WithAllOptions(market) : NewImage(market)),
                    ElementsAreArray(expected))
            << FixtureOf(market);
    }
}

// Sets each item to 0, 1, 2 and so on up to a value outside its table, then to -1, and looks for
// the matching words each time.
TEST(Listing, PutsEveryChoiceIntoWords)
{
    struct TCase
    {
        // Takes an item of the radio, TNC or SSTV menu, so one table serves them all.
        TMenuItem Item;
        // The printed text before the words. It is empty for Lock, where the part before the colon
        // changes too, as in "All Lock : ON".
        std::string Label;
        std::string Words; ///< for the values from 0 on; the last is for a value outside the table
        // Has to be a market that prints the row. Japan is named where the row or its words are
        // its own, such as IPS for the GPS unit.
        TMarket Market = MarketUsaCanada;
    };
    // For these items a value other than 0 reads as ON, even -1. Auto Reply Message falls back to
    // OFF instead and so has its own words.
    const std::string offOn = "OFF|ON|ON";
    const std::string colors = "Black|Blue|Red|Magenta|Green|Cyan|Yellow|White|White";
    // A bar at the end means that nothing follows the label for a value outside the table. Visual
    // Scan also begins with a bar, because its modes count from 1 and 0 prints none. Speaker and
    // Key Function count from 1 too, but print Mode 1 for 0. Auto PM Store is reversed: 0 is ON.
    const TCase cases[] = {
        {RadioItem::BandSelect, "Band Select : ", "Single Band|Dual Band|Dual Band"},
        {RadioItem::TransmitBand, "Transmit Band : ", "Band A|Band B|Band B"},
        {RadioItem::ControlBand, "Control Band : ", "Band A|Band B|Band B"},
        {RadioItem::Mute, "Mute : ", offOn},
        {RadioItem::Abc, "A.B.C. : ", offOn},
        {RadioItem::Lock, "", "Lock : OFF|Lock : ON|All Lock : ON|Lock : OFF"},
        {RadioItem::KeyBeep, "Key Beep : ", offOn},
        {RadioItem::Voice, "Voice : ", "OFF|English|Japanese|APRS Only|OFF"},
        {RadioItem::Speaker, "Speaker : ", "Mode 1|Mode 1|Mode 2|Mode 1"},
        {RadioItem::KeyFunction, "Key Function : ", "Mode 1|Mode 1|Mode 2|Mode 3|Mode 1"},
        {RadioItem::AutoDimmer, "Auto Dimmer : ", offOn},
        {RadioItem::DisplayReverseMode, "Display Reverse Mode : ", "Positive|Negative|Negative"},
        {RadioItem::Language, "Language : ", "English|Japanese|Japanese", MarketJapan},
        {RadioItem::VhfAip, "VHF AIP : ", offOn},
        {RadioItem::ABandSMeterSquelch, "A Band S-Meter Squelch : ", offOn},
        {RadioItem::BBandSMeterSquelch, "B Band S-Meter Squelch : ", offOn},
        {RadioItem::SquelchHangTime, "S-Meter Squelch Hang Time : ", "OFF|125 ms|250 ms|500 ms|"},
        {RadioItem::DtmfTxSpeed, "DTMF Tx Speed : ", "Slow|Fast|Fast"},
        {RadioItem::DtmfPause, "DTMF Pause : ", "100 ms|250 ms|500 ms|750 ms|1000 ms|1500 ms|2000 ms|"},
        {RadioItem::Tnc, "TNC APRS : ", offOn},
        {RadioItem::TncDataBand, "TNC Data Band : ", "A|B|A:TX B:RX|A:RX B:TX|"},
        {RadioItem::DcdSense, "DCD Sense : ", "Data (RX) Band|A and B Bands|A and B Bands"},
        {RadioItem::Key1750Hz, "1750 Key : ", "CALL|1750|1750"},
        {RadioItem::TxHold1750Hz, "Tx Hold (1750Hz) : ", offOn},
        {RadioItem::AutoRepeaterOffset, "Automatic Repeater Offset : ", offOn},
        {RadioItem::TxHoldRepeater, "Tx Hold (Repeater) : ", offOn},
        {RadioItem::RemoteControlAnswerBack, "Remote Control Answer Back : ", offOn},
        {RadioItem::Pf1, "PF1 : ",
         "POWER SWITCH|A/B|MONITOR|ENTER|VOICE|1750|PM|MENU|VFO|MR|CALL|MHz|TONE|REV|LOW|MUTE|CTRL|PM "
         "IN|A.B.C.|M>V|M.IN|C.IN|LOCK|T.SEL|SHIFT|STEP|VISUAL|DIM|SUB-BAND "
         "SEL|DX|TNC|LIST|P.MON|BCON|MSG|POS|"},
        {RadioItem::MicControl, "MIC Control : ", offOn},
        {RadioItem::DtmfMonitor, "DTMF Monitor : ", offOn},
        {RadioItem::AutoPmStore, "Auto PM Store  : ", "ON|OFF|OFF"},
        {RadioItem::Apo, "APO : ", offOn},
        {RadioItem::Tot, "TOT : ", "3 min|5 min|10 min|"},
        {RadioItem::VisualScan,
         "Visual Scan : ", "|Mode 1 (31ch)|Mode 2 (61ch)|Mode 3 (91ch)|Mode 4 (181ch)|"},
        {RadioItem::ScanResume, "Scan Resume : ", "Time-Operated Mode|Carrier-Operated Mode|Seek Mode|"},
        {RadioItem::DataSpeed, "Data Speed : ", "1200 bps|9600 bps|9600 bps"},
        {TncItem::TxInterval, "TX Interval : ",
         "0.2 minutes|0.5 minutes|1 minutes|2 minutes|3 minutes|5minutes|10minutes|20minutes|30minutes|"},
        {TncItem::Waypoint, "Waypoint : ",
         "Off|6 Digits NMEA|7 Digits NMEA|8 Digits NMEA|9 Digits NMEA|6 Digits MAGELLAN|DGPS|"},
        {TncItem::Digipeater, "Digipeater : ", offOn},
        {TncItem::GpsUnit, "GPS unit : ", "Not used|NMEA|NMEA96|Not used"},
        {TncItem::GpsUnit, "GPS unit : ", "Not used|NMEA|IPS|Not used", MarketJapan},
        {TncItem::DataBand, "Data Band : ", R"("A" band|"B" band|"A":Tx "B":Rx|"A":Rx "B":Tx|"A" band)"},
        {TncItem::GroupMode, "Grupe Mode : ", offOn, MarketJapan},
        {TncItem::Beep, "APRS Beep : ", "OFF|Mine|All new|All|OFF"},
        {TncItem::Beep, "ORVINTA Beep : ", "OFF|New|All|OFF", MarketJapan},
        {TncItem::SpeedUnit, "Speed Unit : ", "km|knot|km", MarketJapan},
        {TncItem::PositionComment, "Position Comment : ",
         "Off Duty|Enroute|In Service|Returning|Committed|Special|PRIORITY|CUSTOM 0|CUSTOM 1|CUSTOM 2|CUSTOM "
         "3|CUSTOM 4|CUSTOM 5|CUSTOM 6|EMERGENCY!|"},
        {TncItem::StatusTxRate, "Status Tx Rate : ", "OFF|1/1|1/2|1/3|1/4|1/5|1/6|1/7|1/8|"},
        {TncItem::PacketTx, "Packet TX : ", "Manual|PTT|Auto|Manual"},
        {TncItem::MileKilometer, "mile/kilometer : ", "mile|km|km"},
        {TncItem::Temperature, "Temperature : ", "degrees F|degrees C|degrees C"},
        {TncItem::PositionAmbiguity, "Position Ambiguity : ", "OFF|1 digit|2 digits|3 digits|4 digits|"},
        {TncItem::AutoMessageReply, "Auto Reply Message : ", "OFF|ON|OFF"},
        {TncItem::PacketSpeed, "Packet Speed : ", "1200 bps|9600 bps|1200 bps"},
        {SstvItem::SstvMyCallColor, "My Callsign Color : ", colors},
        {SstvItem::SstvMessageColor, "Message Color : ", colors},
        {SstvItem::SstvRsvColor, "RSV Color : ", colors},
    };
    for (const auto& [item, label, words, market] : cases) {
        // One image serves all values of a case: each value replaces the one before, and the other
        // items keep their defaults.
        TRadioImage image = WithAllOptions(market);
        // The fields are split at commas, so the bars become commas first. The words themselves
        // must therefore hold no comma.
        const TRows expected = SplitFields(Replaced(words, '|', ','));
        // The place of the words is the stored value: in "3 min|5 min|10 min|" 2 stands for 10 min
        // and 3 for an empty text.
        for (std::size_t value = 0; value < expected.size(); ++value) {
            image.SetMenuItem(item, std::to_string(value));
            EXPECT_THAT(MenuRows(image), testing::Contains(label + expected[value])) << value;
        }
        // Text that is no digit has to print the same as a value outside the table: ON for Mute,
        // nothing for TOT.
        image.SetMenuItem(item, "-1");
        EXPECT_THAT(MenuRows(image), testing::Contains(label + expected.back())) << "no digit";
    }
}

TEST(Listing, PrintsTextsNumbersIconsAndPositions)
{
    struct TCase
    {
        TMenuItem Item;
        const char* Value;
        const char* Row;
        TMarket Market = MarketUsaCanada;
    };
    // Time zones count half hours, with 24 as UTC: 23 gives (23 - 24) / 2 = -0:30, 48 gives +12:00
    // and 49 prints nothing. A position has 17 digits, with thousandths of a minute after the
    // minutes: for Japan 500 prints as 30.0 seconds and 999 as 59.9. The digit after them is 0 for
    // N or E and 1 for S or W. With 16 digits nothing is printed.
    const TCase cases[] = {
        {RadioItem::BeepVolume, "0", "Beep Volume : Level 0"},
        {RadioItem::VoiceVolume, "7", "Voice Volume : Level 7"},
        {RadioItem::TimeZone, "00", "Time Zone : UTC -12:00"},
        {RadioItem::TimeZone, "23", "Time Zone : UTC -0:30"},
        {RadioItem::TimeZone, "25", "Time Zone : UTC +0:30"},
        {RadioItem::TimeZone, "48", "Time Zone : UTC +12:00"},
        {RadioItem::TimeZone, "49", "Time Zone : "},
        {TncItem::MyAlias, "HOME-1", "Myalias : HOME-1", MarketJapan},
        {TncItem::StationIcon, "0,D", "Icon : Truck (18wheel)"},
        {TncItem::StationIcon, "0,F", "Icon : "},
        {TncItem::StationIcon, "1,/[", "Icon : Free /["},
        {TncItem::StationIcon, "1", "Icon : Free "},
        {TncItem::StationIcon, "0,E", "Icon : Restrant", MarketJapan},
        {TncItem::StationIcon, "1,/[", "Icon : ", MarketJapan},
        {TncItem::MessageText5, "A,B", "Status Text 5 : A,B"},
        {TncItem::MessageTextInUse, "4", "Status Text 4 :  [Use]"},
        {TncItem::MyPosition2, "51300000007120001", "Position 2 : 51 30.00N, 007 12.00W"},
        {TncItem::MyPosition2, "5130000000712000", "Position 2 : "},
        {TncItem::MyPosition5, "33515001151129990", "Position 5 : 33 51 30.0S, 151 12 59.9E", MarketJapan},
        {TncItem::MyPositionName1, "Home", "Position 1 : 00 00.00N, 000 00.00W Name:Home [Use]"},
        {TncItem::MyPositionInUse, "3", "Position 3 : 00 00.00N, 000 00.00W [Use]"},
        {TncItem::PositionFormat, "1", "Position Format : dd mm.mmm", MarketJapan},
        {TncItem::PositionFormat, "1", "Position 2 : 35 39.243N, 139 42.093E", MarketJapan},
        {TncItem::PositionLimit, "0010", "Position Limit : 0010"},
        {TncItem::ReplyMessage, "Back soon", "Reply Messege : Back soon"},
        {TncItem::BulletinGroup, "WX,DX", "Bulletin Group : WX,DX"},
        {SstvItem::SstvMyCallsign, "AB1CD/P", "My Callsign : AB1CD/P"},
        {SstvItem::SstvMessage, "CQ", "Message : CQ"},
        {SstvItem::SstvRsv, "595", "RSV : 595"},
        {OrrelItem::TransporterCallsign, "AB1CD-2", "Transpoter Callsign : AB1CD-2"},
        {OrrelItem::CommandToneFrequency, "40", "Tone Frequency : "},
    };
    for (const auto& [item, value, row, market] : cases) {
        TRadioImage image = WithAllOptions(market);
        // Some items change the row of another one. A text or position in use moves the [Use]
        // mark, counted from 1, and the position format changes Position 2, where the stored 243
        // prints as 39.243 minutes instead of 14.6 seconds.
        image.SetMenuItem(item, value);
        // The row has to match as a whole, so an empty text after the label proves that the value
        // was refused, as for a free icon in Japan.
        EXPECT_THAT(MenuRows(image), testing::Contains(row));
    }
}
