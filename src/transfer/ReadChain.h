#pragma once

#include "transfer/CommandChain.h"

/// Moves the radio's contents into the image, record by record as they come.
class TReadChain : public TCommandChain
{
public:
    TReadChain(TRadioImage& image, TTransferScope scope);

private:
    /// Plans a command whose reply is the command, a separator and the value. A value shorter than `shortest`
    /// reads as empty, and any other that comes in another shape ends the chain.
    void Ask(const std::string& command, TReplyHandler onValue, std::size_t shortest = 1)
    {
        Plan(Question(command, std::move(onValue), shortest));
    }
    static TStep Question(const std::string& command, TReplyHandler onValue, std::size_t shortest = 1);

    /// The same with `prefix` + `key`, for a value that is to begin with the key.
    void AskRecord(const std::string& prefix, const std::string& key, TReplyHandler onValue,
                   std::size_t shortest = 1);

    void ClearImage();
    void ReadType();
    void ReadMemory();
    void ReadMemoryChannel(int slot);
    void ReadCallChannel(int channel);
    void ReadVfo(TBandIndex band);
    void ReadNarrowFlags();
    void ReadDtmfMemory(int memory);
    void ReadMenu();

    TRadioImage& Image;
    std::string RecordText; ///< the record that is being put together from several replies
    std::string SavedDualBand;
};

/// Fills in an empty offset.
std::string CompleteChannelRecord(std::string_view text, TMarket market);

/// The radio sends a memory channel's AM flag before its lock-out flag; a record has them the other way
/// round.
std::string SwapFields12And13(std::string_view text);

/// The radio's CALL channels and VFOs have no lock-out field. The text must end in a comma to spare.
std::string InsertLockoutField(std::string_view text);
