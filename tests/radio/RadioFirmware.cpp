/*
 * Answers radio commands from a map whose keys are the queries themselves. The constructor fills
 * it with the bands and settings of a version, and the presence of a key decides whether a value
 * can be asked for or set. Answer sorts a command into a query, which Tell serves, or a change,
 * which goes through Store to Replace or StoreChannel. Only channel writes add or remove keys
 * after the filling, so a name or a transmit half can be stored only once its receive half exists.
 */
#include "radio/RadioFirmware.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <vector>

namespace {

// Pads with zeros on the left: 7 in three places gives "007". The number must not be negative or
// have more than `count` digits, as the padding length is unsigned.
std::string Digits(long long number, std::size_t count)
{
    const std::string text = std::to_string(number);
    return std::string(count - text.size(), '0') + text;
}

/// From the frequency to the AM flag.
std::string PlainChannel(long long kilohertz)
{
    // The frequency field is in hertz with eleven digits: 145500 kHz becomes 00145500000.
    return Digits(kilohertz * 1000, 11) + ",6,0,0,0,0,0,09,0010,09,000600000,0";
}

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// A digit of the shape stands for any digit up to itself.
bool HasShape(const std::string& text, const std::string& shape)
{
    // Both texts must have the same length. Against "9,3", "5,2" fits, but "5,4" and "5," do not.
    return std::ranges::equal(
        text, shape, [](char c, char most) { return most == ',' ? c == ',' : c >= '0' && c <= most; });
}

/// The first `count` fields, and the rest.
std::pair<std::string, std::string> SplitAfter(const std::string& text, int count)
{
    // Cuts at the comma with that number: "0,001,A,B" after two fields gives "0,001" and "A,B", so
    // a name may hold commas. With too few commas all of the text comes first and the rest is
    // empty.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ',' && --count == 0)
            return {text.substr(0, i), text.substr(i + 1)};
    }
    return {text, ""};
}

} // namespace

TRadioFirmware::TRadioFirmware(TRadioVersion version, bool wideBand)
{
    wideBand = wideBand || version == TRadioVersion::Usa;
    // In the order of TRadioVersion, whose value is the index.
    constexpr const char* Types[] = {"1,0,01,,,", "1,1,03,,,", "1,2,0F,1,,", "1,3,07,,,"};
    Contents = {{"ID", "XQ-R610"},
                {"TYD", Types[static_cast<int>(version)] + std::string(wideBand ? "1" : "")},
                {"VS3", "1"}};
    AddBands(version, wideBand);
    AddSettings(version);
}

void TRadioFirmware::AddBands(TRadioVersion version, bool wideBand)
{
    struct TBand
    {
        std::string Code;
        int Lowest;
        int Highest;
        bool WideOnly;
    };
    const int uhfTop = version == TRadioVersion::Usa ? 449 : 439;
    const TBand bands[] = {{"1", 118, 135, true},     {"2", 144, 147, false}, {"3", 144, 145, false},
                           {"4", 200, 299, true},     {"5", 300, 399, true},  {"6", 300, 379, true},
                           {"7", 430, uhfTop, false}, {"8", 430, 438, false}, {"9", 800, 1299, true}};
    std::string& limits = Contents["FL"];
    for (const auto& [code, lowest, highest, wideOnly] : bands) {
        if (wideOnly && !wideBand)
            continue;
        const std::string range = Digits(lowest, 5) + ',' + Digits(highest, 5);
        limits += (limits.empty() ? "" : ",") + range;
        // The map keeps the first entry for a lowest frequency. Bands 2 and 3 both start at 144, 5
        // and 6 at 300, 7 and 8 at 430, so the wider one of each pair must come first in the
        // table.
        Coverage.emplace(lowest, highest);
        Contents["PV " + code] = range;
        Contents["VR " + code] = PlainChannel(lowest * 1000 + 500);
        // Without these keys the other versions answer "N" to NAR.
        if (version == TRadioVersion::Europe)
            Contents["NAR band " + code] = "0";
    }
    Contents["CR 0,0"] = PlainChannel(145'500);
    Contents["CR 1,0"] = PlainChannel(433'500);
}

void TRadioFirmware::AddSettings(TRadioVersion version)
{
    const bool japan = version == TRadioVersion::Japan;
    const auto add = [this](const std::string& words, const std::string& value) {
        for (const std::string& word : Words(words))
            Contents[word] = value;
    };
    // Makes one key for each address, such as "PC 0" and "PC 1".
    const auto addAddressed = [this](const std::string& words, int first, int last,
                                     const std::string& value) {
        for (const std::string& word : Words(words)) {
            for (int address = first; address <= last; ++address)
                Contents[word + ' ' + std::to_string(address)] = value;
        }
    };

    add("AI BCN REP RC VSC ABC AD AIP APO BEPT CKEY DATP DIG DS DTB DTBA DTM GU LAN LK MCNT MUTE NP PMM RCA "
        "REPH SCR SHT TH TNC VOM WAY",
        "0");
    add("ARO BEP DIM DL FUNC SSEL TSP UMSG UPOS", "1");
    add("PT TOT TXI VSM", "2");
    add("BVOL MAC RSC SMC VVOL", "5");
    add("BC ICO", "0,0");
    add("CNT TZ", "12");
    add("PP RSV SMSG SMY", "");
    add("MES", "WELCOME");
    add("MYC", "NOCALL");
    add("RCC", "123");
    addAddressed("PC SSQ VMC", 0, 1, "0");
    addAddressed("PF", 1, 4, "01");
    addAddressed("MP", 1, 5, "00000000000000000");
    addAddressed(japan ? "MPNA NMSG" : "MPNA STAT", 1, 5, "");
    if (japan) {
        add("GM POSF SPD", "0");
        add("GC", "000");
        add("MYA", "");
    } else {
        add("AMR DTX KILO PAMB PKSA STXR TEMP", "0");
        add("ABLG AMGG ARLM UDIG", "");
        add("ARL", "0000");
        add("POSC", "00");
        add("UPR", "CQ");
    }
    if (version == TRadioVersion::Usa) {
        add("SCC SCT", "NOCALL");
        add("SKTN", "09");
    }
    for (int memory = 0; memory < 10; ++memory)
        Contents["DM " + Digits(memory, 2)] = Contents["DMN " + Digits(memory, 2)] = "";
}

void TRadioFirmware::FillWithSamples(int channelCount)
{
    const auto add = [this](const std::string& label, long long kilohertz, const std::string& name) {
        Contents["MR 0,0," + label] = PlainChannel(kilohertz) + ",0";
        Contents["MNA 0," + label] = name;
    };
    for (int number = 1; number <= channelCount; ++number) {
        // Odd numbers lie on 2 m and even ones on 70 cm: 1 gives 145000 kHz, 2 gives 433025 and 3
        // gives 145025. The odd ones start over after 40 steps, so 81 is at 145000 again.
        const long long kilohertz =
            number % 2 == 1 ? 145'000 + 25 * (number / 2 % 40) : 433'000 + 25 * number / 2;
        add(Digits(number, 3), kilohertz, "CH " + std::to_string(number));
        // The transmit half lies 500 kHz lower: channel 3 receives on 145025 kHz and sends on
        // 144525.
        if (number % 3 == 0)
            Contents["MR 0,1," + Digits(number, 3)] = Digits((kilohertz - 500) * 1000, 11) + ",6";
    }
    add("L0", 144'500, "SCAN LO");
    add("U0", 145'775, "SCAN HI");
    Contents["DM 00"] = "12E4F";
    Contents["DMN 00"] = "GATE";
    Contents["DM 01"] = "5550100";
}

std::string TRadioFirmware::Answer(const std::string& command)
{
    if (command == "TC 1")
        return "TS 1";
    const std::size_t blank = command.find(' ');
    // A word alone is a query, answered with a blank before the value, as in "MUTE 0". Queries
    // with an address get a comma there instead.
    if (blank == std::string::npos)
        return Contents.contains(command) ? command + ' ' + Contents[command] : "?";

    const std::string word = command.substr(0, blank);
    // "PC 0" is a key and so a query, while "PC 0,2" is not and goes on to Store. The channel
    // words count as queries even without a key, so an empty channel gives "N".
    if (Contents.contains(command) || word == "MR" || word == "CR" || word == "VR")
        return Tell(command);
    if ((command == "NAR 0" || command == "NAR 1") && Contents.contains(NarrowKey(command.back() == '1')))
        return command + ',' + Contents[NarrowKey(command.back() == '1')];
    return Store(word, command.substr(blank + 1)) ? command : "N";
}

std::string TRadioFirmware::Tell(const std::string& query) const
{
    return Contents.contains(query) ? query + ',' + Contents.at(query) : "N";
}

bool TRadioFirmware::Store(const std::string& word, const std::string& arguments)
{
    if (word == "MW" || word == "CW" || word == "VW")
        return StoreChannel(word, arguments);
    // Shows another band on the side that BC names first. Any code with a VR entry will do, and
    // later NAR commands for that side refer to it.
    if (word == "RBN") {
        const bool exists = Contents.contains("VR " + arguments);
        if (exists)
            ShownBands[Contents["BC"].starts_with('1') ? 1 : 0] = arguments;
        return exists;
    }
    // A setting without an address takes all of the arguments as its value, commas included.
    if (Contents.contains(word))
        return Replace(word, arguments);

    // A name has two address fields: "MNA 0,001,HOME" splits into "0,001" and "HOME".
    const auto [address, value] = SplitAfter(arguments, word == "MNA" ? 2 : 1);
    if (word == "DM" && value.find_first_not_of("0123456789ABCDEF ") != std::string::npos)
        return false;
    return Replace(word == "NAR" ? NarrowKey(address == "1") : word + ' ' + address, value);
}

bool TRadioFirmware::StoreChannel(const std::string& word, const std::string& arguments)
{
    // The shape is checked first, because CanTune needs digits at the start.
    const auto isReceiveHalf = [this](const std::string& value, const std::string& ending) {
        return HasShape(value, "99999999999,9,3,1,1,1,1,99,9999,99,999999999,1" + ending) && CanTune(value);
    };

    const bool memory = word == "MW";
    const auto [address, value] = SplitAfter(arguments, memory ? 3 : word == "CW" ? 2 : 1);
    // The write command turns into its query: "MW 0,0,001" is kept under "MR 0,0,001".
    const std::string query = word.substr(0, 1) + "R " + address;
    if (word == "VW")
        return isReceiveHalf(value, "") && Replace(query, value);

    // "MR 0,0,001" and "CR 1,0" are receive halves, "MR 0,1,001" and "CR 1,1" transmit halves.
    constexpr std::size_t HalfPlace = 5;
    // Too short an address has no digit for the half and would put the accesses below out of
    // range.
    if (query.size() <= HalfPlace)
        return false;
    const auto half = [&query](char which) { return std::string(query).replace(HalfPlace, 1, 1, which); };
    // A transmit half is just a frequency and a step, and is refused while the receive half is
    // missing.
    if (query[HalfPlace] == '1') {
        if (!HasShape(value, "99999999999,9") || !Contents.contains(half('0')))
            return false;
        Contents[query] = value;
        return true;
    }

    const std::string name = "MNA 0," + SplitAfter(address, 2).second;
    // Without a value the channel is deleted: "MW 0,0,009" removes both halves and the name.
    if (memory && address == arguments) {
        Contents.erase(query);
        // The last field of a memory may be 0, 1 or empty. A call channel has no such field.
        Contents.erase(name);
    } else if (memory ? isReceiveHalf(value, ",1") || isReceiveHalf(value, ",") : isReceiveHalf(value, "")) {
        Contents[query] = value;
        // Writing a channel clears its name but leaves the key, which a following MNA needs.
        if (memory)
            Contents[name] = "";
    } else {
        return false;
    }
    // A new receive half makes the channel simplex again, so the transmit half must be sent after
    // it.
    Contents.erase(half('1'));
    return true;
}

bool TRadioFirmware::Replace(const std::string& query, const std::string& value)
{
    // Reports failure for an unknown key and does not create it, which becomes an "N".
    const bool exists = Contents.contains(query);
    if (exists)
        Contents[query] = value;
    return exists;
}

bool TRadioFirmware::CanTune(const std::string& frequency) const
{
    // The first five of the eleven digits are whole megahertz: 00145500000 gives 145. The upper
    // limit is inclusive, so 147.9 MHz still falls within 144 to 147.
    const int megahertz = std::stoi(frequency.substr(0, 5));
    return std::ranges::any_of(Coverage, [megahertz](const auto& range) {
        return megahertz >= range.first && megahertz <= range.second;
    });
}
