#pragma once

#include "image/MenuItems.h"
#include "image/Records.h"
#include "image/TextChecks.h"

/// The whole programmable content of one radio, every record as the radio's own comma-separated text.
///
/// A setter cuts its text to the slot's width and drops line ends, so that a value can never split a line
/// of a file or become a second command. An index outside its table reads as empty and stores nothing.
class TRadioImage
{
public:
    static constexpr std::size_t ChannelWidth = 100;

    std::string GetRecord(TRecordTable table, int index) const;

    /// One field, empty where the record lacks it. A name runs to the end of its record, commas included.
    std::string GetField(TRecordTable table, int index, Field field) const;

    TChannelRecord GetChannel(TRecordTable table, int index) const;
    std::string GetMemoryRecord(int slot) const { return GetRecord(TableMemory, slot); }
    std::string GetNarrowFlag(TBandIndex band) const;
    std::string GetVoiceUnit() const { return VoiceUnit; }

    void SetMemoryRecord(int slot, std::string_view text);
    void SetCallRecord(int channel, std::string_view text);
    void SetVfoRecord(TBandIndex band, std::string_view text);
    void SetProgramVfoRecord(TBandIndex band, std::string_view text);
    void SetNarrowFlag(TBandIndex band, std::string_view text);
    void SetDtmfRecord(int memory, std::string_view text);
    void SetBandLimit(TBandIndex band, std::string_view text);
    void SetRadioType(std::string_view text);
    void SetVoiceUnit(std::string_view text);
    void SetClipboardRecord(std::string_view text);

    void ClearMemoryRecord(int slot) { SetMemoryRecord(slot, ""); }
    void ClearDtmfRecord(int memory) { SetDtmfRecord(memory, ""); }

    /// Empties the memory channels, CALL channels, VFOs and DTMF memories, and nothing else.
    void ClearRecords();

    std::string GetRadioMenuItem(RadioItem item) const { return GetMenuItem(item); }
    std::string GetTncMenuItem(TncItem item) const { return GetMenuItem(item); }
    std::string GetSstvMenuItem(SstvItem item) const { return GetMenuItem(item); }
    std::string GetOrrelCommandItem(OrrelItem item) const { return GetMenuItem(item); }
    std::string GetMenuItem(TMenuItem item) const;

    void SetRadioMenuItem(RadioItem item, std::string_view text) { SetMenuItem(item, text); }
    void SetTncMenuItem(TncItem item, std::string_view text) { SetMenuItem(item, text); }
    void SetSstvMenuItem(SstvItem item, std::string_view text) { SetMenuItem(item, text); }
    void SetOrrelCommandItem(OrrelItem item, std::string_view text) { SetMenuItem(item, text); }
    void SetMenuItem(TMenuItem item, std::string_view text);

    TMarket Market() const;
    std::string Variant() const { return GetField(TableRadioType, 0, Field::VariantCode); }
    bool HasWideBand() const { return IsTypeFlagOn(Field::WideBandFlag); }
    bool HasRepeaterHold() const { return IsTypeFlagOn(Field::RepeaterHoldFlag); }
    bool HasVoiceUnit() const { return VoiceUnit == "1"; }
    bool IsNarrow(TBandIndex band) const { return GetNarrowFlag(band) == "1"; }

    TLastValidTexts LastValidTexts;

private:
    template <int Count>
    using TSlots = std::array<std::string, static_cast<std::size_t>(Count)>;

    bool IsTypeFlagOn(Field flag) const { return FirstChar(GetField(TableRadioType, 0, flag)) == '1'; }

    /// The slots of one menu table of a const or a mutable image.
    static auto MenuSlots(auto& image, TMenuTable table);

    TSlots<MemorySlotCount + 1> MemoryRecords; // slot 0 stays empty
    TSlots<CallChannelCount> CallRecords;
    TSlots<BandCount> VfoRecords;
    TSlots<BandCount> ProgramVfoRecords;
    TSlots<BandCount> NarrowFlags;
    TSlots<DtmfMemoryCount> DtmfRecords;
    TSlots<BandCount> BandLimits;
    std::string RadioType;
    std::string VoiceUnit;
    std::string ClipboardRecord;
    TSlots<ItemCount(MenuRadio)> RadioMenuTable;
    TSlots<ItemCount(MenuTnc)> TncMenuTable;
    TSlots<ItemCount(MenuSstv)> SstvMenuTable;
    TSlots<ItemCount(MenuOrrel)> OrrelCommandTable;
};
