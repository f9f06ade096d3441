#pragma once

#include "dialogs/RecordForm.h"

enum class TSortOrder { Frequency, Name };

/// Moves the ordinary memory channels to the front in that order and renumbers them. By name, the unnamed
/// channels come last, by frequency.
void SortMemoryChannels(TRadioImage& image, TSortOrder order);

class TSortForm : public TForm
{
public:
    explicit TSortForm(const TDialogContext& context);

private:
    void Button1Click();

    TRadioImage& Image;
    TDocumentWindow& Window;
    TRadioButton* const RadioButton1 = new TRadioButton("RadioButton1", "Frequency");
    TRadioButton* const RadioButton2 = new TRadioButton("RadioButton2", "Memory Name");
    TButton* const Button1 = new TButton("Button1", "&Sort");
    TButton* const Button2 = new TButton("Button2", "&Cancel");
};
