#pragma once

#include "image/Records.h"
#include "platform/Controls.h"
#include "platform/Form.h"

/// Asks for the radio's market version at the first start. However it is closed, the checked button decides.
class TSetupForm : public TForm
{
public:
    TSetupForm();

    TMarket ChosenMarket() const;

private:
    TRadioButton* const RadioButton1 = new TRadioButton("RadioButton1", "XQ-R610A (U.S.A./Canada)");
    TRadioButton* const RadioButton2 = new TRadioButton("RadioButton2", "XQ-R610E (Europe)");
    TRadioButton* const RadioButton3 = new TRadioButton("RadioButton3", "XQ-R610 (Japan)");
    TRadioButton* const RadioButton4 = new TRadioButton("RadioButton4", "XQ-R610A (General market)");
};
