/*
 * Lays out the first radio settings page and ties its controls to items of the radio image. Plain
 * controls go through the Bind overloads, which store on change and show on refresh. The band
 * boxes with their radio groups, and the pair of lock boxes, have handlers of their own because
 * these controls depend on each other. Setting one control from code can run a handler while its
 * siblings still show old values, so the ShowingBands flag and the order of the stores matter
 * here.
 */
#include "app/RadioMenu1Page.h"

#include "dialogs/KeyFilters.h"
#include "platform/Layout.h"
#include "platform/Look.h"

#include <QScopedValueRollback>

namespace {

// The values serve both as radio group indexes and as the meaning of the stored flags, so SideA
// must stay 0 and SideB 1.
enum TSide { SideA, SideB };

constexpr const char* Unlocked = "0";
constexpr const char* KeysLocked = "1";
constexpr const char* AllLocked = "2";

} // namespace

TRadioMenu1Page::TRadioMenu1Page(TRadioImage& image, TDocumentWindow& window)
    : TSettingsPage("TabSheet5", image, window)
{
    LayOut();
    BindControls();
}

void TRadioMenu1Page::LayOut()
{
    constexpr int CaptionWidth = 96;
    constexpr int SideWidth = 88;

    GroupBox22->With(
        Column({Row({CheckBox9, CheckBox19, Gap}, 12), Row({RadioGroup8, RadioGroup9}, ControlSpacing)}));
    GroupBox23->With(
        Row({Column({CheckBox12, CheckBox30}), GroupBox27->With(Column({CheckBox3, CheckBox11}))}));
    GroupBox5->With(Row({
        Grid({
            {AlignedLabel("Power on message", CaptionWidth), Edit3},
            {"Key function", ComboBox22},
            {"Dimmer", ComboBox14},
            {"Contrast", ComboBox1},
        }),
        Column({CheckBox26, CheckBox27, WithWidth(SideWidth, KeepingRoom(RadioGroup1))}),
    }));
    GroupBox31->With(
        Column({CheckBox20, CheckBox15, CheckBox33, Row({"Squelch hang time", ComboBox16}, ControlSpacing)}));
    GroupBox30->With(Row({
        Grid({
            {AlignedLabel("Beep volume", CaptionWidth), ComboBox15},
            {Label28, KeepingRoom(ComboBox27)},
            {Label14, KeepingRoom(ComboBox26)},
        }),
        Column({CheckBox13, WithWidth(SideWidth, RadioGroup3)}),
    }));
    GroupBox7->With(Grid({{RadioGroup2}, {"Pause", ComboBox4}}));

    SetContents(Grid({
        {GroupBox22, GroupBox23},
        {GroupBox5, GroupBox31},
        {GroupBox30, GroupBox7},
    }));
}

void TRadioMenu1Page::BindControls()
{
    CheckBox9->OnClick = [this] { BandBoxClick(CheckBox9, CheckBox19); };
    CheckBox19->OnClick = [this] { BandBoxClick(CheckBox19, CheckBox9); };
    RadioGroup8->OnClick = RadioGroup9->OnClick = Handler(this, &TRadioMenu1Page::StoreBandGroups);
    OnRefresh(Handler(this, &TRadioMenu1Page::ShowBandSelect));

    CheckBox3->OnClick = [this] { LockBoxClick(CheckBox3, CheckBox11, KeysLocked); };
    CheckBox11->OnClick = [this] { LockBoxClick(CheckBox11, CheckBox3, AllLocked); };
    // Setting a box can run its handler, which rewrites the item. Reading the value once
    // beforehand lets both boxes follow the same state: with "2" stored, clearing CheckBox3 may
    // store "0", and checking CheckBox11 then puts "2" back.
    OnRefresh([this] {
        const std::string lock = Image.GetRadioMenuItem(RadioItem::Lock);
        CheckBox3->setChecked(lock == KeysLocked);
        CheckBox11->setChecked(lock == AllLocked);
    });

    Edit3->KeyFilter = NameKeyFilter(Image);

    Bind(CheckBox12, RadioItem::Mute);
    Bind(CheckBox30, RadioItem::Abc);
    Bind(ComboBox15, RadioItem::BeepVolume);
    Bind(CheckBox13, RadioItem::KeyBeep);
    Bind(ComboBox27, RadioItem::Voice);
    Bind(ComboBox26, RadioItem::VoiceVolume, {.First = 1});
    Bind(RadioGroup3, RadioItem::Speaker, {.First = 1});
    Bind(Edit3, RadioItem::PowerOnMessage);
    Bind(ComboBox22, RadioItem::KeyFunction, {.First = 1});
    Bind(ComboBox14, RadioItem::Dimmer);
    // The first entry, index 0, is stored as "01" and index 15 as "16".
    Bind(ComboBox1, RadioItem::Contrast, {.First = 1, .Digits = 2});
    Bind(CheckBox26, RadioItem::AutoDimmer);
    Bind(CheckBox27, RadioItem::DisplayReverseMode);
    Bind(RadioGroup1, RadioItem::Language);
    Bind(CheckBox20, RadioItem::VhfAip);
    Bind(CheckBox15, RadioItem::ABandSMeterSquelch);
    Bind(CheckBox33, RadioItem::BBandSMeterSquelch);
    Bind(ComboBox16, RadioItem::SquelchHangTime);
    Bind(RadioGroup2, RadioItem::DtmfTxSpeed);
    Bind(ComboBox4, RadioItem::DtmfPause);
}

void TRadioMenu1Page::UpdateMarketLayout()
{
    const bool japan = Image.Market() == MarketJapan;
    Edit3->SetCharset(CharsetOf(Image.Market()));
    RadioGroup1->setVisible(japan);

    // Only the last name may be dropped for a market: the entries before it keep their indexes,
    // and so their stored numbers.
    TTextList voices = VoiceNames();
    if (japan)
        voices.pop_back(); // "APRS Only"
    ComboBox27->SetItems(voices);
    SetVisible({Label28, ComboBox27, Label14, ComboBox26}, Image.HasVoiceUnit());
}

// With a single band in use the stored control band is ignored, and both groups show the transmit
// band.
void TRadioMenu1Page::ShowBandSelect()
{
    const auto sideOf = [this](RadioItem item) {
        return Image.GetRadioMenuItem(item) == "0" ? SideA : SideB;
    };
    const bool dualBand = Image.GetRadioMenuItem(RadioItem::BandSelect) == "1";
    const TSide transmit = sideOf(RadioItem::TransmitBand);

    // The flag returns to its former value when the function ends, after the boxes and both groups
    // have been set.
    const QScopedValueRollback showing(ShowingBands, true);
    CheckBox9->setChecked(dualBand || transmit == SideA);
    CheckBox19->setChecked(dualBand || transmit == SideB);
    ShowBandGroups(dualBand, transmit, dualBand ? sideOf(RadioItem::ControlBand) : transmit);
}

/// One box always stays checked. With only one, that band both transmits and is controlled.
void TRadioMenu1Page::BandBoxClick(const TCheckBox* clicked, TCheckBox* other)
{
    if (ShowingBands)
        return;
    // The other box is still checked at this point, so the clicked box alone tells whether both
    // bands are on.
    const bool dualBand = clicked->isChecked();
    if (dualBand) {
        ShowBandGroups(true, RadioGroup8->ItemIndex(), RadioGroup9->ItemIndex());
    } else {
        const TSide remaining = other == CheckBox9 ? SideA : SideB;
        other->setChecked(true);
        ShowBandGroups(false, remaining, remaining);
    }
    // Stores both groups even if their indexes did not change. It also replaces what a group's own
    // handler may have stored when only the first of the two had been set.
    StoreBandGroups();
    Store(RadioItem::BandSelect, FlagText(dualBand));
}

void TRadioMenu1Page::ShowBandGroups(bool dualBand, int transmit, int control)
{
    RadioGroup8->SetItemIndex(transmit);
    RadioGroup9->SetItemIndex(control);
    RadioGroup8->setEnabled(dualBand);
    RadioGroup9->setEnabled(dualBand);
}

void TRadioMenu1Page::StoreBandGroups()
{
    if (ShowingBands)
        return;
    // A group without a choice, index -1, counts as SideA.
    Store(RadioItem::TransmitBand, FlagText(RadioGroup8->ItemIndex() == SideB));
    Store(RadioItem::ControlBand, FlagText(RadioGroup9->ItemIndex() == SideB));
}

void TRadioMenu1Page::LockBoxClick(const TCheckBox* clicked, TCheckBox* other, const char* value)
{
    // The other box is cleared first, because its handler may store "0". The store below then
    // leaves this box's value in the item.
    if (clicked->isChecked())
        other->setChecked(false);
    Store(RadioItem::Lock, clicked->isChecked() ? value : Unlocked);
}
