/*
 * Puts one record of the image into words for a listing. The record is fetched once, and the line
 * grows from left to right: label, receive frequency with step and shift sign, then a tag for each
 * setting that is on or filled in. Every optional part brings its own leading blank, so one that
 * is absent leaves no gap. The finished line is cut to ListingLineLength.
 */
#include "document/ChannelLine.h"

#include "image/Bands.h"
#include "image/Frequency.h"

namespace {

constexpr std::size_t LongestField = 19;

std::string ChannelLabel(TRecordTable table, const std::string& key, TMarket market)
{
    const char code = FirstChar(key);
    if (table == TableCall)
        return BandLabel(code == '0' ? Band144 : Band430, market);
    // The keys "1" to "9" count from one and AllBands from zero, so "1" picks AllBands[0]. A VFO
    // key outside that range is shown as it stands, like a memory channel's.
    if (table == TableVfo && code >= '1' && code <= '9') {
        const TBandIndex band = AllBands[code - '1'];
        return band == Band200 ? "220MHz" : BandLabel(band, market);
    }
    return Slice(key, 0, LongestField);
}

/// The word with a blank before it, or nothing when there is no word.
std::string Spaced(const std::string& word)
{
    return word.empty() ? word : ' ' + word;
}

std::string FrequencyAndStep(const TChannelRecord& channel, Field frequency, Field step)
{
    return FrequencyToText(channel[frequency]) + "MHz" + Spaced(NumberedEntry(StepNames(), channel[step]));
}

std::string PowerTag(const std::string& power)
{
    // Code '3' is answered here, ahead of the lookup in OutputPowerNames. An empty name gives no
    // tag at all, not a bare " RF:".
    const std::string name =
        FirstChar(power) == '3' ? "EL" : EntryOf(OutputPowerNames(), FirstChar(power) - '0');
    return name.empty() ? name : " RF:" + name;
}

} // namespace

std::string FormatChannelLine(const TRadioImage& image, TRecordTable table, int index)
{
    const TChannelRecord channel = image.GetChannel(table, index);
    const TShiftCode shift = channel.ShiftCode();

    std::string line = ChannelLabel(table, channel[Field::ChannelKey], image.Market());
    line += ' ' + FrequencyAndStep(channel, Field::RxFrequency, Field::Step) + Spaced(ShiftSign(shift));
    if (channel.IsOn(Field::Reverse))
        line += " R";
    if (channel.IsOn(Field::ToneOn))
        line += " T:" + ToneText(channel[Field::ToneFrequency]);
    if (channel.IsOn(Field::CtcssOn))
        line += " CT:" + ToneText(channel[Field::CtcssFrequency]);
    if (channel.IsOn(Field::DcsOn))
        line += " DCS:" + DcsText(channel[Field::DcsCode]);
    // The offset says something only beside a plain plus or minus. ShiftMinus7_6MHz already shows
    // its amount in the sign, and a separate transmit frequency is printed by the next step
    // instead.
    if ((shift == ShiftPlus || shift == ShiftMinus) && channel[Field::TxFrequency].empty() &&
        channel.IsSet(Field::Offset))
        line += " Offset:" + OffsetToText(channel[Field::Offset]) + "MHz";
    if (channel.IsSet(Field::TxFrequency))
        line += " TX:" + FrequencyAndStep(channel, Field::TxFrequency, Field::TxStep);
    if (!channel[Field::MemoryName].empty())
        line += " Name:" + Slice(channel[Field::MemoryName], 0, LongestField);
    line += PowerTag(channel[Field::OutputPower]);
    if (channel.IsOn(Field::AmMode))
        line += " AM";
    // The index is a band only in the VFO table, so the table has to be tested before the cast.
    if (table == TableVfo && image.Market() == MarketEurope && image.IsNarrow(static_cast<TBandIndex>(index)))
        line += " Narrow";
    if (channel.IsOn(Field::LockOut))
        line += " *";
    return Slice(line, 0, ListingLineLength);
}

std::string ShiftSign(TShiftCode shift)
{
    switch (shift) {
    case ShiftPlus: return "+";
    case ShiftMinus: return "-";
    case ShiftMinus7_6MHz: return "-7.6";
    default: return {};
    }
}
