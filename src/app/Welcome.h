#pragma once

#include "platform/Form.h"
#include "platform/Timer.h"

/// The splash. It closes itself.
class TWelcomeForm : public TForm
{
public:
    TWelcomeForm();

private:
    void FormShow() override { Timer1.Start(); }

    TTimer Timer1{this, "Timer1", std::chrono::milliseconds(2000), Handler(this, &TForm::Close)};
};
