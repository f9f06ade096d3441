/*
 * Drives a serial port over a pseudo-terminal, whose far end plays the other device and shows the
 * line settings. The fixture maps COM1 to the cable, and its handler reads the bytes of each event
 * into Events, which the tests compare and empty. Events come through the Qt event loop, so a test
 * decides when they are handled: Arrive only waits for the bytes, ExpectEvents lets the loop run.
 * A second port, a plain descriptor or an unplugged cable brings about the failures.
 */
#include "serial/PortComm.h"

#include "platform/Settings.h"
#include "radio/PseudoTerminal.h"
#include "support/GuiTest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <asm/termbits.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <utility>

using namespace testing;

namespace {

auto Fails(const std::string& message)
{
    return ThrowsMessage<ECommError>(StrEq(message));
}

const std::string CannotOpen = "CommOpen Error,invalid HANDLE:0xFFFFFFFF";

class PortComm : public TGuiTest
{
protected:
    PortComm()
    {
        Connect("COM1", Cable.DevicePath().c_str());
        Port.OnCommEvent = [this](TPortComm& sender, std::uint32_t size) {
            EXPECT_EQ(std::this_thread::get_id(), GuiThread);
            Events.push_back(sender.ReadStringData(size));
        };
    }

    static void Connect(const QString& port, const QString& device)
    {
        TSettings().Write("Ports/" + port, device);
    }

    void OpenForLines()
    {
        Port.SetEventType(TEventType::CharEvent);
        Port.SetEventChar('\r');
        Port.OpenCommport();
    }

    /// Returns once the bytes are in the input queue, without handling any event.
    void Arrive(const std::string& bytes)
    {
        const int expected = Port.CountInBuff() + static_cast<int>(bytes.size());
        Cable.Send(bytes);
        // Polls without WaitUntil, which would handle the very event that a test wants to leave
        // pending.
        for (const QDeadlineTimer patience(30'000); Port.CountInBuff() < expected; std::this_thread::yield())
            ASSERT_FALSE(patience.hasExpired());
    }

    void ExpectEvents(const std::vector<std::string>& expected)
    {
        // One pass of the loop first: for an empty list WaitUntil is satisfied at once, and an
        // event that should not have come would go unseen.
        QCoreApplication::processEvents();
        EXPECT_TRUE(WaitUntil([&] { return Events.size() >= expected.size(); }));
        EXPECT_EQ(std::exchange(Events, {}), expected);
    }

    std::string Sent(std::size_t count) const
    {
        std::string bytes;
        // Bytes may come in pieces, so each poll adds to them. A surplus that comes with the last
        // piece is returned too, and fails the comparison.
        EXPECT_TRUE(WaitUntil([&] { return (bytes += Cable.Receive()).size() >= count; }));
        return bytes;
    }

    termios2 Line() const
    {
        // termios2 gives the speed as a plain number, which also covers rates without a B
        // constant, such as 14400.
        termios2 mode{};
        EXPECT_EQ(ioctl(Cable.FarEnd(), TCGETS2, &mode), 0);
        return mode;
    }

    const std::thread::id GuiThread = std::this_thread::get_id();
    // Stands before Port, so that the port is destroyed first and closes while its device still
    // exists.
    TPseudoTerminal Cable;
    TPortComm Port;
    std::vector<std::string> Events;
};

TEST_F(PortComm, NamesMapToTheSettingsOrTheDefaults)
{
    EXPECT_EQ(DeviceOfPort("COM1"), Cable.DevicePath());
    EXPECT_EQ(DeviceOfPort("COM2"), "/dev/ttyS1");
    EXPECT_EQ(DeviceOfPort("COM3"), "/dev/ttyUSB0");
    EXPECT_EQ(DeviceOfPort("COM4"), "/dev/ttyUSB1");
    for (const char* name : {"COM5", "com1", "", "/dev/ptmx"})
        EXPECT_FALSE(Port.CheckCommportValid(name)) << name;
}

TEST_F(PortComm, AClosedPortRefusesDataAndIgnoresTheRest)
{
    EXPECT_THAT([&] { Port.ReadStringData(1); }, Fails("Have not started communications"));
    EXPECT_THAT([&] { Port.WriteStringData("x"); }, Fails("Have not started communications"));
    for (const auto operation :
         {&TPortComm::WriteStop, &TPortComm::WriteRestart, &TPortComm::ClearInBuff, &TPortComm::ClearOutBuff,
          &TPortComm::CreateCommEvent, &TPortComm::CloseCommport})
        (Port.*operation)();
    EXPECT_EQ(Port.CountInBuff(), -1);
    EXPECT_EQ(Port.CountOutBuff(), -1);
    EXPECT_THAT(Events, IsEmpty());
}

TEST_F(PortComm, WhatIsMissingOrNoTtyDoesNotOpen)
{
    Port.SetCommPort(TCommPort::Com2);
    for (const QString& device : {Folder.filePath("missing"), Folder.path(), QString("/dev/null")}) {
        Connect("COM2", device);
        EXPECT_FALSE(Port.CheckCommportValid("COM2"));
        EXPECT_THAT([&] { Port.OpenCommport(); }, Fails(CannotOpen));
        EXPECT_FALSE(Port.GetPortStatus());
    }
    Port.SetCommPort(TCommPort::Com1);
    Port.OpenCommport();
    EXPECT_TRUE(Port.GetPortStatus());
}

TEST_F(PortComm, APortHasOneOwnerAtATime)
{
    TPortComm other;
    Port.OpenCommport();
    EXPECT_TRUE(Port.CheckCommportValid("COM1"));
    EXPECT_FALSE(other.CheckCommportValid("COM1"));
    EXPECT_THAT([&] { other.OpenCommport(); }, Fails(CannotOpen));
    Port.CloseCommport();
    EXPECT_TRUE(other.CheckCommportValid("COM1"));

    // Other programs use one of the two ways only.
    const int foreign = open(Cable.DevicePath().c_str(), O_RDWR | O_NOCTTY);
    // Exclusive mode alone and then a file lock alone must each make the port count as taken.
    ioctl(foreign, TIOCEXCL);
    EXPECT_FALSE(Port.CheckCommportValid("COM1"));
    ioctl(foreign, TIOCNXCL);
    flock(foreign, LOCK_EX);
    EXPECT_FALSE(Port.CheckCommportValid("COM1"));
    close(foreign);
    EXPECT_TRUE(Port.CheckCommportValid("COM1"));
}

TEST_F(PortComm, AnotherPortTakesEffectAtTheNextOpening)
{
    const TPseudoTerminal second;
    Connect("COM2", second.DevicePath().c_str());
    Port.OpenCommport();
    Port.SetCommPort(TCommPort::Com2);
    // The port is still open, so this call keeps it on COM1, and the 1 comes out of the first
    // cable.
    Port.OpenCommport();
    Port.WriteStringData("1");
    EXPECT_EQ(Sent(1), "1");

    Port.CloseCommport();
    Port.OpenCommport();
    Port.WriteStringData("2");
    EXPECT_TRUE(WaitUntil([&] { return second.Receive() == "2"; }));
}

TEST_F(PortComm, LineSettingsReachTheDevice)
{
    Port.SetStopBits(TStopBits::_2bit);
    Port.SetFlowControl(TFlowControl::RtsCts);
    Port.SetParity(TParity::Mark); // a pseudo-terminal has neither parity nor short bytes, but must open
    Port.SetByteSize(TByteSize::_7bit);
    Port.OpenCommport();
    EXPECT_EQ(Line().c_ospeed, 9600U);
    EXPECT_EQ(Line().c_cflag & (CSTOPB | CRTSCTS | CMSPAR | PARODD), CSTOPB | CRTSCTS | CMSPAR | PARODD);

    Port.SetStopBits(TStopBits::_1bit);
    Port.SetFlowControl(TFlowControl::Disable);
    EXPECT_EQ(Line().c_cflag & (CSTOPB | CRTSCTS), 0U);

    int rate = 0;
    // In the order of TBaudRate, whose values are counted up from 0 below.
    for (const unsigned bitRate :
         {600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600, 115200, 128000}) {
        Port.SetBaudRate(static_cast<TBaudRate>(rate++));
        EXPECT_EQ(Line().c_ospeed, bitRate);
    }
}

TEST_F(PortComm, ASpeedThatTheDeviceDoesNotTakeIsAnError)
{
    Port.OpenCommport();
    termios locked{};
    // Bits set here are frozen as they are, so the line stays at 9600. An open port reports that
    // from the setter; a closed one takes the value and fails on opening, and must not keep hold
    // of the device.
    locked.c_cflag = CBAUD;
    if (ioctl(Cable.FarEnd(), TIOCSLCKTRMIOS, &locked) != 0)
        GTEST_SKIP() << "only root can lock the speed of a tty";

    EXPECT_THAT([&] { Port.SetBaudRate(TBaudRate::__57600bps); },
                Fails("The port cannot be set to 57600 bps."));
    Port.CloseCommport();
    Port.SetBaudRate(TBaudRate::__14400bps);
    EXPECT_THAT([&] { Port.OpenCommport(); }, Fails("The port cannot be set to 14400 bps."));
    EXPECT_FALSE(Port.GetPortStatus());
    EXPECT_TRUE(Port.CheckCommportValid("COM1"));
}

TEST_F(PortComm, EveryByteValuePassesBothWaysUnchanged)
{
    std::string bytes;
    // Among the 256 are CR, NUL, XON and XOFF, which a tty in another mode would change or
    // swallow.
    for (int value = 0; value < 256; ++value)
        bytes += static_cast<char>(value);
    Port.OpenCommport();
    Cable.Send(bytes);
    EXPECT_EQ(Port.ReadStringData(bytes.size()), bytes);
    Port.WriteStringData(bytes);
    EXPECT_EQ(Sent(bytes.size()), bytes);
}

TEST_F(PortComm, AWriteMustBeSmallerThanTheOutputQueue)
{
    Port.SetOutBuffSize(1024);
    Port.OpenCommport();
    EXPECT_THAT([&] { Port.WriteStringData(std::string(1024, 'x')); }, Fails("Too much write data"));
    Port.WriteStringData(std::string(1023, 'y'));
    EXPECT_EQ(Sent(1023), std::string(1023, 'y'));
}

TEST_F(PortComm, AShortReadEndsAndLeavesTheRestOfTheBuffer)
{
    Port.OpenCommport();
    Arrive("ab");
    std::string buffer = "....";
    Port.ReadData(buffer.data(), buffer.size());
    EXPECT_EQ(buffer, "ab..");
}

TEST_F(PortComm, TheEventCharacterRaisesOneEventForAllThatWaits)
{
    OpenForLines();
    Arrive("TS 1");
    ExpectEvents({});
    Arrive("\r");
    ExpectEvents({"TS 1\r"});
    // Both lines are in before any event is handled, so the first event has to take them together.
    Arrive("A\r");
    Arrive("B\r");
    ExpectEvents({"A\rB\r"});
}

TEST_F(PortComm, AnyByteRaisesTheEventFromTheThresholdOn)
{
    Port.OpenCommport();
    Arrive(std::string(255, 'x'));
    ExpectEvents({});
    Arrive("x");
    ExpectEvents({std::string(256, 'x')});
}

TEST_F(PortComm, ALineThatIsGoneRaisesNothing)
{
    OpenForLines();
    Arrive("purged\r");
    // The event for the purged line may still be pending; it must not deliver the half line that
    // follows.
    Port.ClearInBuff();
    Arrive("half");
    ExpectEvents({});

    Arrive("closed\r");
    Port.CloseCommport();
    ExpectEvents({});

    Cable.Send("before the opening\r");
    Port.OpenCommport();
    Arrive("new\r");
    ExpectEvents({"new\r"});
}

TEST_F(PortComm, AFullQueueDropsBytesButSeesTheEventCharacter)
{
    Port.SetInBuffSize(8);
    OpenForLines();
    // Sent without Arrive, which would wait in vain for 17 bytes in a queue of 8.
    Cable.Send("0123456789abcdef\r");
    ExpectEvents({"01234567"});
}

TEST_F(PortComm, XonXoffWorksBothWays)
{
    Port.SetInBuffSize(16);
    Port.SetXonSendSize(4);
    Port.SetXoffSendSize(12);
    Port.SetFlowControl(TFlowControl::XonXoff);
    Port.OpenCommport();

    // 11 bytes stay below the mark of 12; the next one makes the port send XOFF. Reading 7 leaves
    // 5, still above 4, so b goes out first; reading 1 more leaves 4 and brings XON.
    Arrive(std::string(11, 'x'));
    Port.WriteStringData("a");
    Arrive("x");
    Port.ReadStringData(7);
    Port.WriteStringData("b");
    Port.ReadStringData(1);
    EXPECT_EQ(Sent(4), "a\x13"
                       "b\x11");

    // Once the x is counted, the XOFF ahead of it has been taken in, so the write is sure to find
    // the line stopped. It times out, and c is dropped: only d arrives later.
    Cable.Send("\x13");
    Arrive("x");
    EXPECT_THAT([&] { Port.WriteStringData("c"); }, Fails("Write data Timeout"));
    Cable.Send("\x11");
    Port.WriteStringData("d");
    EXPECT_EQ(Sent(1), "d");
}

TEST_F(PortComm, AHandlerMayCloseThePortOrThrow)
{
    // The read after closing throws inside the handler; this has to end in a message box, not in
    // the event loop.
    Port.OnCommEvent = [](TPortComm& sender, std::uint32_t) {
        sender.CloseCommport();
        sender.ReadStringData(1);
    };
    OpenForLines();
    Cable.Send("\r");
    ASSERT_TRUE(WaitUntil([&] { return !Port.GetPortStatus(); }));
    EXPECT_THAT(User.TakeMessages(),
                ElementsAre(TShownMessage{"Have not started communications", TMessageKind::Stop}));
}

TEST_F(PortComm, AVanishedDeviceEndsTheThreadAndFailsEachAccess)
{
    Port.OpenCommport();
    const long threads = DescriptorsAndThreads().second;
    Cable.Unplug();
    // The port's thread has to end by itself, with the port still open.
    EXPECT_TRUE(WaitUntil([&] { return DescriptorsAndThreads().second < threads; }));
    EXPECT_THAT([&] { Port.ReadStringData(1); }, Fails("Communication Read Error  ErrorMask=2"));
    EXPECT_THAT([&] { Port.WriteStringData("x"); }, Fails("Communication Write Error  ErrorMask=2"));
}

TEST_F(PortComm, LeavesNoDescriptorOrThread)
{
    std::thread([] {}).join(); // a sanitizer starts a thread of its own with the first one
    Connect("COM2", "/dev/null");
    const auto before = DescriptorsAndThreads();
    for (int i = 0; i < 20; ++i) {
        TPortComm port;
        EXPECT_TRUE(port.CheckCommportValid("COM1"));
        EXPECT_FALSE(port.CheckCommportValid("COM2"));
        port.OpenCommport();
        port.OpenCommport();
        // More than the 256 bytes of the threshold, so a port may be destroyed with an event on
        // its way.
        Cable.Send(std::string(300, 'x'));
    }
    // Descriptors must be gone at once, while a thread may take a moment to leave the count.
    EXPECT_EQ(DescriptorsAndThreads().first, before.first);
    EXPECT_TRUE(WaitUntil([&] { return DescriptorsAndThreads().second <= before.second; }));
}

} // namespace
