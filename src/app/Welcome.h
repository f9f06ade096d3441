#pragma once

#include "platform/Form.h"
#include "platform/Timer.h"

/// The splash. It closes itself.
class TWelcomeForm : public TForm
{
public:
    TWelcomeForm();

    /// Returns as soon as it is painted, so that the other forms are built while the user looks at it.
    void Appear();

    void WaitUntilClosed();

private:
    TTimer Timer1{this, "Timer1", std::chrono::milliseconds(2000), Handler(this, &TForm::Close)};
};
