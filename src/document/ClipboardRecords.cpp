/*
 * Carries single records between the image and the clipboard. An incoming payload first waits in
 * TableClipboard; CanPasteRecord then judges it against a target place, and PasteRecord adapts it
 * to that place and stores it. PastedChannel makes the repairs that all channel kinds share, after
 * which the paste function of the table sets the key and blanks the fields that do not belong
 * there. Names come from clipboard tables of their own, not from the waiting channel record.
 */
#include "document/ClipboardRecords.h"

#include "document/DataFile.h"
#include "image/Bands.h"
#include "image/Defaults.h"

namespace {

/// The clipboard carries no tag: anything shorter is a DTMF record.
constexpr std::size_t ShortestChannelRecord = 30;

bool SuitsVfo(TBandIndex band, TBandIndex vfo)
{
    // The pairs work in one direction: a Band144 frequency may go into the BandS144 VFO, but a
    // BandS144 frequency does not suit the Band144 VFO.
    return band == vfo || (band == Band144 && vfo == BandS144) || (band == Band300 && vfo == BandS300) ||
           (band == Band430 && vfo == BandS430);
}

/// A radio without the wide band set knows no other bands than the two of its CALL channels.
bool SuitsCallChannel(TBandIndex band, int channel)
{
    // Relies on the order of TBandIndex. Band300 itself passes for both CALL channels.
    return channel == 0 ? band <= Band300 : band >= Band300;
}

std::string PastedName(const TRadioImage& image, TRecordTable table, Field name)
{
    // A name that CheckNameText turns down for this market is pasted as an empty one; the rest of
    // the record is still taken.
    return CheckNameText(image.GetField(table, 0, name), image.Market()).value_or("");
}

/// The waiting record with what this radio lacks taken out and what the record lacks filled in.
TChannelRecord PastedChannel(const TRadioImage& image, TClipboardKind kind)
{
    TChannelRecord channel = image.GetChannel(TableClipboard, 0);
    // Shift codes above ShiftMinus are kept for the European market only; elsewhere they fall back
    // to simplex.
    if (channel.ShiftCode() > ShiftMinus && image.Market() != MarketEurope)
        channel.SetShiftCode(ShiftSimplex);
    // Whatever a sibling's record holds in the two DCS fields is overwritten, filled or not. A
    // record of our own is only completed where a field is empty.
    if (channel[Field::DcsOn].empty() || kind == ClipboardOfSibling)
        channel[Field::DcsOn] = FlagText(false);
    if (channel[Field::DcsCode].empty() || kind == ClipboardOfSibling)
        channel[Field::DcsCode] = DefaultDcsCode;
    // The default offset depends on the receive frequency, so it is worked out from the waiting
    // record and not from the place it goes to.
    if (channel[Field::Offset].empty())
        channel[Field::Offset] = DefaultOffset(channel[Field::RxFrequency], image.Market());
    return channel;
}

std::string RecordWithout(TChannelRecord channel, std::initializer_list<Field> unused)
{
    // Works on its own copy, so the caller's record keeps the cleared fields.
    for (const Field field : unused)
        channel[field].clear();
    return channel.Text();
}

void PasteMemoryChannel(TRadioImage& image, int slot, TChannelRecord channel)
{
    channel[Field::ChannelKey] = MemorySlotLabel(slot);
    // An edge slot carries no lock-out flag, while an ordinary slot must have one; a record from a
    // VFO or CALL channel arrives without it and gets "off".
    if (IsEdgeSlot(slot))
        channel[Field::LockOut].clear();
    else if (channel[Field::LockOut].empty())
        channel[Field::LockOut] = FlagText(false);
    channel[Field::MemoryName] = PastedName(image, TableClipboardName, Field::MemoryName);
    image.SetMemoryRecord(slot, RecordWithout(channel, {Field::OutputPower}));
}

void PasteVfo(TRadioImage& image, TBandIndex band, TChannelRecord channel, TClipboardKind kind)
{
    channel[Field::ChannelKey] = BandCodeOf(band);

    // Only our own records mean Mid by "1".
    std::string& power = channel[Field::OutputPower];
    // A band that cannot transmit has no power setting. Elsewhere a code outside the accepted set
    // ends as "0": a sibling's "1" becomes "0", while its "2" and "3" stay.
    if (!IsTransmitBand(band))
        power.clear();
    else if (!IsOneOf(FirstChar(power), kind == ClipboardOfOwn ? "0123" : "023"))
        power = '0';
    image.SetVfoRecord(
        band, RecordWithout(channel, {Field::LockOut, Field::TxFrequency, Field::TxStep, Field::MemoryName}));
}

void PasteCallChannel(TRadioImage& image, int call, TChannelRecord channel)
{
    channel[Field::ChannelKey] = std::to_string(call);
    image.SetCallRecord(call,
                        RecordWithout(channel, {Field::LockOut, Field::OutputPower, Field::MemoryName}));
}

void PasteDtmfMemory(TRadioImage& image, int memory)
{
    const std::string code = image.GetField(TableClipboard, 0, Field::DtmfCode);
    const std::string name = PastedName(image, TableClipboardDtmfName, Field::DtmfName);
    // The record is put together anew, with the number of the target memory in place of the one it
    // was copied from.
    image.SetDtmfRecord(memory, JoinFields({DtmfNumberOf(memory), code, name}));
}

} // namespace

std::string ClipboardPayload(const TRadioImage& image, TRecordPlace place)
{
    const std::string record = image.GetRecord(place.Table, place.Index);
    switch (place.Table) {
    // A memory record and a DTMF record end in a name that may itself contain commas, so their
    // functions turn only a limited number of commas into TABs. The other kinds have every comma
    // replaced.
    case TableMemory: return TabSeparateMemoryRecord(record) + '\0';
    case TableDtmf: return TabSeparateDtmfRecord(record) + '\0';
    default: return TabSeparateRecord(record) + '\0';
    }
}

void TakeClipboardPayload(TRadioImage& image, std::string_view payload)
{
    // The payload is cut to the record width before its TABs become commas, which gives it the
    // separators that GetField and the other readers of the image expect.
    image.SetClipboardRecord(Replaced(payload.substr(0, TRadioImage::ChannelWidth), '\t', ','));
}

bool CanPasteRecord(const TRadioImage& image, TRecordPlace place)
{
    const std::size_t length = image.GetRecord(TableClipboard, 0).size();
    // A short record is taken for DTMF and fits nothing else; an empty one means that nothing is
    // waiting and fits nowhere.
    if (length < ShortestChannelRecord)
        return length > 0 && place.Table == TableDtmf;

    // Whole megahertz, read from behind the first character of the frequency: a field that begins
    // with "00145" gives "0145" and so 145.
    const int megahertz = LeadingNumber(Slice(image.GetField(TableClipboard, 0, Field::RxFrequency), 1, 4));
    const TBandIndex band = TextToBandIndex(image, std::to_string(megahertz));
    const auto vfo = static_cast<TBandIndex>(place.Index);
    // A VFO is held to its own program-VFO edges as set in the image, the other places to the
    // limits of the band that the frequency falls in. The `vfo` value means something only when
    // the place is in the VFO table.
    const TMhzRange range =
        place.Table == TableVfo ? ProgramVfoEdgesOf(image, vfo) : BandLimitsOf(image, band);
    if (!range.IsUsable() || !range.Contains(megahertz))
        return false;

    // A DTMF memory ends in the default case, because a record that got this far is a channel.
    switch (place.Table) {
    case TableMemory: return true;
    case TableVfo: return SuitsVfo(band, vfo);
    case TableCall: return SuitsCallChannel(band, place.Index);
    default: return false;
    }
}

void PasteRecord(TRadioImage& image, TRecordPlace place, TClipboardKind kind)
{
    // Nothing is checked again here, so CanPasteRecord must have agreed to the same place
    // beforehand. The DTMF case makes no use of this channel and reads its fields from the image
    // itself.
    const TChannelRecord channel = PastedChannel(image, kind);
    switch (place.Table) {
    case TableMemory: PasteMemoryChannel(image, place.Index, channel); break;
    case TableVfo: PasteVfo(image, static_cast<TBandIndex>(place.Index), channel, kind); break;
    case TableCall: PasteCallChannel(image, place.Index, channel); break;
    default: PasteDtmfMemory(image, place.Index); break;
    }
}

void ClearRecord(TRadioImage& image, TRecordPlace place)
{
    // A VFO or CALL place matches neither test and stays untouched, in step with CanClearRecord.
    if (place.Table == TableMemory)
        image.ClearMemoryRecord(place.Index);
    else if (place.Table == TableDtmf)
        image.ClearDtmfRecord(place.Index);
}
