/*
 * Lays out the SSTV page and binds its text fields, colour lists and command settings to the
 * image. The text fields use checked bindings, each with its own slot for the last valid text, so
 * a rejected entry in one field cannot bring back the text of another. The tone list has its own
 * pair of handlers, and the command group shows for one market only.
 */
#include "app/SstvPage.h"

#include "platform/Layout.h"

TSstvPage::TSstvPage(TRadioImage& image, TDocumentWindow& window) : TSettingsPage("TabSheet4", image, window)
{
    LayOut();
    BindControls();
}

QString TSstvPage::Caption() const
{
    // Worked out on every call, so the caption follows a change of market once it is asked for
    // again.
    return Image.Market() == MarketUsaCanada ? "SSTV/Orrel command menu" : "SSTV menu";
}

void TSstvPage::LayOut()
{
    // Both groups share their columns.
    const auto field = [](const char* caption, QWidget* control) {
        return Row({AlignedLabel(caption, 110), WithWidth(120, control), Gap});
    };
    GroupBox20->With(Grid({
        {field("My call sign", Edit14), "My call color", ComboBox9},
        {field("Message", Edit15), "Message color", ComboBox10},
        {field("RSV etc.", Edit16), "RSV color", ComboBox11},
    }));
    GroupBox21->With(Column({
        field("Commander call sign", Edit17),
        field("Transporter call sign", Edit18),
        field("Tone frequency", ComboBox12),
    }));
    SetContents(Column({GroupBox20, GroupBox21, Gap}, GroupSpacing));
}

void TSstvPage::BindControls()
{
    Edit14->KeyFilter = Edit15->KeyFilter = Edit16->KeyFilter = CheckedKeyFilter(IsSstvCharacter);
    Bind(Edit14, SstvItem::SstvMyCallsign, {CheckSstvText, &TLastValidTexts::SstvMyCallsign});
    Bind(ComboBox9, SstvItem::SstvMyCallColor);
    Bind(Edit15, SstvItem::SstvMessage, {CheckSstvText, &TLastValidTexts::SstvMessage});
    Bind(ComboBox10, SstvItem::SstvMessageColor);
    Bind(Edit16, SstvItem::SstvRsv, {CheckSstvText, &TLastValidTexts::SstvRsv});
    Bind(ComboBox11, SstvItem::SstvRsvColor);

    Edit17->KeyFilter = Edit18->KeyFilter = CallsignKeyFilter();
    // An emptied field stores NoCallsign instead of an empty text.
    Bind(Edit17, OrrelItem::CommanderCallsign,
         {CheckCallsignText, &TLastValidTexts::CommanderCallsign, NoCallsign});
    Bind(Edit18, OrrelItem::TransporterCallsign,
         {CheckCallsignText, &TLastValidTexts::TransporterCallsign, NoCallsign});

    // The tone number is looked up from the list index, which a plain TNumbering offset does not
    // do. ToneNumberOf and ToneChoiceOf must stay inverse to each other, or a refresh would select
    // another tone.
    ComboBox12->OnChange = [this] {
        Store(OrrelItem::CommandToneFrequency, ToneNumberOf(ComboBox12->currentIndex()));
    };
    OnRefresh([this] {
        ComboBox12->setCurrentIndex(ToneChoiceOf(Image.GetOrrelCommandItem(OrrelItem::CommandToneFrequency)));
    });
}

void TSstvPage::UpdateMarketLayout()
{
    GroupBox21->setVisible(Image.Market() == MarketUsaCanada); // Orrel command
}
