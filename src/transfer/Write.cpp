/*
 * Supplies the shared transfer dialog with a chain that writes the image, and turns the refusals
 * noted by that chain into its closing message.
 */
#include "transfer/Write.h"

#include "platform/Messages.h"

TWriteForm::TWriteForm(QWidget* owner, const TRadioImage& image)
    : TTransferForm(owner, "WriteForm", "Write", "Writing data to the Radio."), Image(image)
{}

TCommandChain& TWriteForm::NewChain(TTransferScope scope)
{
    return WriteChain.emplace(Image, scope);
}

std::optional<TMessage> TWriteForm::ClosingMessage() const
{
    const std::string refused = WriteChain->RefusedChannels();
    if (refused.empty())
        return std::nullopt;
    return Messages::ChannelsRefused(QString::fromStdString(refused));
}
