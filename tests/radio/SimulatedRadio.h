#pragma once

#include "radio/PseudoTerminal.h"
#include "radio/RadioFirmware.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

/// An XQ-R610 on a pseudo-terminal. It answers from a thread of its own; any thread may look into it.
class TSimulatedRadio
{
public:
    /// Gives the bytes to send in place of obeying a command, none for silence; or nothing to let it pass.
    /// It runs on the radio's thread and must not call the radio.
    using TMisbehaviour = std::function<std::optional<std::string>(const std::string& command)>;

    explicit TSimulatedRadio(TRadioVersion version, bool wideBand = false);
    ~TSimulatedRadio();

    const std::string& DevicePath() const { return Cable.DevicePath(); }

    /// See TRadioFirmware::FillWithSamples.
    void FillWithSamples(int channelCount = 12);

    TRadioContents Contents() const;
    void Set(const std::string& query, const std::string& value);

    /// The lines received since the last TakeCommands, without their line ends; empty ones too.
    std::vector<std::string> Commands() const;
    std::vector<std::string> TakeCommands();

    /// Takes the time that a command and its reply need at that rate, and replies byte by byte. 0 is at once.
    void PaceTo(int bitRate);

    /// Holds the replies back and hands over what has gathered at each tick, as a USB cable does. 0 is at
    /// once.
    void BatchEvery(std::chrono::milliseconds tick) { Tick = tick; }

    void Misbehave(TMisbehaviour misbehaviour);

    /// Sends bytes that nobody has asked for.
    void Send(std::string_view bytes) const { Cable.Send(bytes); }

    /// For good.
    void PullCable();

private:
    void Serve();
    void Obey(const std::string& command);
    void Transmit(std::string_view bytes);
    void HandOverDueBatch();

    TPseudoTerminal Cable;
    const int StopSignal;

    mutable std::mutex Mutex;
    TRadioFirmware Firmware;
    std::vector<std::string> Log;
    TMisbehaviour Misbehaviour;
    int BitRate = 0;

    std::atomic<std::chrono::milliseconds> Tick{};
    std::string Batch; ///< for the radio's thread only, like its time
    std::chrono::steady_clock::time_point BatchDue;

    std::thread Thread;
};
