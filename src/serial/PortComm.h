#pragma once

#include "platform/SerialDevice.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>

enum class TCommPort : std::uint8_t { Com1, Com2, Com3, Com4 };

// NOLINTBEGIN(bugprone-reserved-identifier): the underscores pad the rates to one width
enum class TBaudRate : std::uint8_t {
    ____600bps,
    ___1200bps,
    ___2400bps,
    ___4800bps,
    ___9600bps,
    __14400bps,
    __19200bps,
    __38400bps,
    __56000bps,
    __57600bps,
    _115200bps,
    _128000bps,
};
// NOLINTEND(bugprone-reserved-identifier)

/// "COM1" to "COM4".
std::string PortNameOf(TCommPort port);

class ECommError : public std::runtime_error
{
public:
    using runtime_error::runtime_error;

    /// The arguments take the place of "%1", "%2" and so on.
    template <typename... TNumbers>
    ECommError(QString format, TNumbers... arguments) requires(sizeof...(TNumbers) > 0)
        : runtime_error(((format = format.arg(arguments)), ...).toStdString())
    {}
};

class TPortComm;

/// Receives for an open port and tells its component of each event. Runs for the life of the object.
class TReadThread
{
public:
    TReadThread(TPortComm& component, TSerialDevice& device);
    ~TReadThread();

private:
    void Execute();

    TPortComm& Component;
    TSerialDevice& Device;
    const TEventType EventType;
    std::thread Thread;
};

/// `size` is the number of bytes that wait.
using TCommEvent = std::function<void(TPortComm& sender, std::uint32_t size)>;

/// One COM port. It is used on the GUI thread only, and raises its event there. Failures are ECommError.
class TPortComm : public QObject
{
public:
    explicit TPortComm(QObject* owner = nullptr) : QObject(owner) {}
    ~TPortComm() override { CloseCommport(); }

    /// Whether this component has the port open, or could open it.
    bool CheckCommportValid(std::string_view name) const;

    void OpenCommport();
    void CloseCommport();
    bool GetPortStatus() const { return Device != nullptr; }

    /// When the bytes do not come in time, the rest of the buffer stays as it was.
    void ReadData(char* buffer, std::size_t count);

    /// At most 4096 bytes.
    std::string ReadStringData(std::size_t count);

    /// The bytes must be fewer than the output queue has room for.
    void WriteData(const char* buffer, std::size_t count);
    void WriteStringData(std::string_view text) { WriteData(text.data(), text.size()); }

    // The line break, and the queues. On a closed port these do nothing, and the counts are -1.
    void WriteStop();
    void WriteRestart();
    void ClearInBuff();
    void ClearOutBuff();
    int CountInBuff();
    int CountOutBuff();

    /// Raises OnCommEvent if enough is waiting: RxThreshold bytes for RxEvent, one for CharEvent.
    void CreateCommEvent();

    // These take effect at once on an open port.
    virtual void SetBaudRate(TBaudRate value);
    virtual void SetParity(TParity value);
    virtual void SetByteSize(TByteSize value);
    virtual void SetStopBits(TStopBits value);
    virtual void SetFlowControl(TFlowControl value);
    virtual void SetEventChar(std::uint16_t value);
    virtual void SetRxThreshold(std::uint32_t value) { RxThreshold = value; }

    // These take effect at the next OpenCommport.
    virtual void SetCommPort(TCommPort value) { CommPort = value; }
    virtual void SetEventType(TEventType value) { EventType = value; }
    virtual void SetInBuffSize(std::uint32_t value) { InBuffSize = value; }
    virtual void SetOutBuffSize(std::uint32_t value) { OutBuffSize = value; }

    // These take effect at the next SetFlowControl.
    virtual void SetXonSendSize(std::uint16_t value) { RxStartSize = value; }
    virtual void SetXoffSendSize(std::uint16_t value) { RxStopSize = value; }

    TCommPort GetCommPort() const { return CommPort; }
    TBaudRate GetBaudRate() const { return BaudRate; }
    TParity GetParity() const { return Parity; }
    TByteSize GetByteSize() const { return ByteSize; }
    TStopBits GetStopBits() const { return StopBits; }
    TFlowControl GetFlowControl() const { return FlowControl; }
    TEventType GetEventType() const { return EventType; }
    std::uint32_t GetInBuffSize() const { return InBuffSize; }
    std::uint32_t GetOutBuffSize() const { return OutBuffSize; }
    std::uint32_t GetRxThreshold() const { return RxThreshold; }
    std::uint16_t GetRxStartSize() const { return RxStartSize; }
    std::uint16_t GetRxStopSize() const { return RxStopSize; }
    std::uint16_t GetEventChar() const { return EventChar; }

    TCommEvent OnCommEvent;

private:
    friend class TReadThread;

    /// The receive thread's side of the hand-over; it never waits for the GUI thread.
    void PostNotification();

    /// The GUI thread's side.
    void customEvent(QEvent* notification) override;

    TSerialDevice& OpenDevice();
    void ChangeLine(const std::function<void(TLineSettings&)>& change);

    std::unique_ptr<TSerialDevice> Device;
    std::optional<TReadThread> ReadThread;
    std::atomic<bool> NotificationPending = false;

    TCommPort CommPort = TCommPort::Com1;
    TBaudRate BaudRate = TBaudRate::___9600bps;
    TParity Parity = TParity::None;
    TByteSize ByteSize = TByteSize::_8bit;
    TStopBits StopBits = TStopBits::_1bit;
    TFlowControl FlowControl = TFlowControl::Disable;
    TEventType EventType = TEventType::RxEvent;
    std::uint32_t InBuffSize = 4096;
    std::uint32_t OutBuffSize = 4096;
    std::uint32_t RxThreshold = 256;
    std::uint16_t RxStartSize = 1024;
    std::uint16_t RxStopSize = 2048;
    std::uint16_t EventChar = 'A';
};
