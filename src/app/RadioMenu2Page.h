/*
 * Declares a settings page made up of bound controls, which member initializers create before the
 * constructor lays them out and binds them. The order of the entries in each list matters, because
 * an entry's index, plus the start number given in BindControls, is the value stored in the image.
 */
#pragma once

#include "app/SettingsPage.h"

/// TNC, repeater, auxiliary functions, microphone keys and remote control.
class TRadioMenu2Page : public TSettingsPage
{
public:
    TRadioMenu2Page(TRadioImage& image, TDocumentWindow& window);

    QString Caption() const override { return "Radio menu 2"; }
    // Must run again after the market changes, since visibility is set only there.
    void UpdateMarketLayout() override;

private:
    void LayOut();
    void BindControls();

    /// Only the PF1 key can be the power switch.
    static TTextList OtherKeyFunctions()
    {
        // Both iterators must belong to the same list, so KeyFunctionNames has to return a
        // reference to one lasting list, with at least one entry in it.
        return {KeyFunctionNames().begin() + 1, KeyFunctionNames().end()};
    }

    TGroupBox* const GroupBox8 = new TGroupBox("GroupBox8", "TNC");
    // Stored by position from "0" to "3", so new captions can only be added at the end.
    TRadioGroup* const RadioGroup6 = new TRadioGroup(
        "RadioGroup6", "Data band", {BandACaption, BandBCaption, SendOnACaption, SendOnBCaption}, 2);
    TRadioGroup* const RadioGroup4 =
        new TRadioGroup("RadioGroup4", "DCD sense", {"Data (RX) band", R"("A"and"B" bands)"}, 2);
    /// Time zone
    TComboBox* const ComboBox17 = new TComboBox("ComboBox17", TimeZoneNames());

    TGroupBox* const GroupBox32 = new TGroupBox("GroupBox32", "Repeater");
    TCheckBox* const CheckBox16 = new TCheckBox("CheckBox16", "1750Hz key");
    TCheckBox* const CheckBox6 = new TCheckBox("CheckBox6", "1750Hz hold");
    // Hidden for the general market.
    TCheckBox* const CheckBox2 = new TCheckBox("CheckBox2", "Auto offset");
    // Shown only when the image reports a repeater hold.
    TCheckBox* const CheckBox22 = new TCheckBox("CheckBox22", "Repeater hold");

    TGroupBox* const GroupBox9 = new TGroupBox("GroupBox9", "AUX");
    // Bound with the Inverted rule, so a checked box and a set flag are opposites.
    TCheckBox* const CheckBox7 = new TCheckBox("CheckBox7", "Auto PM store");
    TCheckBox* const CheckBox23 = new TCheckBox("CheckBox23", "APO");
    /// TOT
    TComboBox* const ComboBox20 = new TComboBox("ComboBox20", TimeOutTimerNames());
    /// Visual scan
    TComboBox* const ComboBox21 = new TComboBox("ComboBox21", {"31 ch", "61 ch", "91 ch", "181 ch"});
    TRadioGroup* const RadioGroup5 =
        new TRadioGroup("RadioGroup5", "Scan resume", {"Time", "Carrier", "Seek"}, 3);
    TRadioGroup* const RadioGroup7 = new TRadioGroup("RadioGroup7", "Data speed", {"1200bps", "9600bps"}, 2);

    TGroupBox* const GroupBox6 = new TGroupBox("GroupBox6", "MIC");
    // Has the full list and counts from 0; the three lists below leave out its first entry and
    // count from 1.
    TComboBox* const ComboBox2 = new TComboBox("ComboBox2", KeyFunctionNames());    // PF1
    TComboBox* const ComboBox3 = new TComboBox("ComboBox3", OtherKeyFunctions());   // PF2
    TComboBox* const ComboBox18 = new TComboBox("ComboBox18", OtherKeyFunctions()); // PF3
    TComboBox* const ComboBox19 = new TComboBox("ComboBox19", OtherKeyFunctions()); // PF4
    TCheckBox* const CheckBox24 = new TCheckBox("CheckBox24", "MIC control");
    TCheckBox* const CheckBox25 = new TCheckBox("CheckBox25", "DTMF monitor");

    // The whole group shows only for the U.S.A./Canada market, so its controls need no visibility
    // handling of their own.
    TGroupBox* const GroupBox33 = new TGroupBox("GroupBox33", "Remote control");
    TCheckBox* const CheckBox5 = new TCheckBox("CheckBox5", "Answer back");
    TMaskEdit* const MaskEdit15 = new TMaskEdit("MaskEdit15", "999"); // code
};
