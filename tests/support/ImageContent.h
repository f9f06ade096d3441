/*
 * Flattens an image into a list of named texts, so that tests can check or compare its slots at
 * once. SlotsOf gathers records, narrow flags and menu items in a fixed order; Changes relies on
 * that order to pair the slots of two images by position.
 */
#pragma once

#include "image/RadioImage.h"

// Ways to look at a whole image at once.

inline std::vector<TMenuItem> AllMenuItems()
{
    std::vector<TMenuItem> items;
    for (const TMenuTable table : {MenuRadio, MenuTnc, MenuSstv, MenuOrrel}) {
        for (int number = 0; number < ItemCount(table); ++number)
            items.emplace_back(table, number);
    }
    return items;
}

/// The values of a menu with "|" between them.
inline std::string MenuText(const TRadioImage& image, TMenuTable table)
{
    std::string text = image.GetMenuItem({table, 0});
    for (int number = 1; number < ItemCount(table); ++number)
        text += '|' + image.GetMenuItem({table, number});
    return text;
}

struct TSlot
{
    std::string Name; ///< such as "memory 7"
    std::string Text;
    // Text has to stay shorter than this: of a width of 30, at most 29 characters may be used.
    std::size_t Width;
};

/// Every slot that a document holds.
inline std::vector<TSlot> SlotsOf(const TRadioImage& image)
{
    std::vector<TSlot> slots;
    const auto add = [&](const std::string& name, TRecordTable table, int count, std::size_t width) {
        for (int index = 0; index < count; ++index)
            slots.push_back({name + std::to_string(index), image.GetRecord(table, index), width});
    };
    // One more than the slot count, since records are addressed by slot number from 0 up to and
    // including MemorySlotCount.
    add("memory ", TableMemory, MemorySlotCount + 1, 100);
    add("call ", TableCall, CallChannelCount, 100);
    add("vfo ", TableVfo, BandCount, 100);
    add("dtmf ", TableDtmf, DtmfMemoryCount, 30);
    add("edges ", TableProgramVfo, BandCount, 15);
    for (const TBandIndex band : AllBands)
        slots.push_back({"narrow " + std::to_string(band), image.GetNarrowFlag(band), 2});

    // Indexed by the table's value, so the order has to follow TMenuTable.
    constexpr const char* MenuNames[] = {"radio ", "tnc ", "sstv ", "orrel "};
    for (const TMenuItem item : AllMenuItems()) {
        slots.push_back(
            {MenuNames[item.Table] + std::to_string(item.Number), image.GetMenuItem(item), SlotWidth(item)});
    }
    return slots;
}

/// The slots that differ, each with its later text: "dtmf 3=03,123,Home".
inline std::vector<std::string> Changes(const TRadioImage& before, const TRadioImage& after)
{
    const std::vector<TSlot> earlier = SlotsOf(before);
    const std::vector<TSlot> later = SlotsOf(after);
    std::vector<std::string> changes;
    // Equal texts are left out, so two equal images give an empty list.
    for (std::size_t i = 0; i < later.size(); ++i) {
        if (later[i].Text != earlier[i].Text)
            changes.push_back(later[i].Name + '=' + later[i].Text);
    }
    return changes;
}
