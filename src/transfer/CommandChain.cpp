/*
 * Keeps the queue of commands for one transfer and decides after each reply what comes next. The
 * caller sends Command() and hands what came back to Reply, which checks it, runs the step's
 * handler and moves on through Advance. Handlers plan further steps into Planned, and Advance puts
 * these ahead of Remaining; a handler can also leave a Verdict that replaces the next move. The
 * other methods plan the command sequences that several chains share.
 */
#include "transfer/CommandChain.h"

#include "image/Bands.h"

#include <utility>

namespace {

constexpr const char* BeaconOff = "BCN 0";

/// Whether this is a single line that echoes the whole command: "BEPT 1" is no reply to "BEP". The end of an
/// over-long line may be lost.
bool IsReplyTo(std::string_view command, std::string_view received)
{
    // One line end at the end is allowed; another '\r' means that more than one line came.
    if (received.ends_with('\r'))
        received.remove_suffix(1);
    // Equality is tested first, because the character after the echo exists only in a longer line.
    // "PF 2,05" answers "PF 2", but "PF 21" does not.
    return !IsOneOf('\r', received) && received.starts_with(command) &&
           (received == command || IsOneOf(received[command.size()], " ,"));
}

} // namespace

TNextMove TCommandChain::Reply(std::string_view received)
{
    if (!Current.AwaitedLine.empty() && !CompletesAwaitedLine(received))
        return TNextMove::KeepWaiting;

    std::string line(received);
    std::erase(line, '\r');
    // The image's setters cut a value. Not here: the limits of nine bands are longer than any record.
    std::string value = Slice(line, Current.Skip);
    // An answer too short to hold a value counts as empty without a look at its echo, so an error
    // reply does not end the transfer.
    if (Current.ShortestValue) {
        if (value.size() < *Current.ShortestValue)
            value.clear();
        else if (!IsReplyTo(Current.Command, received))
            return TNextMove::InvalidReply;
    }
    if (Current.OnReply)
        Current.OnReply(value);
    // The exchange empties Verdict, so it holds for this reply only.
    return Verdict ? *std::exchange(Verdict, std::nullopt) : Advance();
}

/// A USB cable hands its bytes over in batches, which join lines and cut through them.
bool TCommandChain::CompletesAwaitedLine(std::string_view received)
{
    // The leading '\r' lets the first line match as a whole line too. If "TS" and then " 1\r"
    // arrive, the first call keeps "TS" and the second searches "\rTS 1\r".
    const std::string lines = '\r' + UnendedLine + std::string(received);
    UnendedLine = lines.substr(lines.rfind('\r') + 1);
    return lines.find('\r' + Current.AwaitedLine + '\r') != std::string::npos;
}

TNextMove TCommandChain::Advance()
{
    for (;;) {
        // Taken from the back and pushed to the front, the steps keep their order: A and B planned
        // before a remaining C give A, B, C.
        for (; !Planned.empty(); Planned.pop_back())
            Remaining.push_front(std::move(Planned.back()));
        if (Remaining.empty()) {
            Current = {};
            return TNextMove::Done;
        }
        Current = std::move(Remaining.front());
        Remaining.pop_front();
        if (!Current.Command.empty())
            return Current.Move;
        // A step without a command runs here and the loop goes round again, so whatever it planned
        // is queued before the next step is taken. It must have a handler, as calling an empty
        // std::function throws.
        Current.OnReply({});
    }
}

void TCommandChain::Send(std::string command, TReplyHandler onReply)
{
    Plan({std::move(command), std::move(onReply)});
}

void TCommandChain::Then(std::function<void()> action)
{
    Plan({"", [action = std::move(action)](const std::string&) { action(); }});
}

void TCommandChain::ThenProgress(int steps)
{
    Then([this, steps] { ProgressPosition += steps; });
}

void TCommandChain::ThenProgressTo(int position)
{
    Then([this, position] { ProgressPosition = position; });
}

void TCommandChain::SetProgressMaximum(const TRadioImage& image)
{
    const TMarket market = image.Market();
    const int vfoListRows = static_cast<int>(BandsOf(image).size()) + 1;
    // VisitNarrowFlags moves the position by four for each band, three before the flag and one
    // after it.
    const int narrowSteps = market == MarketEurope ? 4 * BandCount : 0;
    const int memorySteps = MemorySlotCount + 2 * vfoListRows + DtmfMemoryCount + narrowSteps;
    const int menuSteps = market == MarketJapan ? 82 : market == MarketUsaCanada ? 94 : 91;
    ProgressMaximum = (CoversMemory() ? memorySteps : 0) + (CoversMenu() ? menuSteps : 0);
}

void TCommandChain::RequireRadio(bool isRight)
{
    // Reply looks at this as soon as the handler returns, before any step still in the queue.
    if (!isRight)
        Verdict = TNextMove::WrongRadio;
}

void TCommandChain::CheckLink()
{
    Plan({.Command = "TC 1", .AwaitedLine = "TS 1"});
}

void TCommandChain::SwitchBeaconOff()
{
    Send("BCN", [this](const std::string& line) {
        if (line != BeaconOff)
            SendBeaconOff(TNextMove::Send);
    });
}

void TCommandChain::SendBeaconOff(TNextMove move)
{
    // The flag allows one retry in the life of the chain. If that fails as well, the chain carries
    // on with its next step.
    const auto retryOnce = [this](const std::string& line) {
        if (line != BeaconOff && !std::exchange(BeaconRetried, true))
            SendBeaconOff(TNextMove::SendAfterBeaconPause);
    };
    Plan({.Command = BeaconOff, .OnReply = retryOnce, .Move = move});
}

void TCommandChain::LeaveSpecialModes()
{
    Send("REP 0");
    Send("RC 0");
    Send("VSC 0");
}

void TCommandChain::EnterDualBand()
{
    Send("DL 1");
    Send(BeaconOff);
}

void TCommandChain::EnterVfoMode()
{
    Send("VMC 0,0");
    Send("VMC 1,0");
}

void TCommandChain::VisitNarrowFlags(const std::vector<TBandIndex>& sideA,
                                     const std::vector<TBandIndex>& sideB,
                                     const std::function<TStep(TBandIndex, const std::string&)>& flagStep)
{
    const auto selectSide = [this](const std::string& side) { Send("BC " + side + ',' + side); };
    const auto selectBand = [this](TBandIndex band) { Send("RBN " + BandCodeOf(band)); };
    const auto visit = [&](const std::string& side, const std::vector<TBandIndex>& bands) {
        selectSide(side);
        for (const TBandIndex band : bands) {
            selectBand(band);
            ThenProgress(3);
            TStep step = flagStep(band, "NAR " + side);
            // Replaces whatever move flagStep chose, so that the pause falls between selecting the
            // band and addressing its flag.
            step.Move = TNextMove::SendAfterBandPause;
            Plan(std::move(step));
            ThenProgress();
        }
    };

    EnterVfoMode();
    selectSide("0");
    selectBand(Band144);
    selectSide("1");
    selectBand(Band430);
    visit("0", sideA);
    visit("1", sideB);
}

std::string PowerCommand(TBandIndex band)
{
    // Any band but Band144 gets "PC 1", so call this for the two transmit bands only.
    return band == Band144 ? "PC 0" : "PC 1";
}

std::string DtmfCodeToWire(std::string_view code)
{
    // DTMF has no keys "E" and "F", which leaves both letters free: "1*2#" goes out as "1E2F".
    return Replaced(Replaced(code, '*', 'E'), '#', 'F');
}

std::string DtmfCodeFromWire(std::string_view code)
{
    return Replaced(Replaced(code, 'E', '*'), 'F', '#');
}
