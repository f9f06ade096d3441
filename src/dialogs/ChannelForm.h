#pragma once

#include "dialogs/FrequencyGroup.h"
#include "dialogs/RecordForm.h"
#include "dialogs/ToneGroup.h"

#include <span>

constexpr const char* VhfOffsetText = "0.60";
constexpr const char* UhfOffsetText = "5.00";

/// "144MHz" and so on, as the entries of a band list.
TTextList BandLabels(std::span<const TBandIndex> bands, TMarket market);

/// What the memory, VFO and CALL dialogs share: the common fields, their check, and the refusal.
class TChannelForm : public TRecordForm
{
protected:
    TChannelForm(const TDialogContext& context, TRecordList list, const QString& name,
                 const QString& caption);

    /// What the VFO or the CALL channel of a band shows for empty fields.
    TChannelDefaults DefaultsOf(TBandIndex band) const;

    void LoadChannel(const TChannelRecord& channel, const TChannelDefaults& defaults);

    /// Checks and rounds what was typed; nothing, after a message, when it is refused.
    virtual std::optional<TCheckedFrequencies> CheckFrequencies();

    /// The band into which a typed receive frequency, and with it the transmit frequency, is clamped.
    virtual TBandIndex RoundingBand(std::string_view frequency) const = 0;
    virtual TMhzRange RoundingRange(TBandIndex band) const { return BandLimitsOf(Image, band); }

    virtual bool OffersAm(TBandIndex band, std::string_view frequency) const;
    void ShowAm(bool offered, bool checked);

    /// Only the European version has the shift of -7.6 MHz, and not in every variant.
    bool HasFixedShift() const;
    void ShowFixedShift(bool enabled);

    /// Puts the result of the Enter key's check into the controls.
    virtual void ShowChecked(const TCheckedFrequencies& checked);

    /// Completes a record that has the common fields, and puts it into the image.
    virtual void StoreChannel(TChannelRecord channel) = 0;

    TFrequencyGroup* const Frequencies;
    TToneGroup* const Tones;
    TCheckBox* const CheckBox5 = new TCheckBox("CheckBox5", "AM Mode");

private:
    bool Apply() final;
    void CheckOnEnter();
};
