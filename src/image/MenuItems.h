#pragma once

#include <cstddef>

// The items of the four menu tables. Their order is the order of the lines in a document file.

enum class RadioItem {
    BandSelect,
    TransmitBand,
    ControlBand,
    Mute,
    Abc,
    Lock,
    BeepVolume,
    KeyBeep,
    Voice,
    Speaker,
    PowerOnMessage,
    KeyFunction,
    Dimmer,
    Contrast,
    AutoDimmer,
    DisplayReverseMode,
    Language,
    VhfAip,
    ABandSMeterSquelch,
    BBandSMeterSquelch,
    SquelchHangTime,
    DtmfTxSpeed,
    DtmfPause,
    Tnc,
    TncDataBand,
    DcdSense,
    TimeZone,
    Key1750Hz,
    TxHold1750Hz,
    AutoRepeaterOffset,
    TxHoldRepeater,
    RemoteControlCode,
    RemoteControlAnswerBack,
    Pf1,
    Pf2,
    Pf3,
    Pf4,
    MicControl,
    DtmfMonitor,
    AutoPmStore,
    Apo,
    Tot,
    VisualScan,
    ScanResume,
    DataSpeed,
    VoiceVolume,
};

enum class TncItem {
    MyCallsign,
    MyAlias,
    TxInterval,
    Waypoint,
    Digipeater,
    GpsUnit,
    DataBand,
    StationIcon,
    GroupMode,
    GroupCode,
    MessageText1,
    MessageText2,
    MessageText3,
    MessageText4,
    MessageText5,
    MyPosition1,
    MyPosition2,
    MyPosition3,
    MyPosition4,
    MyPosition5,
    MyPositionName1,
    MyPositionName2,
    MyPositionName3,
    MyPositionName4,
    MyPositionName5,
    Beep,
    PositionFormat,
    SpeedUnit,
    PositionComment,
    StatusTxRate,
    Unprotocol,
    PacketTx,
    PositionLimit,
    MileKilometer,
    Temperature,
    PositionAmbiguity,
    Uidigi,
    AutoMessageReply,
    ReplyMessage,
    BulletinGroup,
    MessageGroup,
    PacketSpeed,
    PacketPath,
    MessageTextInUse,
    MyPositionInUse,
};

enum class SstvItem { SstvMyCallsign, SstvMyCallColor, SstvMessage, SstvMessageColor, SstvRsv, SstvRsvColor };

enum class OrrelItem { CommanderCallsign, TransporterCallsign, CommandToneFrequency };

enum TMenuTable { MenuRadio, MenuTnc, MenuSstv, MenuOrrel };

/// An item of any of the four tables. Each kind of item converts to it.
struct TMenuItem
{
    constexpr TMenuItem(TMenuTable table, int number) : Table(table), Number(number) {}
    constexpr TMenuItem(RadioItem item) : TMenuItem(MenuRadio, static_cast<int>(item)) {}
    constexpr TMenuItem(TncItem item) : TMenuItem(MenuTnc, static_cast<int>(item)) {}
    constexpr TMenuItem(SstvItem item) : TMenuItem(MenuSstv, static_cast<int>(item)) {}
    constexpr TMenuItem(OrrelItem item) : TMenuItem(MenuOrrel, static_cast<int>(item)) {}

    bool operator==(const TMenuItem&) const = default;

    TMenuTable Table;
    int Number;
};

constexpr int ItemCount(TMenuTable table)
{
    constexpr TMenuItem Last[] = {RadioItem::VoiceVolume, TncItem::MyPositionInUse, SstvItem::SstvRsvColor,
                                  OrrelItem::CommandToneFrequency};
    return Last[table].Number + 1;
}

/// The width of an item's slot: one more than its longest value.
std::size_t SlotWidth(TMenuItem item);

/// The radio stores five message texts and five positions, numbered from 1.
constexpr int StoredEntryCount = 5;

/// Entry `number` of the run of five items that begins with `first`.
constexpr TncItem StoredEntry(TncItem first, int number)
{
    return static_cast<TncItem>(static_cast<int>(first) + number - 1);
}
