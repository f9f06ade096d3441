/*
 * Fits the common channel form to one CALL channel at a time, picked by the band list. The
 * selected row less one is the index into TransmitBands, the row of the CALL table and the stored
 * key, so all three must keep the same order.
 */
#include "dialogs/Call.h"

#include "platform/Layout.h"

TCallForm::TCallForm(const TDialogContext& context)
    : TChannelForm(context, TRecordList::Call, "CallForm", "CALL Channel")
{
    SelectWith(ComboBox5);
    SetRecordControls(
        Column({Row({"Band", WithWidth(90, ComboBox5), Gap}), Frequencies, Tones, Row({CheckBox5})},
               GroupSpacing),
        ComboBox5);
}

TEdit* TCallForm::Prepare()
{
    ComboBox5->SetItems(BandLabels(TransmitBands, Image.Market()));
    return Frequencies->Edit1;
}

void TCallForm::LoadCallChannel()
{
    const TChannelRecord channel = Image.GetChannel(TableCall, CallIndex());
    LoadChannel(channel, DefaultsOf(TransmitBands[CallIndex()]));
    ShowFixedShift(!IsVhf());

    // Read after LoadChannel, which puts the default here when the field is empty.
    const std::string& frequency = Frequencies->Edit1->Text();
    ShowAm(IsVhf() || OffersAm(TextToBandIndex(Image, frequency), frequency), channel.IsOn(Field::AmMode));
}

// Without wide band the channel's own band counts, whatever was typed. With it, a VHF channel goes
// no higher than Band200, and the other one keeps Band300 or Band1200 and takes Band430 for the
// rest.
TBandIndex TCallForm::RoundingBand(std::string_view frequency) const
{
    if (!Image.HasWideBand())
        return TransmitBands[CallIndex()];
    const TBandIndex typed = TextToBandIndex(Image, frequency);
    if (IsVhf())
        return std::min(typed, Band200);
    return typed == Band300 || typed == Band1200 ? typed : Band430;
}

void TCallForm::StoreChannel(TChannelRecord channel)
{
    channel[Field::ChannelKey] = std::to_string(CallIndex());
    Image.SetCallRecord(CallIndex(), channel.Text());
}
