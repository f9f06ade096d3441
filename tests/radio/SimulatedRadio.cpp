/*
 * Puts the firmware behind a pseudo-terminal and serves it on a thread of its own. Serve collects
 * bytes up to a carriage return, Obey logs the command and finds the reply, and Transmit sends it
 * at once or in batches. The test's thread reaches the contents, the log and the behaviour only
 * under Mutex. PullCable ends the thread and then the device.
 */
#include "radio/SimulatedRadio.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <utility>

TSimulatedRadio::TSimulatedRadio(TRadioVersion version, bool wideBand)
    : StopSignal(eventfd(0, EFD_CLOEXEC)), Firmware(version, wideBand), Thread(&TSimulatedRadio::Serve, this)
{}

TSimulatedRadio::~TSimulatedRadio()
{
    // The thread polls StopSignal, so it must have ended before that is closed.
    PullCable();
    close(StopSignal);
}

void TSimulatedRadio::FillWithSamples(int channelCount)
{
    const std::scoped_lock lock(Mutex);
    Firmware.FillWithSamples(channelCount);
}

TRadioContents TSimulatedRadio::Contents() const
{
    const std::scoped_lock lock(Mutex);
    return Firmware.Contents;
}

void TSimulatedRadio::Set(const std::string& query, const std::string& value)
{
    const std::scoped_lock lock(Mutex);
    Firmware.Contents[query] = value;
}

std::vector<std::string> TSimulatedRadio::Commands() const
{
    const std::scoped_lock lock(Mutex);
    return Log;
}

std::vector<std::string> TSimulatedRadio::TakeCommands()
{
    const std::scoped_lock lock(Mutex);
    // Reading and emptying under one lock lets no command slip through between them.
    return std::exchange(Log, {});
}

void TSimulatedRadio::PaceTo(int bitRate)
{
    const std::scoped_lock lock(Mutex);
    BitRate = bitRate;
}

void TSimulatedRadio::Misbehave(TMisbehaviour misbehaviour)
{
    const std::scoped_lock lock(Mutex);
    Misbehaviour = std::move(misbehaviour);
}

void TSimulatedRadio::PullCable()
{
    eventfd_write(StopSignal, 1);
    // The device is closed only after the thread has stopped using it. The check lets the
    // destructor come here a second time.
    if (Thread.joinable())
        Thread.join();
    Cable.Unplug();
}

void TSimulatedRadio::Serve()
{
    std::string command;
    pollfd watched[] = {{Cable.FarEnd(), POLLIN, 0}, {StopSignal, POLLIN, 0}};
    while (watched[1].revents == 0) {
        // Waits without limit while nothing is held back, otherwise looks every millisecond
        // whether the batch is due.
        poll(watched, std::size(watched), Batch.empty() ? -1 : 1);
        HandOverDueBatch();
        // A command may arrive in pieces; what follows the last carriage return is kept for the
        // next round.
        for (const char c : Cable.Receive()) {
            if (c == '\r')
                Obey(std::exchange(command, {}));
            else
                command += c;
        }
    }
}

void TSimulatedRadio::Obey(const std::string& command)
{
    const auto received = std::chrono::steady_clock::now();
    std::unique_lock lock(Mutex);
    Log.push_back(command);
    // A reply given here goes out as it is, with no carriage return added; nullopt leaves the
    // command to the firmware.
    std::optional<std::string> reply = Misbehaviour ? Misbehaviour(command) : std::nullopt;
    if (!reply)
        reply = command.empty() ? "" : Firmware.Answer(command) + '\r';
    if (BitRate == 0) {
        Transmit(*reply);
        return;
    }

    const auto byteTime =
        std::chrono::nanoseconds(std::chrono::seconds(10)) / BitRate; // with start and stop bit
    // Released before the sleeps, so that the test can look at the radio during a slow reply.
    lock.unlock();
    // The first reply byte is due after the command, its carriage return and its own time: four
    // byte times for "ID", about 0.7 ms at 57600. Absolute times keep delays from adding up.
    auto due = received + byteTime * (std::ssize(command) + 1);
    for (const char c : *reply) {
        std::this_thread::sleep_until(due += byteTime);
        Transmit({&c, 1});
    }
}

void TSimulatedRadio::Transmit(std::string_view bytes)
{
    const std::chrono::milliseconds tick = Tick;
    if (tick == tick.zero()) {
        Cable.Send(bytes);
        return;
    }
    // An overdue batch leaves first, so that the new bytes do not join it.
    HandOverDueBatch();
    const auto now = std::chrono::steady_clock::now();
    // Due at the next multiple of the tick: with 16 ms, bytes sent at 35 wait until 48.
    if (Batch.empty())
        BatchDue = now - now.time_since_epoch() % tick + tick;
    Batch += bytes;
}

void TSimulatedRadio::HandOverDueBatch()
{
    if (!Batch.empty() && std::chrono::steady_clock::now() >= BatchDue)
        Cable.Send(std::exchange(Batch, {}));
}
