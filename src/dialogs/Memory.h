#pragma once

#include "dialogs/ChannelForm.h"

/// Edits the memory channels and the program-scan edges. The row of a record is its slot.
class TMemoryForm : public TChannelForm
{
public:
    explicit TMemoryForm(const TDialogContext& context);

private:
    TEdit* Prepare() override;
    int RecordCount() const override { return MemorySlotCount; }
    void ShowSelector() override;
    void Load() override { LoadMemoryChannel(RecordRow()); }
    TBandIndex RoundingBand(std::string_view frequency) const override;
    void ShowChecked(const TCheckedFrequencies& checked) override;
    void StoreChannel(TChannelRecord channel) override;

    void LoadMemoryChannel(int slot);
    bool UpDown1Changing();
    void Edit6Change();

    TEdit* const Edit6 = new TEdit("Edit6", 3); // channel number
    TUpDown* const UpDown1 = new TUpDown("UpDown1", 1, MemorySlotCount);
    TEdit* const Edit5 = new TEdit("Edit5", NameLength); // memory name
    TCheckBox* const CheckBox3 = new TCheckBox("CheckBox3", "Lock Out");

    /// Set while the dialog itself writes the channel number, which is no request to move.
    bool IgnoreNextChannelChange = false;
};
