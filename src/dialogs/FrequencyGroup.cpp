/*
 * Holds the frequency, step, shift and offset controls of a channel. Load fills them from a
 * record; later ReadTyped turns the texts into digits, Round fits these to a band and a step, and
 * Show or Store passes the result to the controls or to a record. Split is filled only in a group
 * that may be split, so code has to test it, directly or through IsSplit, before using its
 * controls.
 */
#include "dialogs/FrequencyGroup.h"

#include "dialogs/KeyFilters.h"
#include "image/Frequency.h"
#include "platform/Layout.h"
#include "platform/Messages.h"

namespace {

constexpr int BoxWidth = 80;

TStepIndex StepOf(const TComboBox* list, TStepIndex fallback)
{
    return static_cast<TStepIndex>(list->IndexOr(fallback));
}

} // namespace

TFrequencyGroup::TFrequencyGroup(TKind kind) : TGroupBox({}, "Frequency")
{
    TakeNumbers(Edit1);
    TakeNumbers(Edit2);
    if (kind == MaySplit) {
        // Made before LayOut, which looks at Split to choose the grid. ShowLayout uses Split
        // without a test, so it is tied to the buttons only in this branch.
        Split = TSplitControls();
        TakeNumbers(Split->Edit3);
        for (TRadioButton* button :
             {Split->RadioButton4, RadioButton1, RadioButton2, RadioButton3, RadioButton5})
            button->OnClick = Handler(this, &TFrequencyGroup::ShowLayout);
    }
    LayOut();
}

void TFrequencyGroup::TakeNumbers(TEdit* box)
{
    box->setFixedWidth(BoxWidth);
    box->KeyFilter = NumberKeyFilter();
    box->OnKeyPress = [this](char key) {
        if (key == '\r')
            Raise(OnEnter);
    };
}

void TFrequencyGroup::LayOut()
{
    QGridLayout* boxes = nullptr;
    QBoxLayout* shifts =
        Column({RadioButton1, RadioButton2, RadioButton3, KeepingRoom(RadioButton5), CheckBox4});
    if (Split) {
        // The offset and the transmit frequency share one place in the grid; ShowLayout makes one
        // of them visible.
        boxes = Grid({
            {"Rx Frequency", Edit1, "MHz"},
            {"Step", ComboBox3, Gap},
            {Overlay({Label7, Split->Label5}), Overlay({Edit2, Split->Edit3}),
             Overlay({Label8, Split->Label6})},
            {Split->Label4, Split->ComboBox4, Gap},
        });
        shifts->insertWidget(0, Split->RadioButton4);
    } else {
        boxes = Grid({{"Rx Frequency", Edit1, "MHz"}, {"Step", ComboBox3, Gap}, {Label7, Edit2, Label8}});
    }
    setLayout(Row({Column({boxes, Gap}), Gap, shifts}, 16));
}

void TFrequencyGroup::ShowLayout()
{
    const bool split = IsSplit();
    SetVisible({Label7, Edit2, Label8}, !split);
    SetVisible({Split->Label5, Split->Edit3, Split->Label6, Split->Label4, Split->ComboBox4}, split);
    CheckBox4->setEnabled(!split);
    // Reverse is disabled for a split channel, and an old tick would otherwise still be stored
    // with it.
    if (split)
        CheckBox4->setChecked(false);
}

void TFrequencyGroup::Load(const TChannelRecord& channel, const TChannelDefaults& defaults)
{
    const std::string& frequency = channel[Field::RxFrequency];
    const std::string& step = channel[Field::Step];
    const std::string& offset = channel[Field::Offset];
    DefaultStep = defaults.Step;
    Edit1->SetText(frequency.empty() ? defaults.Frequency : FrequencyToText(frequency));
    ComboBox3->setCurrentIndex(step.empty() ? defaults.Step : LeadingNumber(step));
    Edit2->SetText(offset.empty() ? defaults.Offset : OffsetToText(offset));

    // A group that cannot be split ignores a stored transmit frequency.
    const bool hasTransmitSide = Split && !channel[Field::TxFrequency].empty();
    switch (channel.ShiftCode()) {
    case ShiftPlus: RadioButton2->SetChecked(true); break;
    case ShiftMinus: RadioButton3->SetChecked(true); break;
    case ShiftMinus7_6MHz: RadioButton5->SetChecked(true); break;
    // A split channel is stored with the simplex code, so its transmit frequency is what tells the
    // two apart.
    default: (hasTransmitSide ? Split->RadioButton4 : RadioButton1)->SetChecked(true); break;
    }
    // Comes after the shift buttons are set, because LoadTransmitSide asks IsSplit.
    if (Split)
        LoadTransmitSide(channel);
    CheckBox4->setEnabled(!hasTransmitSide);
    CheckBox4->setChecked(!hasTransmitSide && channel.IsOn(Field::Reverse));
}

void TFrequencyGroup::LoadTransmitSide(const TChannelRecord& channel)
{
    // Without a split the transmit box takes the receive text, so that ReadTyped finds a number
    // there too.
    Split->Edit3->SetText(IsSplit() ? FrequencyToText(channel[Field::TxFrequency]) : Edit1->Text());
    if (IsSplit())
        Split->ComboBox4->setCurrentIndex(LeadingNumber(channel[Field::TxStep]));
    else if (RadioButton1->isChecked())
        Split->ComboBox4->setCurrentIndex(ComboBox3->currentIndex());
}

// All three texts must be readable, even the offset of a split channel. The offset gets a leading
// zero to match the form in a record.
std::optional<TTypedFrequencies> TFrequencyGroup::ReadTyped() const
{
    const auto rx = TextToFrequency(Edit1->Text());
    const auto tx = TextToFrequency(TransmitText());
    const auto offset = TextToOffset(Edit2->Text());
    if (rx && tx && offset)
        return TTypedFrequencies{*rx, *tx, '0' + *offset};
    // A bad frequency is reported first; the offset is named only when both frequencies are good.
    ShowMessage(rx && tx ? Messages::InvalidOffset : Messages::InvalidFrequency);
    return std::nullopt;
}

std::optional<TCheckedFrequencies> TFrequencyGroup::Round(const TTypedFrequencies& typed, TMarket market,
                                                          TBandIndex band, TMhzRange range) const
{
    const TStepIndex rxStep = StepOf(ComboBox3, DefaultStep);
    const auto rx = RoundToStep(market, typed.Rx, band, range, rxStep);
    // The transmit side is held to the same band and range, and its step falls back on the receive
    // step. Without a split it is a copy of the receive side, so both report the same change.
    const auto tx =
        IsSplit() ? RoundToStep(market, typed.Tx, band, range, StepOf(Split->ComboBox4, rxStep)) : rx;
    if (rx && tx)
        return TCheckedFrequencies{band, *rx, *tx, typed.Offset};
    ShowMessage(Messages::InvalidFrequency);
    return std::nullopt;
}

// Without a split Tx equals Rx, so the transmit controls follow the receive ones.
void TFrequencyGroup::Show(const TCheckedFrequencies& checked)
{
    Edit1->SetText(FrequencyToText(checked.Rx.FieldText()));
    ComboBox3->setCurrentIndex(checked.Rx.Step);
    Edit2->SetText(OffsetToText(checked.Offset));
    if (Split) {
        Split->Edit3->SetText(FrequencyToText(checked.Tx.FieldText()));
        Split->ComboBox4->setCurrentIndex(checked.Tx.Step);
    }
}

TShiftCode TFrequencyGroup::CheckedShift() const
{
    if (RadioButton2->isChecked())
        return ShiftPlus;
    if (RadioButton3->isChecked())
        return ShiftMinus;
    // A split channel ends here too and counts as simplex, which Load relies on.
    return RadioButton5->isChecked() ? ShiftMinus7_6MHz : ShiftSimplex;
}

void TFrequencyGroup::Store(const TCheckedFrequencies& checked, TChannelRecord& channel) const
{
    channel[Field::RxFrequency] = checked.Rx.FieldText();
    channel[Field::Step] = std::to_string(checked.Rx.Step);
    channel.SetShiftCode(CheckedShift());
    channel[Field::Reverse] = FlagText(CheckBox4->isChecked());
    channel[Field::Offset] = checked.Offset;
    // Otherwise both transmit fields stay as the caller passed them, so a record reused from a
    // split channel would keep its old transmit side.
    if (IsSplit()) {
        channel[Field::TxFrequency] = checked.Tx.FieldText();
        channel[Field::TxStep] = std::to_string(checked.Tx.Step);
    }
}
