/*
 * Declares the about box and the product line that the splash shows too.
 */
#pragma once

#include "platform/Form.h"

constexpr const char* ProductLine = "Programming software for the XQ-R610";

class TAboutBox : public TForm
{
public:
    explicit TAboutBox(QWidget* owner);
};
