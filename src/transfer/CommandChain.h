#pragma once

#include "image/RadioImage.h"

#include <algorithm>
#include <deque>
#include <functional>

enum TTransferScope { ScopeAll, ScopeMemory, ScopeMenu };

/// What a chain asks of the dialog that runs it.
enum class TNextMove {
    Send,
    SendAfterBeaconPause,
    SendAfterBandPause,
    KeepWaiting, ///< that line was not the reply
    Done,
    WrongRadio,
    InvalidReply, ///< a value came that is not the one asked for
};

/// The commands of one transfer, and what each reply does. It knows neither port nor clock.
///
/// A chain is a queue of planned steps. What a step plans while it runs goes before all that remain, so
/// code that plans reads in the order of the wire.
class TCommandChain
{
public:
    virtual ~TCommandChain() = default;
    TCommandChain(const TCommandChain&) = delete;
    TCommandChain& operator=(const TCommandChain&) = delete;

    /// Moves to the first command.
    TNextMove Start() { return Advance(); }

    /// The command to send now, without its line end.
    const std::string& Command() const { return Current.Command; }

    /// Takes all that came in answer to the command, line ends included.
    TNextMove Reply(std::string_view received);

    /// The position may pass the maximum, which is 0 until it is known.
    int Position() const { return ProgressPosition; }
    int Maximum() const { return ProgressMaximum; }

protected:
    using TReplyHandler = std::function<void(const std::string& value)>;

    struct TStep
    {
        std::string Command; ///< empty for a step that only runs its handler
        TReplyHandler OnReply = {};
        std::size_t Skip = 0; ///< the length of the echo before the value
        TNextMove Move = TNextMove::Send;

        /// Set where the value is stored. A shorter one reads as empty; any other must follow the echo.
        std::optional<std::size_t> ShortestValue = {};

        /// If not empty, the step outwaits all other lines.
        std::string AwaitedLine = {};
    };

    explicit TCommandChain(TTransferScope scope) : Scope(scope) {}

    bool CoversMemory() const { return Scope != ScopeMenu; }
    bool CoversMenu() const { return Scope != ScopeMemory; }

    void Plan(TStep step) { Planned.push_back(std::move(step)); }

    /// Plans a command. The handler gets the whole reply line.
    void Send(std::string command, TReplyHandler onReply = {});

    /// Plans something to do once the steps planned so far are over.
    void Then(std::function<void()> action);

    /// Plans a move of the progress position.
    void ThenProgress(int steps = 1);
    void ThenProgressTo(int position);

    void SetProgressMaximum(const TRadioImage& image);

    /// For a reply handler: ends the chain unless the radio is the right one.
    void RequireRadio(bool isRight);

    // The stretches that reading and writing have in common.
    void CheckLink();
    void SwitchBeaconOff();
    void LeaveSpecialModes();
    void EnterDualBand();
    void EnterVfoMode();

    /// A narrow flag is that of the band which one side of the radio shows. `flagStep` makes the step for a
    /// band from the command that addresses its side.
    void VisitNarrowFlags(const std::vector<TBandIndex>& sideA, const std::vector<TBandIndex>& sideB,
                          const std::function<TStep(TBandIndex band, const std::string& command)>& flagStep);

private:
    TNextMove Advance();
    bool CompletesAwaitedLine(std::string_view received);
    void SendBeaconOff(TNextMove move);

    TTransferScope Scope;
    TStep Current;
    std::vector<TStep> Planned;
    std::deque<TStep> Remaining;
    std::optional<TNextMove> Verdict; ///< from a reply handler, in place of the next step
    std::string UnendedLine;          ///< what has come since the last line end, while a line is awaited
    bool BeaconRetried = false;
    int ProgressPosition = 0;
    int ProgressMaximum = 0;
};

constexpr std::string_view RadioModel = "XQ-R610";

/// The order in which program-VFO edges are read and written.
constexpr std::array<TBandIndex, BandCount> AllBandsDownwards = [] {
    auto bands = AllBands;
    std::ranges::reverse(bands);
    return bands;
}();

/// The command for the output power of one of the two transmit bands.
std::string PowerCommand(TBandIndex band);

/// On the wire the DTMF keys "*" and "#" are "E" and "F".
std::string DtmfCodeToWire(std::string_view code);
std::string DtmfCodeFromWire(std::string_view code);
