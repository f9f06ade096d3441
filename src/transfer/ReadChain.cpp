/*
 * Plans the commands that read a radio and stores the replies in a TRadioImage. The constructor
 * plans the opening, in which the radio is identified and its special modes are left; a Then step
 * holds back the choice of further commands until those replies are in. A record that takes
 * several replies is gathered in RecordText or in lambda captures, and its last handler stores it.
 * The functions at the end bring the fields of the wire into the layout that the image keeps.
 */
#include "transfer/ReadChain.h"

#include "image/Bands.h"
#include "image/Defaults.h"
#include "transfer/MenuCommands.h"

namespace {

// A value shorter than this stands for an empty record.
constexpr std::size_t ShortestChannel = 5;
// This limit and the next count the key too, since AskRecord leaves it in the value.
constexpr std::size_t ShortestVfo = 2;
constexpr std::size_t ShortestDtmfMemory = 4;

constexpr std::string_view BlankName = "       ";

/// The transmit frequency and step, the empty power field, and the comma that follows it.
std::string TransmitFields(const std::string& value)
{
    // Four commas come out with or without a value: "" gives ",,,," and "F,S" gives ",F,S,,". The
    // fields that follow therefore keep their places.
    return ',' + (value.empty() ? "," : value) + ",,";
}

/// Not every radio has these items, but their controls need a value.
std::string ValueWhenEmpty(TMenuItem item)
{
    using enum RadioItem;
    if (item == Language || item == VhfAip || item == TxHoldRepeater || item == RemoteControlAnswerBack)
        return "0";
    return item == RemoteControlCode ? DefaultRemoteControlCode : "";
}

} // namespace

TReadChain::TReadChain(TRadioImage& image, TTransferScope scope) : TCommandChain(scope), Image(image)
{
    CheckLink();
    Send("TNC", [this](const std::string& line) {
        if (line == "TNC 2")
            Send("TNC 0");
    });
    Send("AI 0");
    // Runs as a step of its own, after the first replies. Called directly, it would empty the
    // image before the radio has answered at all.
    Then([this] { ClearImage(); });
    SwitchBeaconOff();
    Send("ID", [this](const std::string& line) {
        RequireRadio(Slice(line, std::string_view("ID ").size()) == RadioModel);
    });
    LeaveSpecialModes();
    ReadType();
    // Read before EnterDualBand changes it. The last command of the chain puts it back, and
    // ReadMenu stores it as an item.
    Ask("DL", [this](const std::string& value) { SavedDualBand = FitToSlot(value, 4); });
    EnterDualBand();

    // The rest depends on what the radio has told by then.
    Then([this] {
        if (CoversMemory())
            ReadMemory();
        if (CoversMenu())
            ReadMenu();
        Send("DL " + SavedDualBand);
    });
}

TCommandChain::TStep TReadChain::Question(const std::string& command, TReplyHandler onValue,
                                          std::size_t shortest)
{
    return {.Command = command,
            .OnReply = std::move(onValue),
            .Skip = command.size() + 1,
            .ShortestValue = shortest};
}

void TReadChain::AskRecord(const std::string& prefix, const std::string& key, TReplyHandler onValue,
                           std::size_t shortest)
{
    // Skips the prefix only, so the key stays as the first field of the record: prefix "DM " and
    // key "05" turn "DM 05,123" into "05,123". The echo check still covers both.
    Plan({.Command = prefix + key,
          .OnReply = std::move(onValue),
          .Skip = prefix.size(),
          .ShortestValue = shortest});
}

void TReadChain::ClearImage()
{
    // Only the half that will be read is reset; a transfer of the menu alone leaves the records as
    // they are.
    if (CoversMemory()) {
        Image.ClearRecords();
        SetDefaultVfoAndCallRecords(Image);
    }
    if (CoversMenu())
        SetDefaultMenuSettings(Image);
}

void TReadChain::ReadType()
{
    Ask("TYD", [this](const std::string& type) {
        SetProgressMaximum(Image);
        Image.SetRadioType(type);
    });
    Ask("VS3", [this](const std::string& flag) { Image.SetVoiceUnit(flag); });
    Ask("FL", [this](const std::string& limits) { ParseBandLimits(Image, limits); });
}

void TReadChain::ReadMemory()
{
    for (int slot = 1; slot <= MemorySlotCount; ++slot) {
        ReadMemoryChannel(slot);
        // Planned outside the reply handlers, so an empty channel, which skips two commands, moves
        // the position as well.
        ThenProgressTo(slot);
    }
    for (int channel = 0; channel < CallChannelCount; ++channel) {
        ReadCallChannel(channel);
        ThenProgress();
    }
    for (const TBandIndex band : AllBands) {
        ReadVfo(band);
        ThenProgress();
    }
    for (const TBandIndex band : AllBandsDownwards) {
        AskRecord("PV ", BandCodeOf(band),
                  [this, band](const std::string& edges) { Image.SetProgramVfoRecord(band, edges); });
        ThenProgress();
    }
    // SetProgressMaximum counts the narrow steps under the same condition, so the two must change
    // together.
    if (Image.Market() == MarketEurope)
        ReadNarrowFlags();
    for (int memory = 0; memory < DtmfMemoryCount; ++memory) {
        ReadDtmfMemory(memory);
        ThenProgress();
    }
}

void TReadChain::ReadMemoryChannel(int slot)
{
    const std::string label = MemorySlotLabel(slot);
    const auto readRest = [this, slot, label](const std::string& receive) {
        // An empty channel needs no further commands, and its record stays as ClearImage left it.
        if (receive.empty())
            return;
        // The handlers of three replies build this text in turn. One member is enough, because all
        // steps of a channel are over before the next channel begins.
        RecordText = CompleteChannelRecord(receive, Image.Market());
        const auto addTransmit = [this](const std::string& transmit) {
            RecordText += TransmitFields(transmit);
        };
        // In an edge slot, a transmit part of fewer than five characters counts as empty;
        // elsewhere one character is enough.
        Ask("MR 0,1," + label, addTransmit, IsEdgeSlot(slot) ? ShortestChannel : 1);
        Ask("MNA 0," + label, [this, slot](const std::string& name) {
            // An ordinary channel drops a name that begins with seven spaces, while an edge slot
            // takes the text as it came.
            if (IsEdgeSlot(slot) || !name.starts_with(BlankName))
                RecordText += name;
            Image.SetMemoryRecord(slot, SwapFields12And13(RecordText));
        });
    };
    AskRecord("MR 0,0,", label, readRest, ShortestChannel);
}

void TReadChain::ReadCallChannel(int channel)
{
    const std::string key = std::to_string(channel);
    Ask("CR " + key + ",0", [this, key](const std::string& receive) {
        // The value comes without its echo, so the channel number is put back as the first field,
        // where a memory record has its label.
        RecordText = CompleteChannelRecord(key + ',' + receive, Image.Market());
    });
    Ask("CR " + key + ",1", [this, channel](const std::string& transmit) {
        Image.SetCallRecord(channel, InsertLockoutField(RecordText + TransmitFields(transmit)));
    });
}

void TReadChain::ReadVfo(TBandIndex band)
{
    const auto readRest = [this, band](const std::string& vfo) {
        if (IsTransmitBand(band)) {
            // The power needs a second command, so `vfo` is captured by value to outlive this
            // handler, and the record is stored when both parts are there.
            Ask(PowerCommand(band), [this, band, vfo](const std::string& power) {
                Image.SetVfoRecord(band, InsertLockoutField(vfo + ",,," + power + ','));
            });
        } else if (!vfo.empty()) {
            Image.SetVfoRecord(band, InsertLockoutField(vfo + ",,,,,"));
        }
    };
    AskRecord("VR ", BandCodeOf(band), readRest, IsTransmitBand(band) ? 1 : ShortestVfo);
}

void TReadChain::ReadNarrowFlags()
{
    const auto readFlag = [this](TBandIndex band, const std::string& command) {
        return Question(command, [this, band](const std::string& flag) {
            // A wide-band-only band is still asked for on a radio without wide band, which keeps
            // the progress even, but its flag is stored as empty.
            Image.SetNarrowFlag(band, IsWideBandOnly(band) && !Image.HasWideBand() ? "" : flag);
        });
    };
    // Each list ends with the band that VisitNarrowFlags selects on that side at the start, so
    // both sides finish where they began.
    VisitNarrowFlags({Band118, Band200, BandS300, BandS430, Band144}, {BandS144, Band300, Band1200, Band430},
                     readFlag);
}

void TReadChain::ReadDtmfMemory(int memory)
{
    const auto readRest = [this, memory](const std::string& code) {
        if (code.empty())
            return;
        Ask("DMN " + DtmfNumberOf(memory), [this, memory, code](const std::string& name) {
            Image.SetDtmfRecord(memory, DtmfCodeFromWire(code) + ',' + name);
        });
    };
    AskRecord("DM ", DtmfNumberOf(memory), readRest, ShortestDtmfMemory);
}

void TReadChain::ReadMenu()
{
    Ask("BC", [this](const std::string& bands) {
        Image.SetRadioMenuItem(RadioItem::ControlBand, Slice(bands, 0, 1));
        Image.SetRadioMenuItem(RadioItem::TransmitBand, Slice(bands, 2, 1));
        // The radio is in dual band by now, so the value saved earlier is stored here.
        Image.SetRadioMenuItem(RadioItem::BandSelect, SavedDualBand);
    });
    ThenProgress();
    for (const TMenuCommand& command : MenuCommandsOf(Image.Market())) {
        // The item is copied into the handler, because the list of commands is gone by the time
        // the reply comes.
        Ask(command.Query, [this, item = command.Item](const std::string& value) {
            Image.SetMenuItem(item, value.empty() ? ValueWhenEmpty(item) : value);
        });
        const bool orrelItemsFollow =
            command.Item == SstvItem::SstvRsvColor && Image.Market() == MarketUsaCanada;
        ThenProgress(orrelItemsFollow ? 2 : 1);
    }
}

std::string CompleteChannelRecord(std::string_view text, TMarket market)
{
    std::vector<std::string> fields = SplitFields(text);
    // Fills in an offset only if the record reaches that field and it is empty; an offset sent by
    // the radio stays.
    if (fields.size() > PlaceOf(Field::Offset) && fields[PlaceOf(Field::Offset)].empty())
        fields[PlaceOf(Field::Offset)] = DefaultOffset(fields[PlaceOf(Field::RxFrequency)], market);
    return JoinFields(fields);
}

std::string SwapFields12And13(std::string_view text)
{
    std::vector<std::string> fields = SplitFields(text);
    // A record that ends before the second of the two fields keeps its order. A second swap would
    // restore the first text.
    if (fields.size() > PlaceOf(Field::AmMode))
        std::swap(fields[PlaceOf(Field::LockOut)], fields[PlaceOf(Field::AmMode)]);
    return JoinFields(fields);
}

std::string InsertLockoutField(std::string_view text)
{
    std::vector<std::string> fields = SplitFields(text);
    if (fields.size() <= PlaceOf(Field::LockOut))
        return std::string(text);
    // Inserts an empty field and cuts the result back to the old length. If the place were 2,
    // "a,b,c,," would grow to "a,b,,c,," and be cut to "a,b,,c,". The text must therefore end in a
    // spare comma, which the callers append, or its last character would be lost.
    fields.emplace(fields.begin() + PlaceOf(Field::LockOut));
    return JoinFields(fields).substr(0, text.size());
}
