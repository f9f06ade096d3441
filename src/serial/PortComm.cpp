/*
 * Drives one serial port through a TSerialDevice and turns incoming data into an event on the GUI
 * thread. The line setters store their value and also pass it to the device if one is open, so
 * opening a port replays the stored values through those same setters. While the port is open, a
 * receive thread waits on the device and posts a Qt event to the component; customEvent looks at
 * the device again and raises CreateCommEvent, which calls OnCommEvent. The thread works on the
 * device, so it starts last on opening and ends first on closing.
 */
#include "serial/PortComm.h"

#include "platform/Events.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <algorithm>

namespace {

unsigned BitRateOf(TBaudRate rate)
{
    // Follows the order of TBaudRate: ___9600bps has the value 4 and picks BitRates[4]. A new rate
    // must go into both at the same place.
    constexpr unsigned BitRates[] = {600,   1200,  2400,  4800,  9600,   14400,
                                     19200, 38400, 56000, 57600, 115200, 128000};
    return BitRates[static_cast<int>(rate)];
}

/// A read or write that fails later than this counts as timed out.
QDeadlineTimer DeadlineFor(std::size_t byteCount)
{
    // 100 ms for each byte, so 20 bytes get two seconds.
    return QDeadlineTimer(100 * static_cast<qint64>(byteCount));
}

} // namespace

std::string PortNameOf(TCommPort port)
{
    return "COM" + std::to_string(static_cast<int>(port) + 1);
}

// Thread is declared last in the class, so the other members are set before Execute can use them.
// The event type is a copy: a later SetEventType does not reach a running thread.
TReadThread::TReadThread(TPortComm& component, TSerialDevice& device)
    : Component(component), Device(device), EventType(component.GetEventType()),
      Thread(&TReadThread::Execute, this)
{}

TReadThread::~TReadThread()
{
    // Must come before the join, which would otherwise wait for a thread that still sits in
    // WaitForEvent.
    Device.EndWaiting();
    Thread.join();
}

void TReadThread::Execute()
{
    while (Device.WaitForEvent(EventType))
        Component.PostNotification();
}

bool TPortComm::CheckCommportValid(std::string_view name) const
{
    // The port this component holds is recognised by name and not opened a second time. For
    // another one the device exists only within this expression.
    return (Device && name == PortNameOf(CommPort)) || TSerialDevice::Open(DeviceOfPort(name)) != nullptr;
}

void TPortComm::OpenCommport()
{
    if (Device)
        return;
    Device = TSerialDevice::Open(DeviceOfPort(PortNameOf(CommPort)), InBuffSize);
    if (!Device)
        throw ECommError("CommOpen Error,invalid HANDLE:0xFFFFFFFF");
    // A setting that the device refuses throws out of its setter. The port is then given up as a
    // whole, so GetPortStatus never reports one that is half set up.
    try {
        SetBaudRate(BaudRate);
        SetParity(Parity);
        SetByteSize(ByteSize);
        SetStopBits(StopBits);
        SetFlowControl(FlowControl);
        SetEventChar(EventChar);
        Device->RequestLowLatency();
        ClearInBuff();
        ClearOutBuff();
        // Comes after the settings and the purges, since the thread starts to use the device at
        // once.
        ReadThread.emplace(*this, *Device);
    } catch (...) {
        Device.reset();
        throw;
    }
}

void TPortComm::CloseCommport()
{
    // Joins the thread while the device it refers to still exists. On a closed port each of these
    // steps does nothing, so the destructor can call this in either state.
    ReadThread.reset();
    ClearInBuff();
    ClearOutBuff();
    Device.reset();
}

void TPortComm::ReadData(char* buffer, std::size_t count)
{
    const QDeadlineTimer deadline = DeadlineFor(count);
    const TIoResult result = OpenDevice().Read({buffer, count});
    // A read that times out is no error here, and the caller is not told how many bytes came.
    if (result == TIoResult::Complete || result == TIoResult::TimedOut)
        return;
    if (result == TIoResult::FailedWaiting && deadline.hasExpired())
        throw ECommError("Read data Timeout");
    throw ECommError("Communication Read Error  ErrorMask=%1", Device->TakeStatus().ErrorMask);
}

std::string TPortComm::ReadStringData(std::size_t count)
{
    constexpr std::size_t LongestText = 4096;
    // The text keeps its full length: if 6 of 10 bytes come in time, it ends in four '\0'
    // characters.
    std::string text(std::min(count, LongestText), '\0');
    ReadData(text.data(), text.size());
    return text;
}

void TPortComm::WriteData(const char* buffer, std::size_t count)
{
    // The sum must stay below OutBuffSize. With 4096 and 96 bytes still queued, 3999 more pass,
    // while 4000 throw before a byte is written.
    if (OpenDevice().TakeStatus().OutputCount + count >= OutBuffSize)
        throw ECommError("Too much write data");
    const QDeadlineTimer deadline = DeadlineFor(count);
    const TIoResult result = Device->Write({buffer, count});
    if (result == TIoResult::Complete)
        return;
    if (result == TIoResult::TimedOut || (result == TIoResult::FailedWaiting && deadline.hasExpired()))
        throw ECommError("Write data Timeout");
    throw ECommError("Communication Write Error  ErrorMask=%1", Device->TakeStatus().ErrorMask);
}

void TPortComm::WriteStop()
{
    if (Device)
        Device->SetBreak(true);
}

void TPortComm::WriteRestart()
{
    if (Device)
        Device->SetBreak(false);
}

void TPortComm::ClearInBuff()
{
    if (Device)
        Device->PurgeInput();
}

void TPortComm::ClearOutBuff()
{
    if (Device)
        Device->PurgeOutput();
}

int TPortComm::CountInBuff()
{
    return Device ? static_cast<int>(Device->TakeStatus().InputCount) : -1;
}

int TPortComm::CountOutBuff()
{
    return Device ? static_cast<int>(Device->TakeStatus().OutputCount) : -1;
}

void TPortComm::CreateCommEvent()
{
    if (!Device || !OnCommEvent)
        return;
    const auto size = static_cast<std::uint32_t>(CountInBuff());
    // Bytes below the threshold are left waiting and count again at the next event.
    if (size >= (EventType == TEventType::RxEvent ? RxThreshold : 1))
        OnCommEvent(*this, size);
}

void TPortComm::SetBaudRate(TBaudRate value)
{
    BaudRate = value;
    ChangeLine([value](TLineSettings& line) { line.BitRate = BitRateOf(value); });
}

void TPortComm::SetParity(TParity value)
{
    Parity = value;
    ChangeLine([value](TLineSettings& line) { line.Parity = value; });
}

void TPortComm::SetByteSize(TByteSize value)
{
    ByteSize = value;
    ChangeLine([value](TLineSettings& line) { line.ByteSize = value; });
}

void TPortComm::SetStopBits(TStopBits value)
{
    StopBits = value;
    ChangeLine([value](TLineSettings& line) { line.StopBits = value; });
}

void TPortComm::SetFlowControl(TFlowControl value)
{
    FlowControl = value;
    ChangeLine([this](TLineSettings& line) {
        line.FlowControl = FlowControl;
        line.XonLimit = RxStartSize;
        // Counted down from the full buffer: 4096 - 2048 = 2048 with the defaults. RxStopSize must
        // not exceed InBuffSize, or the unsigned difference wraps.
        line.XoffLimit = static_cast<std::uint16_t>(InBuffSize - RxStopSize);
    });
}

void TPortComm::SetEventChar(std::uint16_t value)
{
    EventChar = value;
    ChangeLine([value](TLineSettings& line) { line.EventChar = static_cast<char>(value); });
}

void TPortComm::PostNotification()
{
    // Only the call that turns the flag from false to true posts, so a burst of data queues one
    // event, not hundreds. Qt deletes the event after delivery.
    if (!NotificationPending.exchange(true))
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

void TPortComm::customEvent(QEvent* /*notification*/)
{
    // Cleared before the device is looked at. Data that arrives during the check or the handler
    // can then post again; cleared afterwards, that notice would be lost.
    NotificationPending = false;
    // The line that caused it may have been read or purged since; what waits then is half of the next one.
    if (Device && Device->HoldsEvent(EventType))
        Raise(Handler(this, &TPortComm::CreateCommEvent));
}

TSerialDevice& TPortComm::OpenDevice()
{
    if (!Device)
        throw ECommError("Have not started communications");
    return *Device;
}

void TPortComm::ChangeLine(const std::function<void(TLineSettings&)>& change)
{
    if (!Device)
        return;
    // Starts from the device's present settings, so a change to one field leaves the others alone.
    TLineSettings line = Device->Settings();
    change(line);
    if (!Device->Apply(line))
        throw ECommError("The port cannot be set to %1 bps.", line.BitRate);
}
