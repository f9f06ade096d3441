/*
 * Turns slot, band and memory numbers into the radio's labels, reads edge labels back, and joins
 * channel fields into record text.
 */
#include "image/Records.h"

std::string MemorySlotLabel(int slot)
{
    if (!IsEdgeSlot(slot))
        return ZeroPadded(slot, 3);
    // Lower and upper edges alternate: slot 201 is edge 0, "L0", and slot 220 is edge 19, "U9".
    const int edge = slot - MemoryChannelCount - 1;
    return (edge % 2 == 0 ? 'L' : 'U') + std::to_string(edge / 2);
}

std::optional<int> EdgeSlotOf(std::string_view label)
{
    if (label.size() != 2 || !IsOneOf(label[0], "LU") || !IsDigit(label[1]))
        return std::nullopt;
    return MemoryChannelCount + 2 * (label[1] - '0') + (label[0] == 'L' ? 1 : 2);
}

std::string BandCodeOf(TBandIndex band)
{
    return std::to_string(band + 1);
}

std::string DtmfNumberOf(int memory)
{
    return ZeroPadded(memory, 2);
}

std::string TChannelRecord::Text(Field first, Field last) const
{
    // `last` is included, and `first` must not come after it.
    return JoinFields({Fields.begin() + PlaceOf(first), Fields.begin() + PlaceOf(last) + 1});
}
