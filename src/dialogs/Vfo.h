#pragma once

#include "dialogs/ChannelForm.h"

/// Edits the VFO of a band together with its program-VFO edges and its narrow flag.
class TVfoForm : public TChannelForm
{
public:
    explicit TVfoForm(const TDialogContext& context);

private:
    TEdit* Prepare() override;
    void Load() override { LoadVfo(); }
    std::optional<TCheckedFrequencies> CheckFrequencies() override;
    TBandIndex RoundingBand(std::string_view /*frequency*/) const override { return VfoIndex(); }
    TMhzRange RoundingRange(TBandIndex band) const override;
    bool OffersAm(TBandIndex band, std::string_view frequency) const override;
    void StoreChannel(TChannelRecord channel) override;

    TBandIndex VfoIndex() const { return BandsOf(Image).at(RecordRow() - 1); }
    void LoadVfo();

    // The edge boxes correct themselves and each other as the user types.
    void Edit3Change();
    void Edit4Change();
    bool SettleEdge(TEdit* box);
    void LeaveSkippedRange(TEdit* box);
    void CompleteProgramVfoEdges();

    TComboBox* const ComboBox5 = new TComboBox("ComboBox5"); // band
    TLabel* const Label6 = new TLabel("Label6", "Output Power");
    TComboBox* const ComboBox4 = new TComboBox("ComboBox4", OutputPowerNames());
    TCheckBox* const CheckBox3 = new TCheckBox("CheckBox3", "Narrow");
    TEdit* const Edit3 = new TEdit("Edit3", 4); // lower edge
    TEdit* const Edit4 = new TEdit("Edit4", 4); // upper edge
};
