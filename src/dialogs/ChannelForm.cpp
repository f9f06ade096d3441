/*
 * Carries a channel from the controls to the image. Enter and Apply both go through
 * CheckFrequencies, which reads the texts, picks a band and rounds; Enter only shows the result,
 * while Apply also stores it through the derived form's StoreChannel. A refused text ends either
 * path before anything is changed.
 */
#include "dialogs/ChannelForm.h"

#include "image/Defaults.h"
#include "image/Frequency.h"
#include "platform/Layout.h"
#include "platform/Messages.h"

namespace {

void TellIfRounded(const TCheckedFrequencies& checked)
{
    if (checked.Rx.Changed || checked.Tx.Changed)
        ShowMessage(Messages::FrequencyRounded);
}

} // namespace

TTextList BandLabels(std::span<const TBandIndex> bands, TMarket market)
{
    TTextList labels;
    for (const TBandIndex band : bands)
        labels.push_back(BandLabel(band, market));
    return labels;
}

TChannelForm::TChannelForm(const TDialogContext& context, TRecordList list, const QString& name,
                           const QString& caption)
    : TRecordForm(context, list, name, caption),
      Frequencies(new TFrequencyGroup(list == TRecordList::Vfo ? TFrequencyGroup::NeverSplit
                                                               : TFrequencyGroup::MaySplit)),
      Tones(new TToneGroup(list == TRecordList::Memory ? "ComboBox5" : "ComboBox6"))
{
    KeepingRoom(CheckBox5);
    Frequencies->OnEnter = Handler(this, &TChannelForm::CheckOnEnter);
}

TChannelDefaults TChannelForm::DefaultsOf(TBandIndex band) const
{
    // Band1200, and a value without a case, leave the switch for the return below it.
    switch (band) {
    case Band118: return {"118.000", Step12_5kHz, "0.00"};
    case Band144:
    case BandS144: return {GetDefaultVhfFrequency(Image), GetDefaultVhfStep(Image), VhfOffsetText};
    case Band200: return {"220.000", Step12_5kHz, "0.00"};
    case Band300:
    case BandS300: return {"340.000", Step12_5kHz, "0.00"};
    case Band430:
    case BandS430: return {GetDefaultUhfFrequency(Image), GetDefaultUhfStep(Image), UhfOffsetText};
    case Band1200: break;
    }
    return {GetDefault1200Frequency(Image), Step12_5kHz, "0.00"};
}

void TChannelForm::LoadChannel(const TChannelRecord& channel, const TChannelDefaults& defaults)
{
    Frequencies->Load(channel, defaults);
    Tones->Load(channel);
}

std::optional<TCheckedFrequencies> TChannelForm::CheckFrequencies()
{
    const auto typed = Frequencies->ReadTyped();
    if (!typed)
        return std::nullopt;
    // The receive frequency alone picks the band; Round holds the transmit frequency to the same
    // one.
    const TBandIndex band = RoundingBand(typed->Rx);
    return Frequencies->Round(*typed, Image.Market(), band, RoundingRange(band));
}

bool TChannelForm::OffersAm(TBandIndex band, std::string_view frequency) const
{
    return band != Band1200 && !IsNoAmFrequency(frequency);
}

// Hiding the box also clears it, so a tick is lost once a frequency without AM has been shown.
void TChannelForm::ShowAm(bool offered, bool checked)
{
    CheckBox5->setVisible(offered);
    CheckBox5->setChecked(offered && checked);
}

bool TChannelForm::HasFixedShift() const
{
    return Image.Market() == MarketEurope && Image.Variant() != "06";
}

// Market and variant decide whether the button is seen, the caller whether it can be chosen.
void TChannelForm::ShowFixedShift(bool enabled)
{
    Frequencies->RadioButton5->setVisible(HasFixedShift());
    Frequencies->RadioButton5->setEnabled(enabled);
}

void TChannelForm::ShowChecked(const TCheckedFrequencies& checked)
{
    Frequencies->Show(checked);
    ShowAm(OffersAm(checked.Band, checked.Rx.Digits), CheckBox5->isChecked());
}

void TChannelForm::CheckOnEnter()
{
    if (const auto checked = CheckFrequencies()) {
        ShowChecked(*checked);
        TellIfRounded(*checked);
    }
}

bool TChannelForm::Apply()
{
    const auto checked = CheckFrequencies();
    if (!checked)
        return false;

    // Starts empty, so fields that nothing writes stay unset, such as the transmit frequency of a
    // channel that is not split.
    TChannelRecord channel;
    Frequencies->Store(*checked, channel);
    Tones->Store(channel);
    // The frequency may have changed since the box was last shown, so the tick is tested again
    // against the rounded one.
    channel[Field::AmMode] = FlagText(CheckBox5->isChecked() && OffersAm(checked->Band, checked->Rx.Digits));
    StoreChannel(channel);

    Stored();
    // The message about rounding waits until the record is stored and shown again.
    ShowRecord(RecordRow());
    TellIfRounded(*checked);
    return true;
}
