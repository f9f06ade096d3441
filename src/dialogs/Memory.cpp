/*
 * Shows one memory slot at a time and writes it back to the image as a channel record. A move
 * starts from the up-down arrows or from a typed label; both ask about unsaved changes before they
 * go on to ShowRecord, which comes back here to write the number and load the slot. Writing the
 * number would look like a new request to move, so a flag tells Edit6Change to ignore it.
 */
#include "dialogs/Memory.h"

#include "dialogs/KeyFilters.h"
#include "image/Defaults.h"
#include "image/Frequency.h"
#include "platform/Layout.h"
#include "platform/Look.h"
#include "platform/Messages.h"

#include <QScopedValueRollback>

namespace {

// A plain number is its own slot, with 0 raised to 1. A number that falls on an edge slot is not
// accepted as such and goes to EdgeSlotOf, like a label with letters.
std::optional<int> SlotOfTypedLabel(std::string_view text)
{
    if (AllDigits(text) && !IsEdgeSlot(LeadingNumber(text)))
        return std::max(LeadingNumber(text), 1);
    return EdgeSlotOf(text);
}

const char* DefaultOffsetText(TBandIndex band)
{
    switch (band) {
    case Band118:
    case Band144: return VhfOffsetText;
    case Band300:
    case Band430:
    case Band1200: return UhfOffsetText;
    default: return "";
    }
}

} // namespace

TMemoryForm::TMemoryForm(const TDialogContext& context)
    : TChannelForm(context, TRecordList::Memory, "MemoryForm", "Memory Channel")
{
    // Upper case matters because Edit6Change compares with capital L and U only.
    Edit6->KeyFilter = {.Accepts = [](char c) { return IsDigit(c) || IsOneOf(c, "LU"); },
                        .Case = TKeyFilter::UpperCase};
    Edit6->OnChange = Handler(this, &TMemoryForm::Edit6Change);
    UpDown1->OnChanging = [this] { return UpDown1Changing(); };
    UpDown1->OnClick = [this] { ShowRecord(UpDown1->Position); };
    Edit5->KeyFilter = NameKeyFilter(Image);

    SetRecordControls(
        Column(
            {
                Row({"Memory Channel Number", Row({WithWidth(40, Edit6), UpDown1}, 0), Gap}),
                Frequencies,
                Tones,
                Group("Option", Row({"Memory Name", WithWidth(100, Edit5), Gap, CheckBox3, CheckBox5})),
            },
            GroupSpacing),
        Edit6);
}

TEdit* TMemoryForm::Prepare()
{
    Edit5->SetCharset(CharsetOf(Image.Market()));
    return Frequencies->Edit1;
}

void TMemoryForm::ShowSelector()
{
    const int slot = RecordRow();
    const QScopedValueRollback ignoring(IgnoreNextChannelChange, true);
    UpDown1->Position = slot;
    Edit6->SetText(IsEdgeSlot(slot) ? MemorySlotLabel(slot) : std::to_string(slot));
}

void TMemoryForm::LoadMemoryChannel(int slot)
{
    const TChannelRecord channel = Image.GetChannel(TableMemory, slot);
    const std::string& stored = channel[Field::RxFrequency];
    const std::string frequency = stored.empty() ? GetDefaultVhfFrequency(Image) : FrequencyToText(stored);
    const TBandIndex band = TextToBandIndex(Image, frequency);

    LoadChannel(channel, {frequency, GetDefaultVhfStep(Image), DefaultOffsetText(band)});
    ShowFixedShift(FirstChar(Frequencies->TransmitText()) > '2');
    ShowAm(OffersAm(band, frequency), channel.IsOn(Field::AmMode));
    // An edge slot has no lock-out: the box is off whatever the record says, and StoreChannel then
    // writes the flag as off.
    CheckBox3->setEnabled(!IsEdgeSlot(slot));
    CheckBox3->setChecked(!IsEdgeSlot(slot) && channel.IsOn(Field::LockOut));
    Edit5->SetText(channel[Field::MemoryName]);
}

TBandIndex TMemoryForm::RoundingBand(std::string_view frequency) const
{
    return TextToBandIndex(Image, frequency);
}

void TMemoryForm::ShowChecked(const TCheckedFrequencies& checked)
{
    TChannelForm::ShowChecked(checked);
    const bool suitsBand = checked.Band >= Band300;
    ShowFixedShift(suitsBand);
    // A choice of RadioButton5 is given up for RadioButton1 when the checked band lies below
    // Band300.
    if (HasFixedShift() && !suitsBand && Frequencies->RadioButton5->isChecked())
        Frequencies->RadioButton1->SetChecked(true);
}

void TMemoryForm::StoreChannel(TChannelRecord channel)
{
    channel[Field::ChannelKey] = MemorySlotLabel(RecordRow());
    channel[Field::LockOut] = FlagText(CheckBox3->isChecked());
    channel[Field::MemoryName] = Edit5->Text();
    Image.SetMemoryRecord(RecordRow(), channel.Text());
}

bool TMemoryForm::UpDown1Changing()
{
    // The question may open while the mouse button is still down on the arrows, so the capture is
    // given up first. Without changes no question comes and the button can stay held.
    if (Modified)
        UpDown1->ReleaseCapture();
    return AskBeforeMoving();
}

void TMemoryForm::Edit6Change()
{
    const std::string text = Edit6->Text();
    // These texts are only the beginning of a label. Digits act at once: typing 12 shows slot 1
    // first and then slot 12.
    const bool stillTyping = text.empty() || text == "L" || text == "U";
    if (IgnoreNextChannelChange || stillTyping)
        return;

    const auto slot = SlotOfTypedLabel(text);
    if (!slot)
        ShowMessage(Messages::InvalidChannelNumber);
    // After a bad label or a refused Apply, ShowSelector puts back the number of the record still
    // shown.
    if (slot && AskBeforeMoving())
        ShowRecord(*slot);
    else
        ShowSelector();
}
