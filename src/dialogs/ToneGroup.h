#pragma once

#include "image/Records.h"
#include "platform/Controls.h"

/// The tone, CTCSS and DCS switches of a channel, of which at most one is on, each with its list.
class TToneGroup : public TGroupBox
{
public:
    explicit TToneGroup(const QString& dcsListName);

    void Load(const TChannelRecord& channel);
    void Store(TChannelRecord& channel) const;

private:
    void SwitchClick(const TCheckBox* clicked);

    TCheckBox* const CheckBox1 = new TCheckBox("CheckBox1", "Tone");
    TCheckBox* const CheckBox2 = new TCheckBox("CheckBox2", "CTCSS");
    TCheckBox* const CheckBox6 = new TCheckBox("CheckBox6", "DCS");
    TComboBox* const ComboBox1 = new TComboBox("ComboBox1", ToneChoices()); // tone frequency
    TComboBox* const ComboBox2 = new TComboBox("ComboBox2", ToneChoices()); // CTCSS frequency
    TComboBox* const DcsList;
};
