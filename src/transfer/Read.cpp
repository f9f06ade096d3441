/*
 * Gives the read dialog its texts, and a fresh TReadChain for each NewChain call.
 */
#include "transfer/Read.h"

TReadForm::TReadForm(QWidget* owner, TRadioImage& image)
    : TTransferForm(owner, "ReadForm", "Read", "Reading data from the Radio."), Image(image)
{}

TCommandChain& TReadForm::NewChain(TTransferScope scope)
{
    return ReadChain.emplace(Image, scope);
}
