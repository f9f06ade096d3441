/*
 * Builds images for the transfer tests from the contents of a simulated radio, and flattens images
 * into maps for comparison. NewImageFor takes over the type, voice unit and band limits and sets
 * defaults. FullImageFor starts from that and fills channels and menus with values computed from
 * slot, band or position, so a value that lands in the wrong place tends to show. FieldsOf names
 * each value by table, index and place, so a failed comparison points at the field.
 */
#include "transfer/Images.h"

#include "image/Bands.h"
#include "image/Defaults.h"
#include "transfer/MenuCommands.h"

namespace {

TChannelRecord Channel(const TRadioImage& image, const std::string& key, TBandIndex band, int seed)
{
    const auto frequency = [&](int steps) {
        // The limit is scaled by a million in 64 bits, since a limit above 2147 would overflow a
        // 32-bit int. A lower limit of 144 and 5 steps give "00144025000".
        return ZeroPadded(BandLimitsOf(image, band).Lower * std::int64_t{1'000'000} + steps * 5000, 11);
    };
    TChannelRecord channel;
    channel[Field::ChannelKey] = key;
    channel[Field::RxFrequency] = frequency(seed);
    channel[Field::Step] = std::to_string(seed % 10);
    channel[Field::Shift] = std::to_string(seed % 3);
    channel[Field::Reverse] = FlagText(seed % 7 == 0);
    // The remainder by 4 sets at most one of the three flags: 1 the tone, 2 CTCSS, 3 DCS, and 0
    // none.
    channel[Field::ToneOn] = FlagText(seed % 4 == 1);
    channel[Field::CtcssOn] = FlagText(seed % 4 == 2);
    channel[Field::DcsOn] = FlagText(seed % 4 == 3);
    channel[Field::ToneFrequency] = ZeroPadded(1 + seed % 39, 2);
    channel[Field::DcsCode] = ZeroPadded(1 + seed % 104, 3) + '0';
    // Runs from 39 down to 1 while the tone number runs up, so a mix-up of the two shows. Seed 5
    // gives "06" there and "34" here.
    channel[Field::CtcssFrequency] = ZeroPadded(39 - seed % 39, 2);
    channel[Field::Offset] = ZeroPadded(seed * 50'000, 9);
    channel[Field::AmMode] = FlagText(seed % 2 == 0);
    // Every third seed gets a transmit frequency of its own, 5000 above the receive one; the
    // others leave both transmit fields empty.
    if (seed % 3 == 1) {
        channel[Field::TxFrequency] = frequency(seed + 1);
        channel[Field::TxStep] = std::to_string((seed + 1) % 10);
    }
    return channel;
}

void FillChannels(TRadioImage& image)
{
    const std::vector<TBandIndex> bands = BandsOf(image);
    for (int slot = 1; slot <= MemorySlotCount; ++slot) {
        TChannelRecord channel = Channel(image, MemorySlotLabel(slot), bands[slot % bands.size()], slot);
        channel[Field::LockOut] = IsEdgeSlot(slot) ? "" : FlagText(slot % 5 == 0);
        // Names hold a comma and a byte outside ASCII, to test the splitting of records. Every
        // eleventh slot has no name.
        channel[Field::MemoryName] = slot % 11 == 0 ? "" : "\xC4, " + std::to_string(slot);
        image.SetMemoryRecord(slot, channel.Text());
    }
    for (int call = 0; call < CallChannelCount; ++call)
        image.SetCallRecord(call,
                            Channel(image, std::to_string(call), TransmitBands[call], 30 + call).Text());
    for (const TBandIndex band : bands) {
        TChannelRecord vfo = Channel(image, BandCodeOf(band), band, 3 * band);
        if (IsTransmitBand(band))
            vfo[Field::OutputPower] = band == Band144 ? "1" : "2";
        image.SetVfoRecord(band, vfo.Text());
        const std::string lower = image.GetField(TableBandLimit, band, Field::LowerLimit);
        image.SetProgramVfoRecord(band, JoinFields({BandCodeOf(band), lower, lower}));
        if (image.Market() == MarketEurope)
            image.SetNarrowFlag(band, FlagText(band % 2 == 0));
    }
    for (int memory = 0; memory < DtmfMemoryCount; ++memory)
        image.SetDtmfRecord(memory,
                            DtmfNumberOf(memory) + ",*0123 ABCD#" + std::to_string(memory) + ",EF,*#");
}

void FillMenu(TRadioImage& image)
{
    char letter = '!';
    // Each item gets 100 copies of its own character, starting at '!'. A twelfth item gets commas.
    for (const TMenuCommand& command : MenuCommandsOf(image.Market()))
        image.SetMenuItem(command.Item, std::string(100, letter++));
    // These fixed values must come after the loop, which would overwrite them.
    image.SetRadioMenuItem(RadioItem::BandSelect, "0");
    image.SetRadioMenuItem(RadioItem::ControlBand, "1");
    // Reading the narrow flags leaves a European radio on side B before it is asked for its sides.
    image.SetRadioMenuItem(RadioItem::TransmitBand, FlagText(image.Market() == MarketEurope));
}

} // namespace

TRadioImage NewImageFor(const TRadioContents& radio)
{
    TRadioImage image;
    // at() throws when the radio lacks a key. Defaults come last, once type and limits are known.
    image.SetRadioType(radio.at("TYD"));
    image.SetVoiceUnit(radio.at("VS3"));
    ParseBandLimits(image, radio.at("FL"));
    ResetToDefaults(image);
    return image;
}

TRadioImage FullImageFor(const TRadioContents& radio)
{
    TRadioImage image = NewImageFor(radio);
    FillChannels(image);
    FillMenu(image);
    return image;
}

std::map<std::string, std::string> FieldsOf(const TRadioImage& image)
{
    std::map<std::string, std::string> fields{{"type", image.GetRecord(TableRadioType, 0)},
                                              {"voice", image.GetVoiceUnit()}};
    const auto addRecord = [&](const std::string& name, TRecordTable table, int index) {
        int place = 0;
        for (const std::string& value : SplitFields(image.GetRecord(table, index))) {
            // Empty fields are left out but still counted: "5,,7" yields fields 0 and 2. Records
            // that differ just in trailing empty fields compare equal.
            if (!value.empty())
                fields[name + ' ' + std::to_string(index) + " field " + std::to_string(place)] = value;
            ++place;
        }
    };
    // Starts at 0, although memory slots start at 1, because CALL and DTMF records count from 0.
    for (int index = 0; index <= MemorySlotCount; ++index) {
        addRecord("memory", TableMemory, index);
        addRecord("CALL", TableCall, index);
        addRecord("VFO", TableVfo, index);
        addRecord("DTMF", TableDtmf, index);
        addRecord("limits", TableBandLimit, index);
    }
    for (const TBandIndex band : BandsOf(image)) {
        addRecord("edges", TableProgramVfo, band);
        fields["narrow " + std::to_string(band)] = image.GetNarrowFlag(band);
    }
    // Unlike record fields, empty menu items stay in the map.
    for (const TMenuTable table : {MenuRadio, MenuTnc, MenuSstv, MenuOrrel}) {
        for (int item = 0; item < ItemCount(table); ++item)
            fields["menu " + std::to_string(table) + " item " + std::to_string(item)] =
                image.GetMenuItem({table, item});
    }
    return fields;
}
