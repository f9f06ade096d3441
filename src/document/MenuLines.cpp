#include "document/MenuLines.h"

#include "image/Bands.h"
#include "image/Positions.h"

// The odd spellings in these labels are the listing's own.

namespace {

std::string OnlyIf(bool shown, const std::string& line)
{
    return shown ? line : std::string();
}

/// The ways to put the value of a menu item into words.
class TWords
{
public:
    explicit TWords(const TRadioImage& image) : Image(image) {}

    std::string Stored(TMenuItem item) const { return Image.GetMenuItem(item); }

    /// The name that the value's first digit picks, or `other`.
    std::string Choice(TMenuItem item, const TTextList& names, const std::string& other = "") const
    {
        const std::string name = EntryOf(names, FirstChar(Stored(item)) - '0');
        return name.empty() ? other : name;
    }

    std::string ZeroOr(TMenuItem item, const std::string& zero, const std::string& other) const
    {
        return Choice(item, {zero}, other);
    }

    std::string OneOr(TMenuItem item, const std::string& one, const std::string& other) const
    {
        return Choice(item, {other, one}, other);
    }

    std::string OffOn(TMenuItem item) const { return ZeroOr(item, "OFF", "ON"); }

    /// The name that the value's whole number picks.
    std::string Numbered(TMenuItem item, const TTextList& names) const
    {
        return NumberedEntry(names, Stored(item));
    }

private:
    const TRadioImage& Image;
};

std::string ProgramVfoLine(const TRadioImage& image, TBandIndex band)
{
    const TMhzRange edges = ProgramVfoEdgesOf(image, band);
    return OnlyIf(image.GetField(TableProgramVfo, band, Field::LowerEdge).size() > 1,
                  BandLabel(band, image.Market()) + " Program VFO : " + std::to_string(edges.Lower) +
                      "MHz - " + std::to_string(edges.Upper) + "MHz");
}

std::string IconName(const TRadioImage& image)
{
    const std::string icon = image.GetTncMenuItem(TncItem::StationIcon);
    const bool japan = image.Market() == MarketJapan;
    if (!japan && !icon.starts_with('0'))
        return "Free " + Slice(icon, 2, 2);
    return EntryOf(japan ? OrvintaIconNames() : AprsIconNames(), BuiltInIconOf(icon).value_or(-1));
}

std::string PositionWords(const TRadioImage& image, const std::string& text)
{
    if (text.size() < TPosition::Length)
        return {};
    switch (PositionStyleOf(image)) {
    case TPositionStyle::TwoDecimals: return FormatPositionDm2(text);
    case TPositionStyle::ThreeDecimals: return FormatPositionDm3(text);
    case TPositionStyle::Seconds: break;
    }
    TPosition position = TPosition::Parse(text);
    for (std::string* digits : {&position.Latitude.Fraction, &position.Longitude.Fraction}) {
        *digits = Replaced(MinuteFractionToSeconds(*digits), ' ', '0');
        std::erase(*digits, '.');
    }
    return FormatPositionDms(position.Text());
}

std::string UseMark(const TRadioImage& image, TncItem inUse, int number)
{
    return OnlyIf(image.GetTncMenuItem(inUse) == std::to_string(number), " [Use]");
}

std::string MessageLine(const TRadioImage& image, int number)
{
    return (image.Market() == MarketJapan ? "Message " : "Status Text ") + std::to_string(number) + " : " +
           image.GetTncMenuItem(StoredEntry(TncItem::MessageText1, number)) +
           UseMark(image, TncItem::MessageTextInUse, number);
}

std::string PositionLine(const TRadioImage& image, int number)
{
    const std::string name = image.GetTncMenuItem(StoredEntry(TncItem::MyPositionName1, number));
    return "Position " + std::to_string(number) + " : " +
           PositionWords(image, image.GetTncMenuItem(StoredEntry(TncItem::MyPosition1, number))) +
           OnlyIf(!name.empty(), " Name:" + name) + UseMark(image, TncItem::MyPositionInUse, number);
}

} // namespace

TEntries RadioMenuEntries(const TRadioImage& image)
{
    using enum RadioItem;
    const TWords words(image);
    const TMarket market = image.Market();

    TEntries entries{
        "Band Select : " + words.ZeroOr(BandSelect, "Single Band", "Dual Band"),
        "Transmit Band : " + words.ZeroOr(TransmitBand, "Band A", "Band B"),
        "Control Band : " + words.ZeroOr(ControlBand, "Band A", "Band B"),
        "Mute : " + words.OffOn(Mute),
        "A.B.C. : " + words.OffOn(Abc),
        words.Choice(Lock, {"", "Lock : ON", "All Lock : ON"}, "Lock : OFF"),
        "Key Beep : " + words.OffOn(KeyBeep),
        "Beep Volume : Level " + words.Stored(BeepVolume),
        OnlyIf(image.HasVoiceUnit(), "Voice : " + words.Choice(Voice, VoiceNames(), "OFF")),
        OnlyIf(image.HasVoiceUnit(), "Voice Volume : Level " + words.Stored(VoiceVolume)),
        "Speaker : " + words.Choice(Speaker, {"", "", "Mode 2"}, "Mode 1"),
        "Power-ON Message : " + words.Stored(PowerOnMessage),
        "Key Function : " + words.Choice(KeyFunction, {"", "", "Mode 2", "Mode 3"}, "Mode 1"),
        "Dimmer : Level " + words.Stored(Dimmer),
        "Contrast : Level " + words.Stored(Contrast),
        "Auto Dimmer : " + words.OffOn(AutoDimmer),
        "Display Reverse Mode : " + words.ZeroOr(DisplayReverseMode, "Positive", "Negative"),
        OnlyIf(market == MarketJapan, "Language : " + words.ZeroOr(Language, "English", "Japanese")),
        "VHF AIP : " + words.OffOn(VhfAip),
        "A Band S-Meter Squelch : " + words.OffOn(ABandSMeterSquelch),
        "B Band S-Meter Squelch : " + words.OffOn(BBandSMeterSquelch),
        "S-Meter Squelch Hang Time : " + words.Choice(SquelchHangTime, {"OFF", "125 ms", "250 ms", "500 ms"}),
        "DTMF Tx Speed : " + words.ZeroOr(DtmfTxSpeed, "Slow", "Fast"),
        "DTMF Pause : " + words.Choice(DtmfPause, {"100 ms", "250 ms", "500 ms", "750 ms", "1000 ms",
                                                   "1500 ms", "2000 ms"}),
        "", // the TNC switch is printed with the TNC menu
        "TNC Data Band : " + words.Choice(TncDataBand, {"A", "B", "A:TX B:RX", "A:RX B:TX"}),
        "DCD Sense : " + words.ZeroOr(DcdSense, "Data (RX) Band", "A and B Bands"),
        "Time Zone : " + words.Numbered(TimeZone, TimeZoneNames()),
        "1750 Key : " + words.ZeroOr(Key1750Hz, "CALL", "1750"),
        "Tx Hold (1750Hz) : " + words.OffOn(TxHold1750Hz),
        OnlyIf(market != MarketGeneral, "Automatic Repeater Offset : " + words.OffOn(AutoRepeaterOffset)),
        OnlyIf(image.HasRepeaterHold(), "Tx Hold (Repeater) : " + words.OffOn(TxHoldRepeater)),
        OnlyIf(market == MarketUsaCanada, "Remote Control Code : " + words.Stored(RemoteControlCode)),
        OnlyIf(market == MarketUsaCanada,
               "Remote Control Answer Back : " + words.OffOn(RemoteControlAnswerBack)),
        "PF1 : " + words.Numbered(Pf1, KeyFunctionNames()),
        "PF2 : " + words.Numbered(Pf2, KeyFunctionNames()),
        "PF3 : " + words.Numbered(Pf3, KeyFunctionNames()),
        "PF4 : " + words.Numbered(Pf4, KeyFunctionNames()),
        "MIC Control : " + words.OffOn(MicControl),
        "DTMF Monitor : " + words.OffOn(DtmfMonitor),
        "Auto PM Store  : " + words.ZeroOr(AutoPmStore, "ON", "OFF"), // the radio holds it inverted
        "APO : " + words.OffOn(Apo),
        "TOT : " + words.Choice(Tot, TimeOutTimerNames()),
        "Visual Scan : " + words.Choice(VisualScan, {"", "Mode 1 (31ch)", "Mode 2 (61ch)", "Mode 3 (91ch)",
                                                     "Mode 4 (181ch)"}),
        "Scan Resume : " +
            words.Choice(ScanResume, {"Time-Operated Mode", "Carrier-Operated Mode", "Seek Mode"}),
        "Data Speed : " + words.ZeroOr(DataSpeed, "1200 bps", "9600 bps"),
    };
    for (const TBandIndex band : AllBands)
        entries.push_back(ProgramVfoLine(image, band));
    return entries;
}

TEntries TncMenuEntries(const TRadioImage& image)
{
    using enum TncItem;
    const TWords words(image);
    const bool orvinta = image.Market() == MarketJapan;
    const bool aprs = !orvinta;
    const std::string limit = words.Stored(PositionLimit);

    return {
        (orvinta ? "TNC ORVINTA : " : "TNC APRS : ") + words.OffOn(RadioItem::Tnc),
        "My Callsign : " + words.Stored(MyCallsign),
        OnlyIf(orvinta, "Myalias : " + words.Stored(MyAlias)),
        "TX Interval : " +
            words.Choice(TxInterval, {"0.2 minutes", "0.5 minutes", "1 minutes", "2 minutes", "3 minutes",
                                      "5minutes", "10minutes", "20minutes", "30minutes"}),
        "Waypoint : " + words.ZeroOr(Waypoint, "Off", words.Choice(Waypoint, WaypointNames())),
        "Digipeater : " + words.OffOn(Digipeater),
        "GPS unit : " + words.Choice(GpsUnit, {"", "NMEA", orvinta ? "IPS" : "NMEA96"}, "Not used"),
        "Data Band : " + words.Choice(DataBand, {"", R"("B" band)", R"("A":Tx "B":Rx)", R"("A":Rx "B":Tx)"},
                                      R"("A" band)"),
        "Icon : " + IconName(image),
        OnlyIf(orvinta, "Grupe Mode : " + words.OffOn(GroupMode)),
        OnlyIf(orvinta, "Grupe Code : " + words.Stored(GroupCode)),
        MessageLine(image, 1),
        MessageLine(image, 2),
        MessageLine(image, 3),
        MessageLine(image, 4),
        MessageLine(image, 5),
        PositionLine(image, 1),
        PositionLine(image, 2),
        PositionLine(image, 3),
        PositionLine(image, 4),
        PositionLine(image, 5),
        orvinta ? "ORVINTA Beep : " + words.Choice(Beep, {"", "New", "All"}, "OFF")
                : "APRS Beep : " + words.Choice(Beep, {"", "Mine", "All new", "All"}, "OFF"),
        OnlyIf(orvinta, "Position Format : " + words.OneOr(PositionFormat, "dd mm.mmm", "dd mm ss.s")),
        OnlyIf(orvinta, "Speed Unit : " + words.OneOr(SpeedUnit, "knot", "km")),
        OnlyIf(aprs, "Position Comment : " + words.Numbered(PositionComment, PositionCommentNames())),
        OnlyIf(aprs, "Status Tx Rate : " + words.Choice(StatusTxRate, StatusTxRateNames())),
        OnlyIf(aprs, "Unprotocol : " + words.Stored(Unprotocol)),
        OnlyIf(aprs, "Packet TX : " + words.Choice(PacketTx, {"", "PTT", "Auto"}, "Manual")),
        OnlyIf(aprs, "Position Limit : " + (limit == NoPositionLimit ? "OFF" : limit)),
        OnlyIf(aprs, "mile/kilometer : " + words.ZeroOr(MileKilometer, "mile", "km")),
        OnlyIf(aprs, "Temperature : " + words.ZeroOr(Temperature, "degrees F", "degrees C")),
        OnlyIf(aprs, "Position Ambiguity : " + words.Choice(PositionAmbiguity, {"OFF", "1 digit", "2 digits",
                                                                                "3 digits", "4 digits"})),
        OnlyIf(aprs, "UIDIGI : " + words.Stored(Uidigi)),
        OnlyIf(aprs, "Auto Reply Message : " + words.OneOr(AutoMessageReply, "ON", "OFF")),
        OnlyIf(aprs, "Reply Messege : " + words.Stored(ReplyMessage)),
        OnlyIf(aprs, "Bulletin Group : " + words.Stored(BulletinGroup)),
        OnlyIf(aprs, "Message Group : " + words.Stored(MessageGroup)),
        OnlyIf(aprs, "Packet Speed : " + words.OneOr(PacketSpeed, "9600 bps", "1200 bps")),
        "Packet Path : " + words.Stored(PacketPath),
    };
}

TEntries SstvMenuEntries(const TRadioImage& image)
{
    using enum SstvItem;
    const auto color = [words = TWords(image)](SstvItem item) {
        return words.Choice(item, SstvColorNames(), SstvColorNames().back());
    };
    return {
        "My Callsign : " + image.GetSstvMenuItem(SstvMyCallsign),
        "My Callsign Color : " + color(SstvMyCallColor),
        "Message : " + image.GetSstvMenuItem(SstvMessage),
        "Message Color : " + color(SstvMessageColor),
        "RSV : " + image.GetSstvMenuItem(SstvRsv),
        "RSV Color : " + color(SstvRsvColor),
    };
}

TEntries OrrelMenuEntries(const TRadioImage& image)
{
    using enum OrrelItem;
    return {
        "Commander Callsign : " + image.GetOrrelCommandItem(CommanderCallsign),
        "Transpoter Callsign : " + image.GetOrrelCommandItem(TransporterCallsign),
        "Tone Frequency : " + ToneText(image.GetOrrelCommandItem(CommandToneFrequency)),
    };
}
