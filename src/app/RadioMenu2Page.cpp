/*
 * Lays out the second radio settings page and binds each of its value controls to one item of the
 * radio image. No control here needs a handler of its own; differences in how values are written
 * are given to Bind as a numbering or a rule. UpdateMarketLayout only hides controls, and their
 * bindings go on showing and storing.
 */
#include "app/RadioMenu2Page.h"

#include "platform/Layout.h"

TRadioMenu2Page::TRadioMenu2Page(TRadioImage& image, TDocumentWindow& window)
    : TSettingsPage("TabSheet2", image, window)
{
    LayOut();
    BindControls();
}

void TRadioMenu2Page::LayOut()
{
    GroupBox8->With(Grid({{RadioGroup6}, {RadioGroup4}, {"Time zone", ComboBox17}}));
    GroupBox9->With(Column({
        Row({CheckBox7, CheckBox23}),
        Row({"TOT", ComboBox20, Gap, "Visual scan", ComboBox21}),
        RadioGroup5,
        RadioGroup7,
    }));
    GroupBox32->With(Column({CheckBox16, CheckBox6, KeepingRoom(CheckBox2), KeepingRoom(CheckBox22)}));
    GroupBox6->With(Grid({
        {"PF1 (PF)", ComboBox2},
        {"PF2 (MR)", ComboBox3},
        {"PF3 (VFO)", ComboBox18},
        {"PF4 (CALL)", ComboBox19},
        {CheckBox24, CheckBox25},
    }));
    GroupBox33->With(Row({CheckBox5, Gap, "Code", WithWidth(40, MaskEdit15)}));

    SetContents(
        Row({Column({GroupBox8, GroupBox9}), Column({GroupBox6, GroupBox32, KeepingRoom(GroupBox33)})}));
}

void TRadioMenu2Page::BindControls()
{
    Bind(RadioGroup6, RadioItem::TncDataBand);
    Bind(RadioGroup4, RadioItem::DcdSense);
    Bind(ComboBox17, RadioItem::TimeZone, {.First = 0, .Digits = 2});
    Bind(CheckBox16, RadioItem::Key1750Hz);
    Bind(CheckBox6, RadioItem::TxHold1750Hz);
    Bind(CheckBox2, RadioItem::AutoRepeaterOffset);
    Bind(CheckBox22, RadioItem::TxHoldRepeater);
    Bind(MaskEdit15, RadioItem::RemoteControlCode);
    Bind(CheckBox5, RadioItem::RemoteControlAnswerBack);
    Bind(ComboBox2, RadioItem::Pf1, {.First = 0, .Digits = 2});
    // The lists for PF2 to PF4 lack the first key function, so their numbering starts at 1 to
    // match PF1. The function at index 3 for PF1 sits at index 2 here, and both are stored as
    // "03".
    Bind(ComboBox3, RadioItem::Pf2, {.First = 1, .Digits = 2});
    Bind(ComboBox18, RadioItem::Pf3, {.First = 1, .Digits = 2});
    Bind(ComboBox19, RadioItem::Pf4, {.First = 1, .Digits = 2});
    Bind(CheckBox24, RadioItem::MicControl);
    Bind(CheckBox25, RadioItem::DtmfMonitor);
    // The item holds the opposite of the box: checked is stored as the flag for false.
    Bind(CheckBox7, RadioItem::AutoPmStore, Inverted);
    Bind(CheckBox23, RadioItem::Apo);
    Bind(ComboBox20, RadioItem::Tot);
    Bind(ComboBox21, RadioItem::VisualScan, {.First = 1});
    Bind(RadioGroup5, RadioItem::ScanResume);
    Bind(RadioGroup7, RadioItem::DataSpeed);
}

void TRadioMenu2Page::UpdateMarketLayout()
{
    GroupBox33->setVisible(Image.Market() == MarketUsaCanada); // remote control
    CheckBox2->setVisible(Image.Market() != MarketGeneral);    // auto offset
    // Depends on a property of the image instead of being compared with a market here.
    CheckBox22->setVisible(Image.HasRepeaterHold());
}
