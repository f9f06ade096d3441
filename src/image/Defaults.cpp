#include "image/Defaults.h"

#include "image/Bands.h"

namespace {

constexpr const char* NoOffset = "000000000";
constexpr const char* VhfOffset = "000600000";
constexpr const char* HighPower = "0";

const char* UhfOffset(TMarket market)
{
    return market == MarketEurope ? "001600000" : "005000000";
}

TChannelRecord PlainChannel(std::string_view frequency, TStepIndex step, std::string_view offset)
{
    TChannelRecord channel;
    channel[Field::RxFrequency] = frequency;
    channel[Field::Step] = std::to_string(step);
    channel.SetShiftCode(ShiftSimplex);
    for (const Field flag : {Field::Reverse, Field::ToneOn, Field::CtcssOn, Field::DcsOn, Field::AmMode})
        channel[flag] = FlagText(false);
    channel[Field::ToneFrequency] = channel[Field::CtcssFrequency] = DefaultToneNumber;
    channel[Field::DcsCode] = DefaultDcsCode;
    channel[Field::Offset] = offset;
    return channel;
}

TChannelRecord VhfChannel(const TRadioImage& image)
{
    const char* frequency = image.Market() == MarketJapan ? "00145000000" : "00144000000";
    return PlainChannel(frequency, GetDefaultVhfStep(image), VhfOffset);
}

TChannelRecord UhfChannel(const TRadioImage& image)
{
    const TMarket market = image.Market();
    const char* frequency = "00430000000";
    if (market == MarketJapan)
        frequency = "00433000000";
    else if (market == MarketUsaCanada)
        frequency = "00440000000";
    else if (market == MarketEurope && (image.Variant() == "05" || image.Variant() == "03"))
        frequency = "00432000000";
    return PlainChannel(frequency, GetDefaultUhfStep(image), UhfOffset(market));
}

TChannelRecord DefaultChannel(const TRadioImage& image, TBandIndex band)
{
    switch (band) {
    case Band118: return PlainChannel("00118000000", Step12_5kHz, NoOffset);
    case Band144:
    case BandS144: return VhfChannel(image);
    case Band200: return PlainChannel("00223000000", Step12_5kHz, NoOffset);
    case Band300:
    case BandS300: return PlainChannel("00340000000", Step12_5kHz, NoOffset);
    case Band430:
    case BandS430: return UhfChannel(image);
    case Band1200: break;
    }
    return PlainChannel(image.Market() == MarketJapan ? "01295000000" : "01240000000", Step25kHz, NoOffset);
}

TChannelRecord DefaultVfo(const TRadioImage& image, TBandIndex band)
{
    TChannelRecord vfo = DefaultChannel(image, band);
    vfo[Field::ChannelKey] = BandCodeOf(band);
    vfo[Field::AmMode] = FlagText(band == Band118);
    vfo[Field::OutputPower] = IsTransmitBand(band) ? HighPower : "";
    return vfo;
}

} // namespace

std::string BuiltInTypeRecord(TMarket market)
{
    switch (market) {
    case MarketJapan: return "1,0,01,,,";
    case MarketUsaCanada: return "1,2,0F,1,,1";
    case MarketEurope: return "1,3,07,,,";
    case MarketGeneral: break;
    }
    return "1,1,03,,,";
}

std::string DefaultBandLimit(TBandIndex band, TMarket market)
{
    const bool usa = market == MarketUsaCanada;
    switch (band) {
    case Band118: return "00118,00135";
    case Band144: return usa ? "00136,00199" : "00144,00145";
    case BandS144: return usa ? "00144,00174" : "00144,00145";
    case Band200: return "00200,00299";
    case Band300:
    case BandS300: return "00300,00399";
    case Band430: return usa ? "00410,00523" : "00430,00439";
    case BandS430: return usa ? "00410,00469" : "00430,00439";
    case Band1200: return "00800,01299";
    }
    return {};
}

void SetDefaultVfoAndCallRecords(TRadioImage& image)
{
    const bool marketIsKnown = image.Market() >= MarketJapan && image.Market() <= MarketEurope;
    for (const TBandIndex band : AllBands) {
        if (IsWideBandOnly(band) ? image.HasWideBand() : marketIsKnown)
            image.SetVfoRecord(band, DefaultVfo(image, band).Text());
        image.SetProgramVfoRecord(
            band, JoinFields({BandCodeOf(band), image.GetField(TableBandLimit, band, Field::LowerLimit),
                              image.GetField(TableBandLimit, band, Field::UpperLimit)}));
        image.SetNarrowFlag(band, FlagText(false));
    }
    for (int call = 0; marketIsKnown && call < CallChannelCount; ++call) {
        TChannelRecord channel = DefaultChannel(image, TransmitBands[call]);
        channel[Field::ChannelKey] = std::to_string(call);
        image.SetCallRecord(call, channel.Text());
    }
}

void SetDefaultMenuSettings(TRadioImage& image)
{
    const bool japan = image.Market() == MarketJapan;
    const std::pair<TMenuItem, const char*> otherThanZero[] = {
        {RadioItem::BandSelect, "1"},
        {RadioItem::BeepVolume, "5"},
        {RadioItem::KeyBeep, "1"},
        {RadioItem::Speaker, "1"},
        {RadioItem::PowerOnMessage, "HELLO !!"},
        {RadioItem::KeyFunction, "1"},
        {RadioItem::Dimmer, "1"},
        {RadioItem::Contrast, "08"},
        {RadioItem::DtmfTxSpeed, "1"},
        {RadioItem::DtmfPause, "2"},
        {RadioItem::TimeZone, japan ? "42" : "24"},
        {RadioItem::AutoRepeaterOffset, "1"},
        {RadioItem::RemoteControlCode, DefaultRemoteControlCode},
        {RadioItem::Pf1, "01"},
        {RadioItem::Pf2, "09"},
        {RadioItem::Pf3, "08"},
        {RadioItem::Pf4, image.Market() == MarketEurope ? "05" : "10"},
        {RadioItem::Tot, "2"},
        {RadioItem::VisualScan, "2"},
        {RadioItem::VoiceVolume, "5"},

        {TncItem::MyCallsign, NoCallsign},
        {TncItem::MyAlias, ""},
        {TncItem::TxInterval, "4"},
        {TncItem::DataBand, japan ? "1" : "0"},
        {TncItem::StationIcon, "0,0"},
        {TncItem::GroupCode, "000"},
        {TncItem::Beep, japan ? "2" : "3"},
        {TncItem::Unprotocol, DefaultUnprotocol},
        {TncItem::PositionLimit, NoPositionLimit},
        {TncItem::Uidigi, "RELAY"},
        {TncItem::ReplyMessage, ""},
        {TncItem::BulletinGroup, ""},
        {TncItem::MessageGroup, "ALL,QST,CQ,ZVW"},
        {TncItem::PacketPath, japan ? "" : DefaultPacketPath},
        {TncItem::MessageTextInUse, "1"},
        {TncItem::MyPositionInUse, "1"},

        {SstvItem::SstvMyCallsign, ""},
        {SstvItem::SstvMyCallColor, "7"},
        {SstvItem::SstvMessage, ""},
        {SstvItem::SstvMessageColor, "7"},
        {SstvItem::SstvRsv, ""},
        {SstvItem::SstvRsvColor, "7"},

        {OrrelItem::CommanderCallsign, NoCallsign},
        {OrrelItem::TransporterCallsign, NoCallsign},
        {OrrelItem::CommandToneFrequency, DefaultToneNumber},
    };

    for (const TMenuTable table : {MenuRadio, MenuTnc, MenuSstv, MenuOrrel}) {
        for (int number = 0; number < ItemCount(table); ++number)
            image.SetMenuItem({table, number}, "0");
    }
    for (const auto& [item, value] : otherThanZero)
        image.SetMenuItem(item, value);
    for (int number = 1; number <= StoredEntryCount; ++number) {
        image.SetTncMenuItem(StoredEntry(TncItem::MessageText1, number), "");
        image.SetTncMenuItem(StoredEntry(TncItem::MyPosition1, number),
                             japan ? "35392430139420930" : "00000000000000001");
        image.SetTncMenuItem(StoredEntry(TncItem::MyPositionName1, number), "");
    }
    image.LastValidTexts.MyCallsign = NoCallsign;
}

void ResetToDefaults(TRadioImage& image)
{
    image.ClearRecords();
    SetDefaultVfoAndCallRecords(image);
    SetDefaultMenuSettings(image);
}

void SetDefaultWideBandVfos(TRadioImage& image)
{
    if (image.HasWideBand() && !image.GetField(TableVfo, Band118, Field::RxFrequency).empty())
        return;
    for (const TBandIndex band : AllBands) {
        if (!IsWideBandOnly(band))
            continue;
        TChannelRecord vfo = DefaultVfo(image, band);
        vfo[Field::AmMode] = band == Band118 || band == Band200 ? FlagText(true) : "";
        image.SetVfoRecord(band, image.HasWideBand() ? vfo.Text() : "");
    }
}

std::string DefaultOffset(std::string_view rxFrequency, TMarket market)
{
    const char hundredsOfMhz = CharAt(rxFrequency, 2);
    return hundredsOfMhz < '3' ? VhfOffset : UhfOffset(market);
}

std::string GetDefaultVhfFrequency(const TRadioImage& image)
{
    return image.Market() == MarketJapan ? "145.000" : "144.000";
}

std::string GetDefaultUhfFrequency(const TRadioImage& image)
{
    // The variants that start at 432 MHz here are not those of the image's defaults; both rules hold.
    switch (image.Market()) {
    case MarketJapan: return "433.000";
    case MarketUsaCanada: return "440.000";
    default: return image.Variant() == "0A" ? "432.000" : "430.000";
    }
}

std::string GetDefault1200Frequency(const TRadioImage& image)
{
    return image.Market() == MarketJapan ? "1295.000" : "1240.000";
}

TStepIndex GetDefaultVhfStep(const TRadioImage& image)
{
    switch (image.Market()) {
    case MarketJapan: return Step20kHz;
    case MarketUsaCanada: return Step5kHz;
    default: return Step12_5kHz;
    }
}

TStepIndex GetDefaultUhfStep(const TRadioImage& image)
{
    return image.Market() == MarketJapan ? Step20kHz : Step25kHz;
}
