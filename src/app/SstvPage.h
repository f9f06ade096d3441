/*
 * Declares the page for SSTV texts with their colours and for the command settings. Each text
 * field is paired with a colour list that is bound to a separate item, so either can change
 * without the other.
 */
#pragma once

#include "app/SettingsPage.h"

/// The SSTV texts and, for the U.S.A./Canada version, the Orrel command settings.
class TSstvPage : public TSettingsPage
{
public:
    TSstvPage(TRadioImage& image, TDocumentWindow& window);

    QString Caption() const override;
    void UpdateMarketLayout() override;

private:
    void LayOut();
    void BindControls();

    TGroupBox* const GroupBox20 = new TGroupBox("GroupBox20", "SSTV");
    // Has a fixed length of 8, where the other text fields take theirs from the item's slot.
    TEdit* const Edit14 = new TEdit("Edit14", 8);                              // my call sign
    TComboBox* const ComboBox9 = new TComboBox("ComboBox9", SstvColorNames()); // its colour
    TEdit* const Edit15 = NewFieldFor<TEdit>("Edit15", SstvItem::SstvMessage);
    TComboBox* const ComboBox10 = new TComboBox("ComboBox10", SstvColorNames()); // its colour
    TEdit* const Edit16 = NewFieldFor<TEdit>("Edit16", SstvItem::SstvRsv);
    TComboBox* const ComboBox11 = new TComboBox("ComboBox11", SstvColorNames()); // its colour

    // Hidden as a whole outside the U.S.A./Canada market.
    TGroupBox* const GroupBox21 = new TGroupBox("GroupBox21", "Orrel command");
    TEdit* const Edit17 = NewFieldFor<TEdit>("Edit17", OrrelItem::CommanderCallsign);
    TEdit* const Edit18 = NewFieldFor<TEdit>("Edit18", OrrelItem::TransporterCallsign);
    TComboBox* const ComboBox12 = new TComboBox("ComboBox12", ToneChoices()); // tone frequency
};
