#pragma once

#include "transfer/ReadChain.h"
#include "transfer/TransferForm.h"

/// Reads the radio into the image. However it ends, the image keeps what has been read by then.
class TReadForm : public TTransferForm
{
public:
    TReadForm(QWidget* owner, TRadioImage& image);

private:
    TCommandChain& NewChain(TTransferScope scope) override;

    TRadioImage& Image;
    std::optional<TReadChain> ReadChain;
};
