/*
 * Declares the dialog that writes an image it only refers to, so the image must outlive the form.
 */
#pragma once

#include "transfer/TransferForm.h"
#include "transfer/WriteChain.h"

/// Writes the image to the radio.
class TWriteForm : public TTransferForm
{
public:
    TWriteForm(QWidget* owner, const TRadioImage& image);

private:
    TCommandChain& NewChain(TTransferScope scope) override;
    std::optional<TMessage> ClosingMessage() const override;

    const TRadioImage& Image;
    std::optional<TWriteChain> WriteChain;
};
