/*
 * Declares a settings page whose controls are created along with the object, through the
 * initialisers of constant pointers. They exist before the constructor's body runs, which arranges
 * them and then connects them to the image. The main form adds the page as a tab and asks it for
 * its caption and whether it suits the market.
 */
#pragma once

#include "app/StationIcon.h"
#include "app/TncPage.h"

/// The TNC menu of the versions outside Japan, but for its texts and positions.
class TAprsMenu1Page : public TTncPage
{
public:
    TAprsMenu1Page(TRadioImage& image, TDocumentWindow& window);

    QString Caption() const override { return "APRS menu 1"; }
    // Asks the image on each call, so the answer follows the document. When it is false, the main
    // form's UpdateMarketLayout disables and hides the tab.
    bool IsForMarket() const override { return Image.Market() != MarketJapan; }

private:
    void LayOut();
    void BindControls();
    // Called after the two unit buttons have been bound, because it extends their handlers.
    void BindPositionLimit();
    void CheckBox8Click();
    void MaskEdit12Change();

    // Created without a parent, like the controls below. Qt gives a widget its parent, and so its
    // owner, once it stands in the layout of a window, so a new control here also needs a place in
    // LayOut.
    TCheckBox* const CheckBox1 = new TCheckBox("CheckBox1", "APRS");
    TCheckBox* const CheckBox31 = new TCheckBox("CheckBox31", "Digipeater");
    TEdit* const Edit5 = NewFieldFor<TEdit>("Edit5", TncItem::MyCallsign);
    TComboBox* const ComboBox5 = new TComboBox("ComboBox5", PositionCommentNames()); // position comment
    // The item named here is also the one to which BindControls binds the field; change both
    // together.
    TEdit* const Edit13 = NewFieldFor<TEdit>("Edit13", TncItem::Unprotocol);
    TComboBox* const ComboBox25 = new TComboBox("ComboBox25", WaypointNames());     // waypoint
    TComboBox* const ComboBox13 = new TComboBox("ComboBox13", TxIntervals());       // Tx interval
    TComboBox* const ComboBox23 = new TComboBox("ComboBox23", StatusTxRateNames()); // status Tx rate
    TEdit* const Edit9 = NewFieldFor<TEdit>("Edit9", TncItem::Uidigi);
    TEdit* const Edit8 = NewFieldFor<TEdit>("Edit8", TncItem::PacketPath);
    TAprsIconGroup* const Icon = new TAprsIconGroup;

    // Data band
    TRadioButton* const RadioButton5 = new TRadioButton("RadioButton5", BandACaption);
    TRadioButton* const RadioButton6 = new TRadioButton("RadioButton6", BandBCaption);
    TRadioButton* const RadioButton7 = new TRadioButton("RadioButton7", SendOnACaption);
    TRadioButton* const RadioButton8 = new TRadioButton("RadioButton8", SendOnBCaption);

    // Packet speed
    TRadioButton* const RadioButton3 = new TRadioButton("RadioButton3", "1200bps");
    TRadioButton* const RadioButton4 = new TRadioButton("RadioButton4", "9600bps");

    // Position limit
    TCheckBox* const CheckBox8 = new TCheckBox("CheckBox8", "ON");
    TLabel* const Label15 = new TLabel("Label15", "Distance");
    // Four places for digits, with a blank for each empty one, which is why MaskEdit12Change turns
    // blanks into zeros.
    TMaskEdit* const MaskEdit12 = new TMaskEdit("MaskEdit12", "9999", ' ');
    TLabel* const Label16 = new TLabel("Label16"); // its unit

    // Packet Tx
    TRadioButton* const RadioButton14 = new TRadioButton("RadioButton14", "Manual");
    TRadioButton* const RadioButton15 = new TRadioButton("RadioButton15", "PTT");
    TRadioButton* const RadioButton16 = new TRadioButton("RadioButton16", "Auto");

    // Beep
    TRadioButton* const RadioButton26 = new TRadioButton("RadioButton26", "Off");
    TRadioButton* const RadioButton27 = new TRadioButton("RadioButton27", "Mine");
    TRadioButton* const RadioButton28 = new TRadioButton("RadioButton28", "All new");
    TRadioButton* const RadioButton29 = new TRadioButton("RadioButton29", "All");

    // GPS unit
    TRadioButton* const RadioButton9 = new TRadioButton("RadioButton9", "Not used");
    TRadioButton* const RadioButton10 = new TRadioButton("RadioButton10", "NMEA");
    // Third in its group in spite of its number: LayOut and BindControls both list it after
    // RadioButton10.
    TRadioButton* const RadioButton21 = new TRadioButton("RadioButton21", "NMEA96");

    // mile/kilometer
    TRadioButton* const RadioButton30 = new TRadioButton("RadioButton30", "mile");
    // The caption of the chosen unit also appears behind the distance, as BindPositionLimit copies
    // it into Label16.
    TRadioButton* const RadioButton31 = new TRadioButton("RadioButton31", "km");

    // Temperature
    TRadioButton* const RadioButton32 = new TRadioButton("RadioButton32", "degree F");
    TRadioButton* const RadioButton33 = new TRadioButton("RadioButton33", "degree C");

    // POS ambiguity
    TRadioButton* const RadioButton34 = new TRadioButton("RadioButton34", "Off");
    TRadioButton* const RadioButton35 = new TRadioButton("RadioButton35", "1");
    TRadioButton* const RadioButton36 = new TRadioButton("RadioButton36", "2");
    TRadioButton* const RadioButton37 = new TRadioButton("RadioButton37", "3");
    // The last of five buttons that LayOut spreads over two columns; BindControls still takes all
    // five as one choice.
    TRadioButton* const RadioButton38 = new TRadioButton("RadioButton38", "4");
};
