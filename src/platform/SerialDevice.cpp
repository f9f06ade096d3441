/*
 * Drives a serial port through the kernel's tty calls and keeps an input queue of its own.
 * WaitForEvent is the one place that reads the tty: it queues the bytes and wakes Read, which
 * waits in another thread, and EndWaiting stops it through an eventfd. Mutex guards the queue, the
 * error mask and the marks for a stopped sender and a vanished device. Each change of the queue
 * ends in RegulateSender, which holds the peer back while the queue is too full.
 */
#include "platform/SerialDevice.h"

#include "platform/Settings.h"

#include <QFile>

// The kernel's own termios, since that of the C library has no free choice of bit rate.
#include <asm/termbits.h>
#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <utility>

using namespace std::chrono_literals;

namespace {

using TClock = std::chrono::steady_clock;

constexpr cc_t XonChar = 0x11;
constexpr cc_t XoffChar = 0x13;
// Applies once Read has got its first bytes; until then only the overall deadline counts.
constexpr auto LongestReadGap = 1000ms;

constexpr std::pair<unsigned, tcflag_t> StandardRates[] = {
    {600, B600},     {1200, B1200},   {2400, B2400},   {4800, B4800},    {9600, B9600},
    {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200}};

// One second and 5 ms for each byte: 200 bytes get 1000 + 1000 = 2000 ms.
TClock::time_point DeadlineFor(std::size_t byteCount)
{
    return TClock::now() + 1000ms + 5ms * static_cast<std::int64_t>(byteCount);
}

// No data or room just now, or a signal came in between. It must follow the failed call directly,
// before another one changes errno.
bool IsPassingError()
{
    return errno == EAGAIN || errno == EINTR;
}

tcflag_t RateCode(unsigned bitRate)
{
    for (const auto& [rate, code] : StandardRates) {
        if (rate == bitRate)
            return code;
    }
    // Tells the kernel to take the rate as a number from c_ispeed and c_ospeed.
    return BOTHER;
}

tcflag_t FrameFlags(const TLineSettings& line)
{
    // Both tables are indexed by enum values, so their order must agree with the enums. Parities
    // runs none, odd, even, mark, space.
    constexpr tcflag_t Sizes[] = {CS5, CS6, CS7, CS8};
    constexpr tcflag_t Parities[] = {0, PARENB | PARODD, PARENB, PARENB | CMSPAR | PARODD, PARENB | CMSPAR};
    return Sizes[static_cast<int>(line.ByteSize)] | Parities[static_cast<int>(line.Parity)] |
           (line.StopBits == TStopBits::_1bit ? 0 : CSTOPB);
}

termios2 RawMode(const TLineSettings& line)
{
    // All flags start at zero, which turns off echo, line editing and any translation of bytes.
    termios2 mode{};
    mode.c_cflag = CREAD | CLOCAL | HUPCL | RateCode(line.BitRate) | FrameFlags(line) |
                   (line.FlowControl == TFlowControl::RtsCts ? CRTSCTS : 0);
    // IXON makes the kernel obey the peer's XOFF. Holding the peer back in turn is the work of
    // SignalSender.
    mode.c_iflag = IGNBRK | (line.FlowControl == TFlowControl::XonXoff ? IXON : 0);
    mode.c_ispeed = mode.c_ospeed = line.BitRate;
    // An empty read then fails with EAGAIN. With 0 it could return 0, which WaitForEvent takes for
    // a vanished device.
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VSTART] = XonChar;
    mode.c_cc[VSTOP] = XoffChar;
    return mode;
}

/// A driver takes the nearest rate that it has, or keeps the old one, and reports success all the same.
bool RunsAt(int tty, unsigned bitRate)
{
    // Two per cent either way: for 9600 that is 192, so 9408 to 9792 will do.
    const auto isNear = [bitRate](double rate) { return std::abs(rate - bitRate) <= 0.02 * bitRate; };

    termios2 mode{};
    if (ioctl(tty, TCGETS2, &mode) != 0)
        return false;
    const tcflag_t code = mode.c_cflag & CBAUD;
    if (code != BOTHER)
        return code == RateCode(bitRate);

    // A plain UART divides its clock by a whole number, yet reads back the rate that was asked for.
    serial_struct uart{};
    if (ioctl(tty, TIOCGSERIAL, &uart) == 0 && uart.type >= PORT_8250 && uart.type <= PORT_16750) {
        // With a clock of 115200 and a wish for 50000 the quotient 2.304 becomes 2. The line would
        // run at 57600, which is 7600 off where 1000 is allowed.
        const double clock = uart.baud_base;
        if (!isNear(clock / std::max(1.0, std::round(clock / bitRate))))
            return false;
    }
    return isNear(mode.c_ospeed);
}

/// Does nothing on a device without modem lines.
void SetModemLines(int tty, int lines, bool raised)
{
    ioctl(tty, raised ? TIOCMBIS : TIOCMBIC, &lines);
}

void SignalSender(int tty, TFlowControl handshake, bool mayGoOn)
{
    switch (handshake) {
    case TFlowControl::Disable: break;
    case TFlowControl::DtrDsr: SetModemLines(tty, TIOCM_DTR, mayGoOn); break;
    case TFlowControl::RtsCts: SetModemLines(tty, TIOCM_RTS, mayGoOn); break;
    case TFlowControl::XonXoff: ioctl(tty, TCXONC, mayGoOn ? TCION : TCIOFF); break;
    }
}

/// True when that has changed the flag. The driver gets all its other settings back as it gave them.
bool SetLowLatency(int tty, bool on)
{
    serial_struct driver{};
    if (ioctl(tty, TIOCGSERIAL, &driver) != 0 || ((driver.flags & ASYNC_LOW_LATENCY) != 0) == on)
        return false;
    // The test above has shown that the flag differs from the wish, so flipping it sets it right.
    driver.flags ^= ASYNC_LOW_LATENCY;
    return ioctl(tty, TIOCSSERIAL, &driver) == 0;
}

/// Root may open a tty that is marked exclusive, so the mark is looked at and a lock is taken as well.
bool Claim(int tty)
{
    termios2 mode{};
    int exclusive = 0;
    // The first call also proves that this is a terminal. LOCK_NB gives up at once when another
    // process holds the lock; closing the descriptor releases it.
    return ioctl(tty, TCGETS2, &mode) == 0 && flock(tty, LOCK_EX | LOCK_NB) == 0 &&
           ioctl(tty, TIOCGEXCL, &exclusive) == 0 && exclusive == 0 && ioctl(tty, TIOCEXCL) == 0;
}

} // namespace

std::string DeviceOfPort(std::string_view portName)
{
    constexpr std::pair<const char*, const char*> Defaults[] = {
        {"COM1", "/dev/ttyS0"}, {"COM2", "/dev/ttyS1"}, {"COM3", "/dev/ttyUSB0"}, {"COM4", "/dev/ttyUSB1"}};
    for (const auto& [name, device] : Defaults) {
        if (name != portName)
            continue;
        // A setting such as "Ports/COM3" replaces the default device. An unknown port name gives
        // an empty path.
        const QString chosen = TSettings().Read(QString("Ports/") + name);
        return chosen.isEmpty() ? device : QFile::encodeName(chosen).toStdString();
    }
    return {};
}

std::unique_ptr<TSerialDevice> TSerialDevice::Open(const std::string& path, std::size_t inputQueueSize)
{
    const int wakeUp = eventfd(0, EFD_CLOEXEC);
    if (wakeUp < 0)
        return nullptr;
    // O_NONBLOCK keeps open from waiting for a carrier, and O_NOCTTY keeps the port from becoming
    // the controlling terminal.
    const int tty = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (tty >= 0 && Claim(tty))
        return std::unique_ptr<TSerialDevice>(new TSerialDevice(tty, wakeUp, inputQueueSize));
    if (tty >= 0)
        close(tty);
    close(wakeUp);
    return nullptr;
}

TSerialDevice::TSerialDevice(int tty, int wakeUp, std::size_t inputQueueSize)
    : Tty(tty), WakeUp(wakeUp), InputQueueSize(inputQueueSize)
{}

TSerialDevice::~TSerialDevice()
{
    // Undone only when this object set it, and while the descriptor is still open.
    if (LatencyLowered)
        SetLowLatency(Tty, false);
    // A pseudo-terminal would keep the mark for as long as its other end is open.
    ioctl(Tty, TIOCNXCL);
    close(Tty);
    close(WakeUp);
}

bool TSerialDevice::Apply(const TLineSettings& settings)
{
    termios2 before{};
    if (ioctl(Tty, TCGETS2, &before) != 0)
        return false;
    const termios2 mode = RawMode(settings);
    // Success of the call proves little, so the rate is checked too, and the former mode comes
    // back if either fails.
    if (ioctl(Tty, TCSETS2, &mode) != 0 || !RunsAt(Tty, settings.BitRate)) {
        ioctl(Tty, TCSETS2, &before);
        return false;
    }

    const std::scoped_lock lock(Mutex);
    // A peer that was stopped under the old handshake has to be released by that same handshake,
    // before Line changes.
    if (settings.FlowControl != Line.FlowControl && std::exchange(SenderStopped, false))
        SignalSender(Tty, Line.FlowControl, true);
    // A stopped peer may be held by one of these lines, so they are then left as they are.
    if (!SenderStopped)
        SetModemLines(Tty, TIOCM_DTR | TIOCM_RTS, true);
    Line = settings;
    // The new limits may call for another state with the bytes already queued.
    RegulateSender();
    return true;
}

void TSerialDevice::RequestLowLatency()
{
    // A second call finds the flag set and returns false, which must not wipe out the earlier
    // true.
    LatencyLowered |= SetLowLatency(Tty, true);
}

TLineStatus TSerialDevice::TakeStatus()
{
    int outputCount = 0;
    ioctl(Tty, TIOCOUTQ, &outputCount);
    const std::scoped_lock lock(Mutex);
    // The errors are cleared as they are handed out, so each is reported once.
    return {InputQueue.size(), static_cast<std::size_t>(outputCount), std::exchange(ErrorMask, 0)};
}

TIoResult TSerialDevice::Read(std::span<char> buffer)
{
    const auto deadline = DeadlineFor(buffer.size());
    auto waitEnd = deadline;
    std::unique_lock lock(Mutex);
    // Tells a device that was gone before the call from one that vanishes during the wait.
    const TIoResult failure = Vanished ? TIoResult::FailedAtOnce : TIoResult::FailedWaiting;
    while (!buffer.empty()) {
        if (!InputChanged.wait_until(lock, waitEnd, [this] { return !InputQueue.empty() || Vanished; }))
            return TIoResult::TimedOut;
        // Bytes queued before the device vanished are still delivered; the failure comes when they
        // run out.
        if (InputQueue.empty()) {
            ErrorMask |= DeviceFailure;
            return failure;
        }
        const std::size_t count = InputQueue.copy(buffer.data(), buffer.size());
        Dequeue(count);
        buffer = buffer.subspan(count);
        waitEnd = std::min(deadline, TClock::now() + LongestReadGap);
    }
    return TIoResult::Complete;
}

TIoResult TSerialDevice::Write(std::string_view bytes)
{
    const auto deadline = DeadlineFor(bytes.size());
    for (TIoResult failure = TIoResult::FailedAtOnce;; failure = TIoResult::FailedWaiting) {
        const bool ready = IsPeerReady();
        const ssize_t count = ready ? write(Tty, bytes.data(), bytes.size()) : 0;
        if (count < 0 && !IsPassingError()) {
            const std::scoped_lock lock(Mutex);
            ErrorMask |= DeviceFailure;
            return failure;
        }
        // A passing error gives -1, which must count as nothing sent.
        bytes.remove_prefix(std::max<ssize_t>(count, 0));
        if (bytes.empty())
            return TIoResult::Complete;

        // Rounded up, so a remainder of 0.4 ms still counts as 1 and does not end the wait early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - TClock::now());
        if (left <= 0ms)
            return TIoResult::TimedOut;
        // No wait for DSR can be given a time limit, so while it is low it is looked at now and then.
        pollfd room{Tty, static_cast<short>(ready ? POLLOUT : 0), 0};
        poll(&room, 1, static_cast<int>((ready ? left : 10ms).count()));
    }
}

void TSerialDevice::PurgeInput()
{
    const std::scoped_lock lock(Mutex);
    ioctl(Tty, TCFLSH, TCIFLUSH);
    // Going through Dequeue also forgets the event character and lets a stopped sender go on.
    Dequeue(InputQueue.size());
}

void TSerialDevice::PurgeOutput() const
{
    ioctl(Tty, TCFLSH, TCOFLUSH);
}

void TSerialDevice::SetBreak(bool on) const
{
    ioctl(Tty, on ? TIOCSBRK : TIOCCBRK);
}

bool TSerialDevice::WaitForEvent(TEventType type)
{
    for (;;) {
        pollfd watched[] = {{Tty, POLLIN, 0}, {WakeUp, POLLIN, 0}};
        const auto& [input, wakeUp] = watched;
        if (poll(watched, std::size(watched), -1) < 0 && errno == EINTR)
            continue;
        // Nothing here reads the eventfd back, so after EndWaiting later calls return false as
        // well.
        if (wakeUp.revents != 0)
            return false;

        // Read under the lock, or bytes from before a purge could turn up after it.
        const std::scoped_lock lock(Mutex);
        std::array<char, 512> bytes;
        const ssize_t count = read(Tty, bytes.data(), bytes.size());
        if (count > 0) {
            if (Enqueue({bytes.data(), static_cast<std::size_t>(count)}, type))
                return true;
        } else if (count == 0 || !IsPassingError() || input.revents != POLLIN) {
            // The device is gone on end of file, a lasting error, or a hang-up with nothing left
            // to read. POLLIN alone without bytes is no failure, since a purge may have taken
            // them.
            Vanished = true;
            InputChanged.notify_all();
            return false;
        }
    }
}

void TSerialDevice::EndWaiting() const
{
    eventfd_write(WakeUp, 1);
}

bool TSerialDevice::HoldsEvent(TEventType type)
{
    const std::scoped_lock lock(Mutex);
    return type == TEventType::CharEvent ? EventCharArrived : !InputQueue.empty();
}

/// The kernel has no DSR handshake. A device without modem lines counts as ready.
bool TSerialDevice::IsPeerReady() const
{
    int lines = 0;
    return Line.FlowControl != TFlowControl::DtrDsr || ioctl(Tty, TIOCMGET, &lines) != 0 ||
           (lines & TIOCM_DSR) != 0;
}

/// True when the bytes make the event, even if the queue has no room for them.
bool TSerialDevice::Enqueue(std::string_view bytes, TEventType type)
{
    // Under the DTR/DSR handshake, bytes that arrive while DSR is low are dropped.
    if (!IsPeerReady())
        return false;
    // Cannot go below zero, because no more than the room is ever added.
    const std::size_t room = InputQueueSize - InputQueue.size();
    if (bytes.size() > room)
        ErrorMask |= InputOverflow;
    InputQueue += bytes.substr(0, room);
    RegulateSender();
    InputChanged.notify_all();

    const bool hasEventChar = bytes.find(Line.EventChar) != std::string_view::npos;
    EventCharArrived |= hasEventChar;
    return type == TEventType::RxEvent || hasEventChar;
}

// The caller holds the lock. The event character stays noted until the queue is empty, even if it
// has been read already.
void TSerialDevice::Dequeue(std::size_t count)
{
    InputQueue.erase(0, count);
    if (InputQueue.empty())
        EventCharArrived = false;
    RegulateSender();
}

// The two limits keep the signal from flickering. With a queue of 1000, XoffLimit 200 and XonLimit
// 100, the peer is stopped at 800 bytes and goes on only when 100 are left. The caller holds the
// lock.
void TSerialDevice::RegulateSender()
{
    const bool filled = SenderStopped || InputQueueSize - InputQueue.size() <= Line.XoffLimit;
    const bool stop = filled && InputQueue.size() > Line.XonLimit;
    if (std::exchange(SenderStopped, stop) != stop)
        SignalSender(Tty, Line.FlowControl, !stop);
}
