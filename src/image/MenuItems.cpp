/*
 * Looks up how wide the slot of a menu item is. A table lists the items that need more than one
 * character, and the rest fall back to a common width. SetMenuItem hands the result to FitToSlot,
 * which keeps one character less than the width.
 */
#include "image/MenuItems.h"

namespace {

struct TWideSlots
{
    TMenuItem First;
    std::size_t Width;
    // Items with consecutive numbers share one entry, so such a run must stay unbroken in its
    // enum.
    int Count = 1;
};

constexpr std::size_t OneCharacterWidth = 2;

constexpr TWideSlots WideSlots[] = {
    {RadioItem::PowerOnMessage, 9},
    {RadioItem::Contrast, 3},
    {RadioItem::TimeZone, 3},
    {RadioItem::RemoteControlCode, 4},
    {RadioItem::Pf1, 3},
    {RadioItem::Pf2, 3},
    {RadioItem::Pf3, 3},
    {RadioItem::Pf4, 3},

    {TncItem::MyCallsign, 10},
    {TncItem::MyAlias, 10},
    {TncItem::StationIcon, 5},
    {TncItem::GroupCode, 4},
    {TncItem::MessageText1, 29, StoredEntryCount},
    {TncItem::MyPosition1, 18, StoredEntryCount},
    {TncItem::MyPositionName1, 9, StoredEntryCount},
    {TncItem::PositionComment, 3},
    {TncItem::Unprotocol, 10},
    {TncItem::PositionLimit, 5},
    {TncItem::Uidigi, 40},
    {TncItem::ReplyMessage, 65},
    {TncItem::BulletinGroup, 30},
    {TncItem::MessageGroup, 60},
    {TncItem::PacketPath, 80},

    {SstvItem::SstvMyCallsign, 10},
    {SstvItem::SstvMessage, 10},
    {SstvItem::SstvRsv, 11},

    {OrrelItem::CommanderCallsign, 10},
    {OrrelItem::TransporterCallsign, 10},
    {OrrelItem::CommandToneFrequency, 3},
};

} // namespace

std::size_t SlotWidth(TMenuItem item)
{
    for (const auto& [first, width, count] : WideSlots) {
        // Item numbers repeat between the tables, so the table must match too. MessageText1 is
        // item 10 with a count of 5 and covers 10 to 14.
        if (item.Table == first.Table && item.Number >= first.Number && item.Number < first.Number + count)
            return width;
    }
    return OneCharacterWidth;
}
