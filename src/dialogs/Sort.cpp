/*
 * Sorts the memory channels by taking the used ones out of the image, ordering them in a vector
 * and writing them back from slot 1. The dialog only picks the order, runs the sort and tells the
 * window to refresh.
 */
#include "dialogs/Sort.h"

#include "platform/Layout.h"

#include <algorithm>

namespace {

const std::string& FrequencyOf(const TChannelRecord& channel)
{
    return channel[Field::RxFrequency];
}

// Puts named channels before unnamed ones. Two unnamed channels are ordered by their frequency,
// compared as stored text; equal names give false both ways.
bool ComesFirstByName(const TChannelRecord& one, const TChannelRecord& other)
{
    const std::string& name = one[Field::MemoryName];
    const std::string& otherName = other[Field::MemoryName];
    if (name.empty())
        return otherName.empty() && FrequencyOf(one) < FrequencyOf(other);
    return otherName.empty() || name < otherName;
}

/// Not a stable sort: where channels with equal names end up follows from these very exchanges.
void SortByName(std::vector<TChannelRecord>& channels)
{
    for (auto place = channels.begin(); place != channels.end(); ++place) {
        for (auto later = place + 1; later != channels.end(); ++later) {
            // With names B, B, A, the first exchange swaps A with the first B, so the two Bs end
            // up in reverse order.
            if (ComesFirstByName(*later, *place))
                std::iter_swap(place, later);
        }
    }
}

} // namespace

void SortMemoryChannels(TRadioImage& image, TSortOrder order)
{
    std::vector<TChannelRecord> channels;
    for (int slot = 1; slot <= MemoryChannelCount; ++slot) {
        if (const TChannelRecord channel = image.GetChannel(TableMemory, slot);
            !FrequencyOf(channel).empty()) {
            // Every used record is taken out before one is written back, so none is overwritten
            // unread. Channels from slots 3 and 7 end up in 1 and 2, and 3 and 7 stay cleared.
            channels.push_back(channel);
            image.ClearMemoryRecord(slot);
        }
    }

    if (order == TSortOrder::Frequency)
        std::ranges::stable_sort(channels, {}, FrequencyOf);
    else
        SortByName(channels);

    int slot = 0;
    for (TChannelRecord& channel : channels) {
        // The record text carries its own slot label, so it has to be renewed along with the slot.
        channel[Field::ChannelKey] = MemorySlotLabel(++slot);
        image.SetMemoryRecord(slot, channel.Text());
    }
}

TSortForm::TSortForm(const TDialogContext& context)
    : TForm(context.Owner, "SortForm", "Memory Channel Sort"), Image(context.Image), Window(context.Window)
{
    SetContents(Column({WithWidth(280, RadioButton1), RadioButton2, Row({Gap, Button1, Button2})}, 10));
    RadioButton1->SetChecked(true);
    Button1->OnClick = Handler(this, &TSortForm::Button1Click);
    Button2->OnClick = Handler(this, &TForm::Close);
}

void TSortForm::Button1Click()
{
    SortMemoryChannels(Image, RadioButton1->isChecked() ? TSortOrder::Frequency : TSortOrder::Name);
    Window.RefreshAll();
    Close();
    Window.MarkModified();
}
