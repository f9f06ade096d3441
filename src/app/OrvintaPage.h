/*
 * Declares the settings page shown for radios of the Japanese market. The controls are made by
 * member initialisers, so they exist before the constructor's body runs LayOut and BindControls,
 * which place them and connect them to the image. The pointers are const: each control stays the
 * same object for the life of the page.
 */
#pragma once

#include "app/EntryLists.h"
#include "app/StationIcon.h"
#include "app/TncPage.h"

/// The TNC menu of the Japanese version.
class TOrvintaPage : public TTncPage
{
public:
    TOrvintaPage(TRadioImage& image, TDocumentWindow& window);

    QString Caption() const override { return "ORVINTA menu"; }
    // Asks the image each time, so the answer changes when a read or a loaded setting brings
    // another radio type.
    bool IsForMarket() const override { return Image.Market() == MarketJapan; }
    void UpdateMarketLayout() override;

    // Made in the constructor's initialiser list, since the lists need the image and the window.
    TPositionList* const Positions;
    TMessageList* const Texts;

private:
    void LayOut();
    void BindControls();

    TCheckBox* const CheckBox18 = new TCheckBox("CheckBox18", "ORVINTA");
    TCheckBox* const CheckBox17 = new TCheckBox("CheckBox17", "Digipeater");
    // Created for the same item that BindControls later binds it to; change both together.
    TEdit* const Edit4 = NewFieldFor<TEdit>("Edit4", TncItem::MyCallsign);
    TEdit* const Edit6 = NewFieldFor<TEdit>("Edit6", TncItem::MyAlias);
    TComboBox* const ComboBox8 = new TComboBox("ComboBox8", TxIntervals()); // Tx interval
    /// Waypoint, without DGPS
    TComboBox* const ComboBox24 =
        new TComboBox("ComboBox24", {WaypointNames().begin(), WaypointNames().end() - 1});
    TEdit* const Edit7 = NewFieldFor<TEdit>("Edit7", TncItem::PacketPath);
    TOrvintaIconGroup* const Icon = new TOrvintaIconGroup;

    // GPS unit
    TRadioButton* const RadioButton11 = new TRadioButton("RadioButton11", "Not uded");
    TRadioButton* const RadioButton12 = new TRadioButton("RadioButton12", "NMEA");
    TRadioButton* const RadioButton13 = new TRadioButton("RadioButton13", "IPS");

    // Data band
    TRadioButton* const RadioButton1 = new TRadioButton("RadioButton1", BandACaption);
    // BindControls fills the places after these two buttons with nulls.
    TRadioButton* const RadioButton2 = new TRadioButton("RadioButton2", BandBCaption);

    // Group
    TCheckBox* const CheckBox10 = new TCheckBox("CheckBox10", "Group Mode");
    // The mask has three places; BindControls adds a key filter for digits and capitals.
    TMaskEdit* const MaskEdit11 = new TMaskEdit("MaskEdit11", "aaa"); // code

    // Beep
    TRadioButton* const RadioButton17 = new TRadioButton("RadioButton17", "Off");
    TRadioButton* const RadioButton18 = new TRadioButton("RadioButton18", "New");
    TRadioButton* const RadioButton19 = new TRadioButton("RadioButton19", "All");

    // Position format
    TRadioButton* const RadioButton22 = new TRadioButton("RadioButton22", "dd mm ss.s");
    // 35 degrees and 30.5 minutes read "35 30 30.0" in the format above and "35 30.500" in this
    // one.
    TRadioButton* const RadioButton23 = new TRadioButton("RadioButton23", "dd mm.mmm");

    // Speed
    TRadioButton* const RadioButton24 = new TRadioButton("RadioButton24", "km/h");
    TRadioButton* const RadioButton25 = new TRadioButton("RadioButton25", "knots");
};
