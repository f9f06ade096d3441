#pragma once

#include "dialogs/ChannelForm.h"

/// Edits the CALL channels of the 144 MHz and of the 430 or 440 MHz band.
class TCallForm : public TChannelForm
{
public:
    explicit TCallForm(const TDialogContext& context);

private:
    TEdit* Prepare() override;
    void Load() override { LoadCallChannel(); }
    TBandIndex RoundingBand(std::string_view frequency) const override;
    void StoreChannel(TChannelRecord channel) override;

    void LoadCallChannel();
    int CallIndex() const { return RecordRow() - 1; }
    bool IsVhf() const { return TransmitBands[CallIndex()] == Band144; }

    TComboBox* const ComboBox5 = new TComboBox("ComboBox5"); // band
};
