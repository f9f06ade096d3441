#pragma once

#include "transfer/CommandChain.h"

/// Sends the image to the radio.
class TWriteChain : public TCommandChain
{
public:
    TWriteChain(const TRadioImage& image, TTransferScope scope);

    /// The channels that the radio has not taken, as a short line for the user; empty without any.
    std::string RefusedChannels() const;

private:
    /// Plans a command that carries data of the channel called `name`, and notes a refusal.
    void SendChannel(const std::string& name, const std::string& command);

    void WriteMemory();
    void OpenProgramVfo(TBandIndex band);
    void WriteMemoryChannel(int slot);
    void WriteCallChannel(int channel);
    void WriteVfo(TBandIndex band);
    void WriteProgramVfo(TBandIndex band);
    void WriteNarrowFlags();
    void WriteDtmfMemory(int memory);
    void WriteMenu();

    const TRadioImage& Image;
    std::vector<std::string> Refused;
};
