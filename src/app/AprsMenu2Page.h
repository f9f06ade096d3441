/*
 * Declares a settings page with two entry lists, an automatic reply and two group fields, which is
 * not offered for the Japanese market.
 */
#pragma once

#include "app/EntryLists.h"
#include "app/SettingsPage.h"

/// The status texts, positions, reply message and groups of the versions outside Japan.
class TAprsMenu2Page : public TSettingsPage
{
public:
    TAprsMenu2Page(TRadioImage& image, TDocumentWindow& window);

    QString Caption() const override { return "APRS menu 2"; }
    bool IsForMarket() const override { return Image.Market() != MarketJapan; }

    // Public because the main form sets the OnOpen of both grids and reads their selected rows.
    TPositionList* const Positions;
    TMessageList* const Texts;

private:
    void LayOut();
    void BindControls();

    TCheckBox* const CheckBox32 = new TCheckBox("CheckBox32", "Auto message reply");
    TMemo* const Memo1 = NewFieldFor<TMemo>("Memo1", TncItem::ReplyMessage);
    TEdit* const Edit10 = NewFieldFor<TEdit>("Edit10", TncItem::BulletinGroup);
    TMemo* const Memo2 = NewFieldFor<TMemo>("Memo2", TncItem::MessageGroup);
};
