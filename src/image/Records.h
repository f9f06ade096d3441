#pragma once

#include "image/Text.h"

#include <array>
#include <optional>

// The kinds of record in the radio image, their fields, and the labels of their slots.

/// The market version of a radio. A damaged type record can hold any other character.
enum TMarket : char { MarketJapan = '0', MarketGeneral = '1', MarketUsaCanada = '2', MarketEurope = '3' };

enum TBandIndex : int { Band118, Band144, BandS144, Band200, Band300, BandS300, Band430, BandS430, Band1200 };

constexpr int BandCount = 9;
constexpr std::array<TBandIndex, BandCount> AllBands{Band118,  Band144, BandS144, Band200, Band300,
                                                     BandS300, Band430, BandS430, Band1200};

enum TShiftCode : char { ShiftSimplex = '0', ShiftPlus = '1', ShiftMinus = '2', ShiftMinus7_6MHz = '3' };

enum TRecordTable : int {
    TableMemory = 1,
    TableVfo = 2,
    TableCall = 3,
    TableDtmf = 4,
    TableRadioType = 5,
    TableBandLimit = 6,
    TableClipboard = 7,
    TableProgramVfo = 10,
    TableClipboardName = 15,     ///< the clipboard record, each field with the rest of the text
    TableClipboardDtmfName = 16, ///< likewise
};

/// The place of each field in its record.
enum class Field {
    // Memory channel, CALL channel and VFO
    ChannelKey = 0,
    RxFrequency,
    Step,
    Shift,
    Reverse,
    ToneOn,
    CtcssOn,
    DcsOn,
    ToneFrequency,
    DcsCode,
    CtcssFrequency,
    Offset,
    LockOut,
    AmMode,
    TxFrequency,
    TxStep,
    OutputPower,
    MemoryName,

    // DTMF memory
    DtmfNumber = 0,
    DtmfCode,
    DtmfName,

    // Program VFO
    BandCode = 0,
    LowerEdge,
    UpperEdge,

    // Band limits
    LowerLimit = 0,
    UpperLimit,

    // Radio type
    MarketCode = 1,
    VariantCode = 2,
    RepeaterHoldFlag = 3,
    WideBandFlag = 5,
};

constexpr std::size_t PlaceOf(Field field)
{
    return static_cast<std::size_t>(field);
}

constexpr std::size_t ChannelFieldCount = PlaceOf(Field::MemoryName) + 1;

/// Memory slots count from 1: the ordinary channels, then the program-scan edges L0, U0 ... L9, U9.
constexpr int MemoryChannelCount = 200;
constexpr int MemorySlotCount = MemoryChannelCount + 20;
constexpr int CallChannelCount = 2;
constexpr int DtmfMemoryCount = 10;

constexpr std::size_t NameLength = 8;
constexpr std::size_t DtmfCodeLength = 16;

constexpr bool IsEdgeSlot(int slot)
{
    return slot > MemoryChannelCount;
}

/// "001" to "200", then "L0" to "U9".
std::string MemorySlotLabel(int slot);

/// The slot of an edge label such as "L0".
std::optional<int> EdgeSlotOf(std::string_view label);

/// The key of a band in VFO and program-VFO records and in commands: "1" to "9".
std::string BandCodeOf(TBandIndex band);

/// The key of a DTMF memory: "00" to "09".
std::string DtmfNumberOf(int memory);

/// The fields of a memory channel, CALL channel or VFO, each as the radio's own text.
class TChannelRecord
{
public:
    std::string& operator[](Field field) { return Fields[PlaceOf(field)]; }
    const std::string& operator[](Field field) const { return Fields[PlaceOf(field)]; }

    bool IsOn(Field flag) const { return FirstChar((*this)[flag]) == '1'; }

    /// A frequency or an offset counts from two characters on.
    bool IsSet(Field field) const { return (*this)[field].size() > 1; }

    TShiftCode ShiftCode() const { return static_cast<TShiftCode>(FirstChar((*this)[Field::Shift])); }

    void SetShiftCode(TShiftCode shift) { (*this)[Field::Shift] = static_cast<char>(shift); }

    /// The fields from `first` to `last` with commas between them.
    std::string Text(Field first = Field::ChannelKey, Field last = Field::MemoryName) const;

private:
    std::array<std::string, ChannelFieldCount> Fields;
};
