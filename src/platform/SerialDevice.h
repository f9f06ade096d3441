#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>

enum class TParity : std::uint8_t { None, Odd, Even, Mark, Space };
enum class TByteSize : std::uint8_t { _5bit, _6bit, _7bit, _8bit };

/// A UART makes one and a half stop bits with five data bits only, and two with more.
enum class TStopBits : std::uint8_t { _1bit, _1_5bit, _2bit };

/// DTR and RTS stay raised unless they are the handshake.
enum class TFlowControl : std::uint8_t { Disable, DtrDsr, XonXoff, RtsCts };

/// What is worth telling: any byte, or the event character.
enum class TEventType : std::uint8_t { RxEvent, CharEvent };

struct TLineSettings
{
    unsigned BitRate = 9600;
    TParity Parity = TParity::None;
    TByteSize ByteSize = TByteSize::_8bit;
    TStopBits StopBits = TStopBits::_1bit;
    TFlowControl FlowControl = TFlowControl::Disable;
    std::uint16_t XonLimit = 0;  ///< the sender may go on when no more than this waits in the input queue
    std::uint16_t XoffLimit = 0; ///< the sender is stopped when no more than this is free in it
    char EventChar = 0;
};

enum TLineError : unsigned { InputOverflow = 1, DeviceFailure = 2 };

struct TLineStatus
{
    std::size_t InputCount = 0;
    std::size_t OutputCount = 0;
    unsigned ErrorMask = 0; ///< of TLineError
};

enum class TIoResult { Complete, TimedOut, FailedAtOnce, FailedWaiting };

/// The device that the user's settings give for "COM1" to "COM4"; empty for any other name.
std::string DeviceOfPort(std::string_view portName);

/// A tty, held exclusively for the life of the object.
///
/// A tty cannot tell of one character, so the input queue is kept here. It is filled by the one thread that
/// calls WaitForEvent; everything else is for the thread that owns the object.
class TSerialDevice
{
public:
    /// Null when the device is missing, in use, forbidden or no tty. Leaves the line as it is.
    static std::unique_ptr<TSerialDevice> Open(const std::string& path, std::size_t inputQueueSize = 0);

    ~TSerialDevice();
    TSerialDevice(const TSerialDevice&) = delete;
    TSerialDevice& operator=(const TSerialDevice&) = delete;

    const TLineSettings& Settings() const { return Line; }

    /// False, with the line as it was, when the device fails or does not take the bit rate.
    [[nodiscard]] bool Apply(const TLineSettings& settings);

    /// Asks the driver not to hold received bytes back, for the life of the object. It may refuse.
    void RequestLowLatency();

    /// Also clears the error mask.
    TLineStatus TakeStatus();

    /// Both give up after a second and 5 ms for each byte; a read also after a second's gap.
    TIoResult Read(std::span<char> buffer);
    TIoResult Write(std::string_view bytes);

    void PurgeInput();
    void PurgeOutput() const;
    void SetBreak(bool on) const;

    /// Receives until the event happens. False after EndWaiting, and once the device has vanished.
    bool WaitForEvent(TEventType type);
    void EndWaiting() const;

    /// Whether the event has happened since the input queue was last empty.
    bool HoldsEvent(TEventType type);

private:
    TSerialDevice(int tty, int wakeUp, std::size_t inputQueueSize);

    bool IsPeerReady() const;

    // These need the mutex held.
    bool Enqueue(std::string_view bytes, TEventType type);
    void Dequeue(std::size_t count);
    void RegulateSender();

    const int Tty;
    const int WakeUp;
    const std::size_t InputQueueSize;
    bool LatencyLowered = false;

    std::mutex Mutex;
    std::condition_variable InputChanged;
    TLineSettings Line;
    std::string InputQueue;
    unsigned ErrorMask = 0;
    bool EventCharArrived = false;
    bool SenderStopped = false;
    bool Vanished = false;
};
