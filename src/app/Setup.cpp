/*
 * Builds the market dialog with the first button preselected, so closing it without a choice means
 * U.S.A./Canada, and turns the checked button into a market.
 */
#include "app/Setup.h"

#include "platform/Layout.h"
#include "platform/Prompts.h"

TSetupForm::TSetupForm() : TForm(nullptr, "SetupForm", ApplicationTitle, SystemMenu)
{
    auto* ok = new TButton("OK", "OK");
    ok->OnClick = Handler(this, &TForm::Close);
    SetContents(Column(
        {WithWidth(220, RadioButton1), RadioButton2, RadioButton3, RadioButton4, Row({Gap, ok, Gap})}, 10));
    SetDefaultButton(ok);
    RadioButton1->SetChecked(true);
    RadioButton1->setFocus();
}

TMarket TSetupForm::ChosenMarket() const
{
    if (RadioButton1->isChecked())
        return MarketUsaCanada;
    if (RadioButton2->isChecked())
        return MarketEurope;
    // The general market is also the result when no button is checked.
    return RadioButton3->isChecked() ? MarketJapan : MarketGeneral;
}
