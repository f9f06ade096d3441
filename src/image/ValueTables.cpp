/*
 * Keeps the radio's fixed lists and converts between the text stored for a setting and a position
 * in its list. Each list is a function-local static, built on the first call and handed out by
 * const reference, so callers share one copy. The order of entries carries meaning, because stored
 * numbers are turned into positions. Tone numbers and DCS codes count from one, while
 * NumberedEntry counts from zero. EntryOf does the bounds check for the text lookups, so a
 * position outside a list ends as empty text.
 */
#include "image/ValueTables.h"

#include "image/Text.h"

#include <algorithm>
#include <array>

namespace {

// A character's position here is the icon's position in both icon name lists, so the order and the
// length of 15 must stay in step with them.
constexpr std::string_view IconCharacters = "0123456789ABCDE";

// Tone number n is entry n - 1 of the full list. ToneChoices leaves one entry out, so its
// positions differ from these from the second entry on.
const TTextList& Tones()
{
    static const TTextList Texts{"67.0Hz",  "69.4Hz",  "71.9Hz",  "74.4Hz",  "77.0Hz",  "79.7Hz",  "82.5Hz",
                                 "85.4Hz",  "88.5Hz",  "91.5Hz",  "94.8Hz",  "97.4Hz",  "100.0Hz", "103.5Hz",
                                 "107.2Hz", "110.9Hz", "114.8Hz", "118.8Hz", "123.0Hz", "127.3Hz", "131.8Hz",
                                 "136.5Hz", "141.3Hz", "146.2Hz", "151.4Hz", "156.7Hz", "162.2Hz", "167.9Hz",
                                 "173.8Hz", "179.9Hz", "186.2Hz", "192.8Hz", "203.5Hz", "210.7Hz", "218.1Hz",
                                 "225.7Hz", "233.6Hz", "241.8Hz", "250.3Hz"};
    return Texts;
}

} // namespace

std::string EntryOf(const TTextList& list, int index)
{
    return index >= 0 && index < std::ssize(list) ? list[index] : std::string();
}

std::string NumberedEntry(const TTextList& list, std::string_view number)
{
    // Stored numbers count from zero here: "0" picks the first entry, with no subtraction as in
    // ToneText.
    return AllDigits(number) ? EntryOf(list, LeadingNumber(number)) : std::string();
}

// Same order as TStepIndex and as the frequencies in StepInHz; a new step has to go into all three
// at the same place.
const TTextList& StepNames()
{
    static const TTextList Names{"5kHz",  "6.25kHz", "10kHz", "12.5kHz", "15kHz",
                                 "20kHz", "25kHz",   "30kHz", "50kHz",   "100kHz"};
    return Names;
}

int StepInHz(TStepIndex step)
{
    constexpr std::array Hz{5000, 6250, 10000, 12500, 15000, 20000, 25000, 30000, 50000, 100000};
    // The clamp keeps a value cast from a number inside the array: -1 gives 5000 and 12 gives
    // 100000.
    return Hz[std::clamp(step, Step5kHz, Step100kHz)];
}

std::string ToneText(std::string_view toneNumber)
{
    // "09" becomes 9, then position 8, which is "88.5Hz". "00" becomes -1, which EntryOf answers
    // with empty text.
    return EntryOf(Tones(), LeadingNumber(toneNumber) - 1);
}

const TTextList& ToneChoices()
{
    static const TTextList Choices = [] {
        TTextList tones = Tones();
        // Drops 69.4Hz at position 1, so the 39 tones become 38 choices and each tone from 71.9Hz
        // on moves up by one.
        tones.erase(tones.begin() + 1);
        return tones;
    }();
    return Choices;
}

// Position in ToneChoices for a stored tone number. "01" gives 0, "02" and "03" both give 1, and
// "09" gives 7. "00" gives -1, which selects nothing in a TComboBox.
int ToneChoiceOf(std::string_view toneNumber)
{
    const int number = LeadingNumber(toneNumber);
    return number <= 2 ? number - 1 : number - 2;
}

// Reverses ToneChoiceOf except for number 02: choice 0 gives "01", choice 1 gives "03" and choice
// 7 gives "09". A stored "02" therefore comes back as "03" after a round trip.
std::string ToneNumberOf(int choice)
{
    return ZeroPadded(choice == 0 ? 1 : choice + 2, 2);
}

// The stored value holds a position in this list and not the code itself, so inserting or
// reordering entries would change the meaning of stored settings.
const TTextList& DcsCodes()
{
    static const TTextList Codes{
        "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065", "071",
        "072", "073", "074", "114", "115", "116", "122", "125", "131", "132", "134", "143", "145",
        "152", "155", "156", "162", "165", "172", "174", "205", "212", "223", "225", "226", "243",
        "244", "245", "246", "251", "252", "255", "261", "263", "265", "266", "271", "274", "306",
        "311", "315", "325", "331", "332", "343", "346", "351", "356", "364", "365", "371", "411",
        "412", "413", "423", "431", "432", "445", "446", "452", "454", "455", "462", "464", "465",
        "466", "503", "506", "516", "523", "526", "532", "546", "565", "606", "612", "624", "627",
        "631", "632", "654", "662", "664", "703", "712", "723", "731", "732", "734", "743", "754"};
    return Codes;
}

int DcsChoiceOf(std::string_view dcsCode)
{
    // The first three characters are the position counted from one, so "0010" gives 0. The fourth
    // is cut off, as it would otherwise be read as another digit and turn 1 into 10.
    return LeadingNumber(dcsCode.substr(0, 3)) - 1;
}

// Reverses DcsChoiceOf: choice 0 gives "0010" and the last choice, 103, gives "1040". The fourth
// character is written as '0' whatever the setting held there before.
std::string DcsCodeOf(int choice)
{
    return ZeroPadded(choice + 1, 3) + '0';
}

std::string DcsText(std::string_view dcsCode)
{
    return EntryOf(DcsCodes(), DcsChoiceOf(dcsCode));
}

const TTextList& OutputPowerNames()
{
    static const TTextList Names{"High", "Mid", "Low"};
    return Names;
}

const TTextList& KeyFunctionNames()
{
    static const TTextList Names{
        "POWER SWITCH", "A/B",          "MONITOR", "ENTER", "VOICE", "1750",  "PM",    "MENU", "VFO",
        "MR",           "CALL",         "MHz",     "TONE",  "REV",   "LOW",   "MUTE",  "CTRL", "PM IN",
        "A.B.C.",       "M>V",          "M.IN",    "C.IN",  "LOCK",  "T.SEL", "SHIFT", "STEP", "VISUAL",
        "DIM",          "SUB-BAND SEL", "DX",      "TNC",   "LIST",  "P.MON", "BCON",  "MSG",  "POS"};
    return Names;
}

const TTextList& TimeZoneNames()
{
    static const TTextList Names = [] {
        TTextList names;
        // Half-hour steps from -12:00 to +12:00 give 49 entries, with "UTC" in the middle at
        // position 24.
        for (int halfHours = -24; halfHours <= 24; ++halfHours) {
            // The sign is taken off here and put back by the prefix, since -1 / 2 is 0 and would
            // lose it. For -7 this gives "3:30", and the entry becomes "UTC -3:30".
            const std::string distance =
                std::to_string(std::abs(halfHours) / 2) + (halfHours % 2 == 0 ? ":00" : ":30");
            names.push_back(halfHours == 0 ? "UTC" : (halfHours < 0 ? "UTC -" : "UTC +") + distance);
        }
        return names;
    }();
    return Names;
}

const TTextList& TimeOutTimerNames()
{
    static const TTextList Names{"3 min", "5 min", "10 min"};
    return Names;
}

const TTextList& VoiceNames()
{
    static const TTextList Names{"OFF", "English", "Japanese", "APRS Only"};
    return Names;
}

const TTextList& WaypointNames()
{
    static const TTextList Names{"OFF",           "6 Digits NMEA",     "7 Digits NMEA", "8 Digits NMEA",
                                 "9 Digits NMEA", "6 Digits MAGELLAN", "DGPS"};
    return Names;
}

const TTextList& StatusTxRateNames()
{
    static const TTextList Names{"OFF", "1/1", "1/2", "1/3", "1/4", "1/5", "1/6", "1/7", "1/8"};
    return Names;
}

const TTextList& PositionCommentNames()
{
    static const TTextList Names{"Off Duty", "Enroute",  "In Service", "Returning", "Committed",
                                 "Special",  "PRIORITY", "CUSTOM 0",   "CUSTOM 1",  "CUSTOM 2",
                                 "CUSTOM 3", "CUSTOM 4", "CUSTOM 5",   "CUSTOM 6",  "EMERGENCY!"};
    return Names;
}

const TTextList& SstvColorNames()
{
    static const TTextList Names{"Black", "Blue", "Red", "Magenta", "Green", "Cyan", "Yellow", "White"};
    return Names;
}

// Fifteen names in the order of IconCharacters, so a position from BuiltInIconOf lies inside the
// list.
const TTextList& AprsIconNames()
{
    static const TTextList Names{"QUORVEL",
                                 "Home",
                                 "Portable (Tent)",
                                 "Yacht",
                                 "SSTV",
                                 "Aircraft",
                                 "Boat",
                                 "Car",
                                 "Motorcycle",
                                 "Jeep",
                                 "RV",
                                 "Truck",
                                 "Van",
                                 "Truck (18wheel)",
                                 "Digipeater"};
    return Names;
}

// A second set of names for the same fifteen positions: 10 is "RV" in the other list and "Golf
// Course" here.
const TTextList& OrvintaIconNames()
{
    static const TTextList Names{"Mobile Station A",
                                 "Mobile Station Yellow",
                                 "Mobile Station Blue",
                                 "Mobile Station Green",
                                 "Mobile Station Red",
                                 "Repeater",
                                 "Home",
                                 "Building",
                                 "Bell",
                                 "Drink",
                                 "Golf Course",
                                 "Seagull",
                                 "Fish",
                                 "Parking",
                                 "Restrant"};
    return Names;
}

std::optional<int> BuiltInIconOf(std::string_view stationIcon)
{
    // Looks at the third character alone: "0,A" gives 10. A character outside the set, such as a
    // lower-case letter, gives nothing.
    const std::size_t position = IconCharacters.find(CharAt(stationIcon, 2));
    if (position == std::string_view::npos)
        return std::nullopt;
    return static_cast<int>(position);
}

std::string BuiltInIconText(int position)
{
    // Position 10 gives "0,A", the form that BuiltInIconOf reads. A position outside 0 to 14 makes
    // at() throw std::out_of_range.
    return {'0', ',', IconCharacters.at(position)};
}
