/*
 * Converts the text file of a sibling radio into this radio's image. ImportR6File walks the lines,
 * keeps track of the current section and of the line number within it, and hands each line to
 * StoreLine. Channel records are recognised by their label and reshaped field by field, while menu
 * values are recognised only by their line number, through the two tables or directly as the
 * item's number. A value that cannot be converted is left out, so the image must already hold its
 * defaults.
 */
#include "document/Import.h"

#include "document/FileLines.h"
#include "image/Positions.h"
#include "image/ValueTables.h"

#include <set>
#include <span>

namespace {

constexpr TRecordTitles Titles{"MEMORY", "CALL", "VFO", "DTMF"};

/// The sibling's radio menu has this many lines; its program-VFO records follow them.
constexpr int SiblingRadioMenuLines = 28;

std::optional<TBandIndex> BandOfSiblingLine(std::string_view line)
{
    // The band codes of the sibling differ from this radio's, so a label must pass through this
    // table and WithBandCode before it is stored. A code that is not listed, such as "4", gives
    // nothing, and the callers drop the line.
    constexpr std::pair<std::string_view, TBandIndex> Bands[] = {
        {"1", Band118}, {"2", Band144}, {"3", BandS144}, {"5", Band300}, {"6", Band430}, {"7", BandS430}};
    for (const auto& [code, band] : Bands) {
        if (LabelOf(line) == code)
            return band;
    }
    return std::nullopt;
}

std::string WithBandCode(std::string_view line, TBandIndex band)
{
    // Only the label is exchanged; the rest is taken from the first comma on, so the separator
    // stays.
    return BandCodeOf(band) + Slice(line, LabelOf(line).size());
}

/// The sibling has no DCS. Its CALL and VFO records also get `extraField` behind the output power.
std::string ConvertChannel(std::string_view line, const char* extraField = nullptr)
{
    std::vector<std::string> fields = SplitFields(line);
    for (const auto& [field, value] : {std::pair{Field::DcsOn, "0"}, {Field::DcsCode, DefaultDcsCode}}) {
        // A short line is not lengthened: a DCS field that it does not reach is left missing.
        if (PlaceOf(field) < fields.size())
            fields[PlaceOf(field)] = value;
    }
    // The insertion moves the name place and all behind it one further. A record that ends before
    // that place gets no extra field.
    if (extraField != nullptr && fields.size() > PlaceOf(Field::MemoryName))
        fields.insert(fields.begin() + PlaceOf(Field::MemoryName), extraField);
    return JoinFields(fields);
}

/// A conversion gives nothing where the default is to stay.
using TConverted = std::optional<std::string>;

TConverted ConvertPositionComment(const std::string& value, TMarket /*market*/)
{
    // A value starting with '7' becomes "14"; the others keep their number.
    return value.starts_with('7') ? "14" : value;
}

/// Whether a half of the sibling's position, with its seconds in tenths, lies on the globe.
bool IsOnGlobe(const TCoordinate& half, int mostDegrees)
{
    // Minutes and fraction are compared as text, which agrees with their numeric order because the
    // digits have a fixed width. The highest fraction let through is "599", or 59.9 seconds.
    return LeadingNumber(half.Degrees) <= mostDegrees && half.Minutes < "60" && half.Fraction < "600";
}

/// The Japanese sibling holds seconds and tenths where this radio holds thousandths of a minute.
TConverted ConvertPosition(const std::string& value, TMarket market)
{
    if (market != MarketJapan)
        return value;

    TPosition position = TPosition::Parse(value);
    // The parsed position must reproduce the beginning of the value, which turns away text that is
    // not laid out as a position. Nothing is returned then, and the default position stays.
    if (!value.starts_with(position.Text()) || !IsOnGlobe(position.Latitude, 90) ||
        !IsOnGlobe(position.Longitude, 180))
        return std::nullopt;
    // The last digit is the tenths: "300" is read as "30.0" seconds, which is half a minute and
    // thus 500 thousandths.
    for (std::string* digits : {&position.Latitude.Fraction, &position.Longitude.Fraction})
        *digits = SecondsToMinuteFraction(digits->substr(0, 2) + '.' + digits->back());
    return position.Text();
}

TConverted ConvertStationIcon(const std::string& value, TMarket market)
{
    constexpr std::pair<std::string_view, const char*> Moved[] = {
        {"0,1", "1,/["}, {"0,2", "0,1"}, {"0,3", "0,2"}, {"0,4", "0,3"}, {"0,5", "0,4"},
        {"0,6", "0,5"},  {"0,7", "0,6"}, {"0,8", "0,7"}, {"0,9", "0,8"}, {"0,A", "1,\\n"},
        {"0,B", "0,9"},  {"0,C", "0,A"}, {"0,D", "0,B"}, {"0,E", "0,C"}};
    // Outside Japan most icons move down by one code, as "0,3" to "0,2", while "0,1" and "0,A" go
    // to codes of another form. The first match returns, so a moved code is not moved a second
    // time.
    for (const auto& [sibling, own] : Moved) {
        if (value == sibling && market != MarketJapan)
            return own;
    }
    return value;
}

TConverted ConvertTxInterval(const std::string& value, TMarket market)
{
    // The digit is used as an index below, and both strings have ten characters, so this test
    // keeps the index in range.
    if (!IsDigit(FirstChar(value)))
        return std::nullopt;
    // Several of the sibling's choices can fall together: "4" becomes "6" in Japan and "5"
    // elsewhere, and "9" becomes "8" in both.
    const std::string_view intervals = market == MarketJapan ? "1245688888" : "1234567888";
    return std::string(1, intervals[value[0] - '0']);
}

// Ties a line of a sibling's menu section to an item of this radio's menu. One line may stand in
// several entries, and lines without an entry are ignored.
struct TMenuLine
{
    // Counted from 0 behind the section's title.
    int Line;
    TMenuItem Item;
    // Without a function the line is stored as it is.
    TConverted (*Convert)(const std::string&, TMarket) = nullptr;
};

constexpr TMenuLine RadioMenuLines[] = {
    {0, RadioItem::TransmitBand},
    {0, RadioItem::ControlBand},
    {1, RadioItem::BandSelect},
    {6, RadioItem::Lock},
    {9, RadioItem::DtmfTxSpeed},
    {11, RadioItem::DtmfPause},
    {12, RadioItem::TncDataBand},
    {13, RadioItem::DcdSense},
    {14, RadioItem::Tnc},
    {15, RadioItem::PowerOnMessage},
    {17, RadioItem::Language},
    {20, RadioItem::ScanResume},
    {24, RadioItem::AutoRepeaterOffset},
    {25, RadioItem::VhfAip},
    {26, RadioItem::TxHold1750Hz},
};

constexpr TMenuLine TncMenuLines[] = {
    {0, TncItem::MyCallsign},
    {1, TncItem::MessageText1},
    {2, TncItem::PositionComment, ConvertPositionComment},
    {3, TncItem::GpsUnit},
    {4, TncItem::MyPosition1, ConvertPosition},
    {5, TncItem::StationIcon, ConvertStationIcon},
    {6, TncItem::GroupMode},
    {7, TncItem::GroupCode},
    {8, TncItem::PacketTx},
    {9, TncItem::PositionLimit},
    {10, TncItem::TxInterval, ConvertTxInterval},
    {11, TncItem::Unprotocol},
    {12, TncItem::MileKilometer},
    {12, TncItem::Temperature},
    {13, TncItem::PacketPath},
};

void StoreMenuLine(TRadioImage& image, std::span<const TMenuLine> menu, int number, const std::string& line)
{
    for (const TMenuLine& entry : menu) {
        if (entry.Line != number)
            continue;
        if (const TConverted value = entry.Convert != nullptr ? entry.Convert(line, image.Market()) : line)
            image.SetMenuItem(entry.Item, *value);
    }
}

/// `number` counts the lines of the section from 0.
void StoreLine(TRadioImage& image, TSection section, int number, const std::string& line)
{
    const auto band = BandOfSiblingLine(line);
    switch (section) {
    case TSection::Memory: StoreMemoryLine(image, ConvertChannel(line)); break;
    // The added comma puts an empty field at the end, which counts towards the length that
    // ConvertChannel asks for before it inserts its extra field.
    case TSection::Call: StoreCallLine(image, ConvertChannel(line + ',', "")); break;
    case TSection::Vfo:
        if (band)
            image.SetVfoRecord(*band, ConvertChannel(WithBandCode(line, *band), "0"));
        break;
    case TSection::Dtmf: StoreDtmfLine(image, line); break;
    case TSection::RadioMenu:
        // The same section holds two kinds of line, told apart by position alone: numbers 0 to 27
        // are menu values, and from 28 on come program-VFO records, which get one more empty field
        // at the end.
        if (number < SiblingRadioMenuLines)
            StoreMenuLine(image, RadioMenuLines, number, line);
        else if (band)
            image.SetProgramVfoRecord(*band, WithBandCode(line, *band) + ',');
        break;
    case TSection::TncMenu: StoreMenuLine(image, TncMenuLines, number, line); break;
    // The items of this menu and the next correspond by position and need no conversion.
    case TSection::SstvMenu: image.SetSstvMenuItem(static_cast<SstvItem>(number), line); break;
    case TSection::OrrelMenu: image.SetOrrelCommandItem(static_cast<OrrelItem>(number), line); break;
    }
}

bool IsMenu(TSection section)
{
    // Depends on the order of TSection, where the record sections stand before RadioMenu and the
    // menus from there on.
    return section >= TSection::RadioMenu;
}

} // namespace

std::string ImportR6File(TRadioImage& image, std::string_view content)
{
    TFileLines lines(content);
    std::string comment = lines.ReadComment();
    std::optional<TSection> section;
    std::set<TSection> seen;
    int number = 0;
    while (const auto line = lines.Next()) {
        // The record titles are everyday words: met again inside a menu, "CALL" is somebody's message.
        const auto titled = SectionOfTitle(*line, Titles);
        // Once `seen` holds a title, `section` has a value, so it may be read at the end of this
        // chain. A first "CALL" opens its section; a second one inside a menu is stored as that
        // line's value, but inside a record section it opens the section again. Menu titles are
        // titles wherever they appear.
        const bool isMessage = titled && seen.contains(*titled) && !IsMenu(*titled) && IsMenu(*section);
        if (titled && !isMessage) {
            section = titled;
            seen.insert(*titled);
            number = 0;
        } else if (section) {
            // Every line counts, even one that StoreLine ignores, since the menu tables depend on
            // the position.
            StoreLine(image, *section, number++, *line);
        }
    }
    return comment;
}
