/*
 * Plans in its constructor the whole sequence of commands that carries an image to the radio: link
 * and model checks, then memory, menu or both as the scope asks, and VFO mode at the end. Values
 * go into the command text during planning, while reply handlers run later and need the chain and
 * the image still alive. Refused channels gather in one list, which becomes a line for the user
 * after the run.
 */
#include "transfer/WriteChain.h"

#include "image/Bands.h"
#include "transfer/MenuCommands.h"

namespace {

/// From the receive frequency to the offset, and the AM flag.
std::string ReceiveFields(const TChannelRecord& channel)
{
    // An empty flag goes out as the text for false, so that the last field is not left blank.
    const std::string& amMode = channel[Field::AmMode];
    return channel.Text(Field::RxFrequency, Field::Offset) + ',' +
           (amMode.empty() ? FlagText(false) : amMode);
}

std::string TransmitFields(const TChannelRecord& channel)
{
    return channel.Text(Field::TxFrequency, Field::TxStep);
}

} // namespace

TWriteChain::TWriteChain(const TRadioImage& image, TTransferScope scope) : TCommandChain(scope), Image(image)
{
    SetProgressMaximum(Image);

    CheckLink();
    Send("AI 0");
    SwitchBeaconOff();
    Send("ID", [this](const std::string& line) { RequireRadio(line == "ID " + std::string(RadioModel)); });
    LeaveSpecialModes();
    Send("TNC 0");
    Send("TYD", [this](const std::string& line) {
        // The market code stands at index 6, right after the six characters of the prefix. The
        // length is tested first, so that a short reply fails the check instead of being read past
        // its end.
        constexpr std::size_t MarketPlace = std::string_view("TYD 1,").size();
        RequireRadio(line.size() > MarketPlace && line[MarketPlace] == Image.Market());
    });
    EnterDualBand();
    if (CoversMemory())
        WriteMemory();
    if (CoversMenu())
        WriteMenu();
    EnterVfoMode();
}

std::string TWriteChain::RefusedChannels() const
{
    // Ten refusals, for example, give eight names and then " and 2 more"; exactly eight give no
    // such ending.
    constexpr std::size_t MostNamed = 8;
    std::string text;
    for (std::size_t i = 0; i < std::min(Refused.size(), MostNamed); ++i)
        text += (i == 0 ? "" : ", ") + Refused[i];
    if (Refused.size() > MostNamed)
        text += " and " + std::to_string(Refused.size() - MostNamed) + " more";
    return text;
}

void TWriteChain::SendChannel(const std::string& name, const std::string& command)
{
    // A reply counts as acceptance when it starts with the command's own word, such as "MW". A
    // channel's two commands are planned one after the other, so comparing with the last name is
    // enough to list it once.
    Send(command, [this, name, word = command.substr(0, command.find(' '))](const std::string& line) {
        if (!line.starts_with(word) && (Refused.empty() || Refused.back() != name))
            Refused.push_back(name);
    });
}

// The order matters: the band edges are opened before any frequency is written, and the image's
// own edges follow only after the channels and VFOs, when they can no longer be in the way.
void TWriteChain::WriteMemory()
{
    for (const TBandIndex band : AllBandsDownwards)
        OpenProgramVfo(band);
    for (int slot = 1; slot <= MemorySlotCount; ++slot) {
        WriteMemoryChannel(slot);
        ThenProgressTo(slot);
    }
    for (int channel = 0; channel < CallChannelCount; ++channel) {
        WriteCallChannel(channel);
        ThenProgress();
    }
    for (const TBandIndex band : AllBands) {
        WriteVfo(band);
        ThenProgress();
    }
    for (const TBandIndex band : AllBandsDownwards) {
        WriteProgramVfo(band);
        ThenProgress();
    }
    if (Image.Market() == MarketEurope)
        WriteNarrowFlags();
    for (int memory = 0; memory < DtmfMemoryCount; ++memory) {
        // Progress moves between memories and not after the last, so there is one step fewer than
        // there are memories.
        if (memory > 0)
            ThenProgress();
        WriteDtmfMemory(memory);
    }
}

/// Widens the edges to the whole band, so that the old ones are in the way of no new frequency.
void TWriteChain::OpenProgramVfo(TBandIndex band)
{
    const auto limit = [&](Field field) { return Image.GetField(TableBandLimit, band, field); };
    if (!limit(Field::LowerLimit).empty())
        Send("PV " + JoinFields({BandCodeOf(band), limit(Field::LowerLimit), limit(Field::UpperLimit)}));
}

void TWriteChain::WriteMemoryChannel(int slot)
{
    const std::string label = MemorySlotLabel(slot);
    const TChannelRecord channel = Image.GetChannel(TableMemory, slot);
    if (channel[Field::RxFrequency].empty()) {
        Send("MW 0,0," + label); // clears it
        return;
    }
    SendChannel(label, "MW 0,0," + JoinFields({label, ReceiveFields(channel), channel[Field::LockOut]}));
    if (!channel[Field::TxFrequency].empty())
        SendChannel(label, "MW 0,1," + label + ',' + TransmitFields(channel));
    // An ordinary slot gets its name even when that is empty; an edge slot gets this command only
    // if it has a name.
    if (!IsEdgeSlot(slot) || !channel[Field::MemoryName].empty())
        Send("MNA 0," + label + ',' + channel[Field::MemoryName]);
}

void TWriteChain::WriteCallChannel(int channel)
{
    const TChannelRecord call = Image.GetChannel(TableCall, channel);
    // Unlike an empty memory slot, an empty CALL channel is passed over, not cleared.
    if (call[Field::RxFrequency].empty())
        return;
    const std::string name = "CALL " + BandLabel(TransmitBands[channel], Image.Market());
    SendChannel(name, "CW " + call[Field::ChannelKey] + ",0," + ReceiveFields(call));
    if (!call[Field::TxFrequency].empty())
        SendChannel(name, "CW " + call[Field::ChannelKey] + ",1," + TransmitFields(call));
}

void TWriteChain::WriteVfo(TBandIndex band)
{
    const TChannelRecord vfo = Image.GetChannel(TableVfo, band);
    if (vfo[Field::RxFrequency].empty())
        return;
    SendChannel("VFO " + BandLabel(band, Image.Market()),
                "VW " + vfo[Field::ChannelKey] + ',' + ReceiveFields(vfo));
    if (IsTransmitBand(band))
        Send(PowerCommand(band) + ',' + vfo[Field::OutputPower]);
}

void TWriteChain::WriteProgramVfo(TBandIndex band)
{
    const auto value = [&](Field field) { return Image.GetField(TableProgramVfo, band, field); };
    if (!value(Field::LowerEdge).empty())
        Send("PV " + JoinFields({value(Field::BandCode), value(Field::LowerEdge), value(Field::UpperEdge)}));
}

void TWriteChain::WriteNarrowFlags()
{
    const auto writeFlag = [this](TBandIndex band, const std::string& command) {
        return TStep{command + ',' + Image.GetNarrowFlag(band)};
    };
    if (Image.HasWideBand())
        VisitNarrowFlags({Band118, Band200, BandS300, BandS430, Band144},
                         {Band300, Band1200, BandS144, Band430}, writeFlag);
    else
        VisitNarrowFlags({BandS430, Band144}, {BandS144, Band430}, writeFlag);
}

void TWriteChain::WriteDtmfMemory(int memory)
{
    const auto value = [&](Field field) { return Image.GetField(TableDtmf, memory, field); };
    const auto numbered = [&](const std::string& text) {
        // Code and name choose separately: an empty text goes with the number worked out from the
        // index, and the line then ends in the comma; any other text goes with the number stored
        // in the image.
        return (text.empty() ? DtmfNumberOf(memory) : value(Field::DtmfNumber)) + ',' + text;
    };
    Send("DM " + numbered(DtmfCodeToWire(value(Field::DtmfCode))));
    Send("DMN " + numbered(value(Field::DtmfName)));
}

void TWriteChain::WriteMenu()
{
    Send("BC " + Image.GetRadioMenuItem(RadioItem::ControlBand) + ',' +
         Image.GetRadioMenuItem(RadioItem::TransmitBand));
    ThenProgress();
    Send("DL " + Image.GetRadioMenuItem(RadioItem::BandSelect));
    ThenProgress();
    for (const TMenuCommand& command : MenuCommandsOf(Image.Market())) {
        Send(command.Setting(Image.GetMenuItem(command.Item)));
        ThenProgress();
    }
}
