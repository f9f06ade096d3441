/*
 * Declares a settings page whose controls are created by member initializers, so they exist before
 * the constructor body places and binds them. Most controls rely on the base class's bindings,
 * while the band and lock controls work through the private handlers. UpdateMarketLayout fills the
 * voice list and decides which controls show, so it has to run before a Refresh can select a
 * voice.
 */
#pragma once

#include "app/SettingsPage.h"

/// Bands, locks, display, audio, squelch and DTMF.
class TRadioMenu1Page : public TSettingsPage
{
public:
    TRadioMenu1Page(TRadioImage& image, TDocumentWindow& window);

    QString Caption() const override { return "Radio menu 1"; }
    // Has to run again whenever the market or the presence of the voice unit changes, as nothing
    // here watches them.
    void UpdateMarketLayout() override;

private:
    void LayOut();
    void BindControls();
    void ShowBandSelect();
    // Serves both boxes, with the arguments swapped; `other` must be the box that was not clicked.
    void BandBoxClick(const TCheckBox* clicked, TCheckBox* other);
    // The two indexes are 0 for the A band and 1 for the B band. Both groups can be operated only
    // while dualBand is true.
    void ShowBandGroups(bool dualBand, int transmit, int control);
    void StoreBandGroups();
    // `value` is what the item gets when the clicked box is on; switching it off stores "0".
    void LockBoxClick(const TCheckBox* clicked, TCheckBox* other, const char* value);

    /// Holds the band handlers off: they would store a state that is only half shown.
    bool ShowingBands = false;

    TGroupBox* const GroupBox22 = new TGroupBox("GroupBox22", "Band Select");
    TCheckBox* const CheckBox9 = new TCheckBox("CheckBox9", BandACaption);
    TCheckBox* const CheckBox19 = new TCheckBox("CheckBox19", BandBCaption);
    TRadioGroup* const RadioGroup8 =
        new TRadioGroup("RadioGroup8", "Transmit Band", {BandACaption, BandBCaption}, 2);
    TRadioGroup* const RadioGroup9 =
        new TRadioGroup("RadioGroup9", "Control Band", {BandACaption, BandBCaption}, 2);

    TGroupBox* const GroupBox23 = new TGroupBox("GroupBox23", "Function");
    TCheckBox* const CheckBox12 = new TCheckBox("CheckBox12", "Mute");
    TCheckBox* const CheckBox30 = new TCheckBox("CheckBox30", "A.B.C.");
    TGroupBox* const GroupBox27 = new TGroupBox("GroupBox27", "Lock");
    // Shares one item with CheckBox11, so at most one of the two may be checked. Neither checked
    // means "0".
    TCheckBox* const CheckBox3 = new TCheckBox("CheckBox3", "Lock");
    TCheckBox* const CheckBox11 = new TCheckBox("CheckBox11", "All Lock");

    TGroupBox* const GroupBox5 = new TGroupBox("GroupBox5", "Display");
    // The length comes from the item's slot, so the field cannot outgrow the space in the image.
    TEdit* const Edit3 = NewFieldFor<TEdit>("Edit3", RadioItem::PowerOnMessage);
    /// Key function
    TComboBox* const ComboBox22 = new TComboBox("ComboBox22", {"Mode 1", "Mode 2", "Mode 3"});
    /// Dimmer
    TComboBox* const ComboBox14 = new TComboBox("ComboBox14", NumberItems(1, 4, {"OFF"}));
    /// Contrast
    TComboBox* const ComboBox1 = new TComboBox("ComboBox1", NumberItems(1, 16));
    TCheckBox* const CheckBox26 = new TCheckBox("CheckBox26", "Auto dimmer");
    TCheckBox* const CheckBox27 = new TCheckBox("CheckBox27", "Negative");
    // Shown for the Japanese market only. The binding counts from 0, so "Japanese" is stored as
    // "1".
    TRadioGroup* const RadioGroup1 = new TRadioGroup("RadioGroup1", "Language", {"English", "Japanese"});

    TGroupBox* const GroupBox30 = new TGroupBox("GroupBox30", "Audio");
    TCheckBox* const CheckBox13 = new TCheckBox("CheckBox13", "Key beep");
    /// Beep volume
    TComboBox* const ComboBox15 = new TComboBox("ComboBox15", NumberItems(1, 7, {"OFF"}));
    // Kept as a member, unlike the captions written straight into the layout, because it is hidden
    // together with its list.
    TLabel* const Label28 = new TLabel("Label28", "Voice");
    // Starts empty, since its entries depend on the market.
    TComboBox* const ComboBox27 = new TComboBox("ComboBox27");
    TLabel* const Label14 = new TLabel("Label14", "Voice volume");
    TComboBox* const ComboBox26 = new TComboBox("ComboBox26", NumberItems(1, 7));
    // Counted from 1 in the item, so "Mode 2" is stored as "2".
    TRadioGroup* const RadioGroup3 = new TRadioGroup("RadioGroup3", "Speaker", {"Mode 1", "Mode 2"});

    TGroupBox* const GroupBox31 = new TGroupBox("GroupBox31", "TX/RX");
    TCheckBox* const CheckBox20 = new TCheckBox("CheckBox20", "VHF AIP");
    TCheckBox* const CheckBox15 = new TCheckBox("CheckBox15", R"("A"band S-meter squelch)");
    TCheckBox* const CheckBox33 = new TCheckBox("CheckBox33", R"("B" band S-meter squelch)");
    /// Squelch hang time
    TComboBox* const ComboBox16 = new TComboBox("ComboBox16", {"OFF", "125ms", "250ms", "500ms"});

    TGroupBox* const GroupBox7 = new TGroupBox("GroupBox7", "DTMF");
    TRadioGroup* const RadioGroup2 = new TRadioGroup("RadioGroup2", "Tx speed", {"Slow", "Fast"}, 2);
    /// Pause
    TComboBox* const ComboBox4 =
        new TComboBox("ComboBox4", {"100ms", "250ms", "500ms", "750ms", "1000ms", "1500ms", "2000ms"});
};
