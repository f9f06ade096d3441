/*
 * Holds a radio's records and menu items as text and gives bounded access to them. Indexed reads
 * go through Load and indexed writes through Store, so a bad index yields an empty text or no
 * change. GetField cuts one field out of a record at each call, and GetChannel, Market and the
 * type flags build on it. No parsed form is kept, so a read after a setter sees the new text.
 * Setters fit a text to its slot but do not check its meaning.
 */
#include "image/RadioImage.h"

#include <span>
#include <utility>

namespace {

// Each width is one more than the characters kept. A DTMF number, a 16-character code and an
// 8-character name make 2 + 1 + 16 + 1 + 8 = 28 characters with commas, within the 29 that a width
// of 30 leaves.
constexpr std::size_t DtmfWidth = 30;
constexpr std::size_t RangeWidth = 15;
constexpr std::size_t TypeWidth = 20;
constexpr std::size_t FlagWidth = 2;

std::string Load(std::span<const std::string> slots, int index)
{
    return index >= 0 && index < std::ssize(slots) ? slots[index] : std::string();
}

void Store(std::span<std::string> slots, int index, std::string_view text, std::size_t width)
{
    if (index >= 0 && index < std::ssize(slots))
        slots[index] = FitToSlot(text, width);
}

// The field alone would not do, because places repeat between kinds of record: DtmfName and Step
// are both 2. The two clipboard name tables apply the rule to whatever field is asked for.
bool RunsToEndOfRecord(TRecordTable table, Field field)
{
    return (table == TableMemory && field == Field::MemoryName) ||
           (table == TableDtmf && field == Field::DtmfName) || table == TableClipboardName ||
           table == TableClipboardDtmfName;
}

} // namespace

std::string TRadioImage::GetRecord(TRecordTable table, int index) const
{
    switch (table) {
    case TableMemory: return Load(MemoryRecords, index);
    case TableVfo: return Load(VfoRecords, index);
    case TableCall: return Load(CallRecords, index);
    case TableDtmf: return Load(DtmfRecords, index);
    case TableRadioType: return RadioType;
    case TableBandLimit: return Load(BandLimits, index);
    case TableProgramVfo: return Load(ProgramVfoRecords, index);
    case TableClipboard:
    case TableClipboardName:
    case TableClipboardDtmfName: return ClipboardRecord;
    }
    return {};
}

std::string TRadioImage::GetField(TRecordTable table, int index, Field field) const
{
    const std::string record = GetRecord(table, index);
    // A view into the local copy, so `record` must live until the result is built.
    std::string_view rest = record;
    // Each round drops one leading field. Place 2 of "07,123,A,B" leaves "A,B", which a DTMF name
    // keeps whole. A record with too few commas gives the same empty text as an empty field.
    for (std::size_t place = 0; place < PlaceOf(field); ++place) {
        const std::size_t comma = rest.find(',');
        if (comma == std::string_view::npos)
            return {};
        rest.remove_prefix(comma + 1);
    }
    return std::string(RunsToEndOfRecord(table, field) ? rest : rest.substr(0, rest.find(',')));
}

TChannelRecord TRadioImage::GetChannel(TRecordTable table, int index) const
{
    TChannelRecord channel;
    // Relies on the channel fields being numbered 0 to 17 without gaps.
    for (std::size_t place = 0; place < ChannelFieldCount; ++place) {
        const auto field = static_cast<Field>(place);
        channel[field] = GetField(table, index, field);
    }
    return channel;
}

std::string TRadioImage::GetNarrowFlag(TBandIndex band) const
{
    return Load(NarrowFlags, band);
}

void TRadioImage::SetMemoryRecord(int slot, std::string_view text)
{
    // Store would accept 0, because the array has a spare slot in front that lets slot numbers
    // serve as indexes.
    if (slot != 0)
        Store(MemoryRecords, slot, text, ChannelWidth);
}

void TRadioImage::SetCallRecord(int channel, std::string_view text)
{
    Store(CallRecords, channel, text, ChannelWidth);
}

void TRadioImage::SetVfoRecord(TBandIndex band, std::string_view text)
{
    Store(VfoRecords, band, text, ChannelWidth);
}

void TRadioImage::SetProgramVfoRecord(TBandIndex band, std::string_view text)
{
    Store(ProgramVfoRecords, band, text, RangeWidth);
}

void TRadioImage::SetNarrowFlag(TBandIndex band, std::string_view text)
{
    Store(NarrowFlags, band, text, FlagWidth);
}

void TRadioImage::SetDtmfRecord(int memory, std::string_view text)
{
    Store(DtmfRecords, memory, text, DtmfWidth);
}

void TRadioImage::SetBandLimit(TBandIndex band, std::string_view text)
{
    Store(BandLimits, band, text, RangeWidth);
}

void TRadioImage::SetRadioType(std::string_view text)
{
    RadioType = FitToSlot(text, TypeWidth);
}

void TRadioImage::SetVoiceUnit(std::string_view text)
{
    VoiceUnit = FitToSlot(text, FlagWidth);
}

void TRadioImage::SetClipboardRecord(std::string_view text)
{
    ClipboardRecord = FitToSlot(text, ChannelWidth);
}

void TRadioImage::ClearRecords()
{
    MemoryRecords.fill({});
    CallRecords.fill({});
    VfoRecords.fill({});
    DtmfRecords.fill({});
}

// A const image gives a span of const strings and a mutable one a writable span. An unknown table
// gives an empty span, for which Load and Store find every index out of range. The return type is
// deduced, so this definition must stay above GetMenuItem and SetMenuItem.
auto TRadioImage::MenuSlots(auto& image, TMenuTable table)
{
    using TSpan = std::span<std::remove_reference_t<decltype(image.RadioMenuTable[0])>>;
    switch (table) {
    case MenuRadio: return TSpan(image.RadioMenuTable);
    case MenuTnc: return TSpan(image.TncMenuTable);
    case MenuSstv: return TSpan(image.SstvMenuTable);
    case MenuOrrel: return TSpan(image.OrrelCommandTable);
    }
    return TSpan();
}

std::string TRadioImage::GetMenuItem(TMenuItem item) const
{
    return Load(MenuSlots(*this, item.Table), item.Number);
}

void TRadioImage::SetMenuItem(TMenuItem item, std::string_view text)
{
    Store(MenuSlots(*this, item.Table), item.Number, text, SlotWidth(item));
}

TMarket TRadioImage::Market() const
{
    // An empty type record gives NUL, which equals none of the named markets. The enum's
    // underlying type is char, so the cast can hold any character.
    return static_cast<TMarket>(FirstChar(GetField(TableRadioType, 0, Field::MarketCode)));
}
