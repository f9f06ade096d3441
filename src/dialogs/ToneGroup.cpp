/*
 * Links three switches, each with a list of values, to the fields of a channel record. Load and
 * the user's clicks both rely on SwitchClick to keep at most one switch on, and Store reads the
 * controls back.
 */
#include "dialogs/ToneGroup.h"

#include "platform/Layout.h"

namespace {

// Returns a view and no copy, so the field must outlive its use.
std::string_view OrDefault(std::string_view field, std::string_view fallback)
{
    return field.empty() ? fallback : field;
}

} // namespace

TToneGroup::TToneGroup(const QString& dcsListName)
    : TGroupBox({}, "Tone/CTCSS/DCS"), DcsList(new TComboBox(dcsListName, DcsCodes()))
{
    setLayout(Grid({
        {CheckBox1, "Tone Frequency", ComboBox1},
        {CheckBox2, "CTCSS Frequency", ComboBox2},
        {CheckBox6, "DCS Code", DcsList},
    }));
    for (TCheckBox* box : {CheckBox1, CheckBox2, CheckBox6})
        box->OnClick = [this, box] { SwitchClick(box); };
}

void TToneGroup::SwitchClick(const TCheckBox* clicked)
{
    for (TCheckBox* box : {CheckBox1, CheckBox2, CheckBox6}) {
        // Only switching on clears the others; switching off leaves all three off.
        if (box != clicked && clicked->isChecked())
            box->setChecked(false);
    }
}

void TToneGroup::Load(const TChannelRecord& channel)
{
    // Of several switches that are on, the last wins.
    CheckBox1->setChecked(channel.IsOn(Field::ToneOn));
    CheckBox2->setChecked(channel.IsOn(Field::CtcssOn));
    // The order of these calls matters: with tone and DCS both on in the record, the click handler
    // of this box turns the tone switch off again.
    CheckBox6->setChecked(channel.IsOn(Field::DcsOn));
    ComboBox1->setCurrentIndex(ToneChoiceOf(OrDefault(channel[Field::ToneFrequency], DefaultToneNumber)));
    ComboBox2->setCurrentIndex(ToneChoiceOf(OrDefault(channel[Field::CtcssFrequency], DefaultToneNumber)));
    DcsList->setCurrentIndex(DcsChoiceOf(OrDefault(channel[Field::DcsCode], DefaultDcsCode)));
}

void TToneGroup::Store(TChannelRecord& channel) const
{
    channel[Field::ToneOn] = FlagText(CheckBox1->isChecked());
    channel[Field::CtcssOn] = FlagText(CheckBox2->isChecked());
    channel[Field::DcsOn] = FlagText(CheckBox6->isChecked());
    // The lists are stored even when their switches are off, so the choices are kept. A list with
    // nothing chosen stores the default.
    channel[Field::ToneFrequency] = ToneNumberOf(ComboBox1->IndexOr(ToneChoiceOf(DefaultToneNumber)));
    channel[Field::CtcssFrequency] = ToneNumberOf(ComboBox2->IndexOr(ToneChoiceOf(DefaultToneNumber)));
    channel[Field::DcsCode] = DcsCodeOf(DcsList->IndexOr(DcsChoiceOf(DefaultDcsCode)));
}
