/*
 * Runs the read and write dialogs against a simulated radio and checks the commands it received,
 * the messages shown, the timers and the resulting image. Transfer takes a dialog and a list of
 * steps, each a condition and the action due once it holds, so a test can step in at a chosen
 * point. The radio can be told to give wrong, late or missing replies. A pause timer set to an
 * hour holds the dialog there until the test fires, cancels or shortens it. Several tests end with
 * an ordinary transfer, to show that trouble leaves nothing behind.
 */
#include "platform/Settings.h"
#include "transfer/TransferTest.h"

#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <utility>

using namespace testing;
using namespace std::chrono_literals;
using enum TRadioVersion;

namespace {

TShownMessage TryAgain(const std::string& problem)
{
    return {problem + "\nPlease check and try again.", TMessageKind::Stop};
}

// As the condition of a step this holds at the first look, so the action waits for nothing in the
// radio or the dialog.
bool AtOnce()
{
    return true;
}

class Dialogs : public TTransferTest
{
protected:
    /// The radio gives these bytes for these commands.
    void Answer(std::map<std::string, std::string> replies)
    {
        // Drops the commands recorded so far, so that later checks see just those of the coming
        // transfer.
        Radio->TakeCommands();
        // A command that is not in the map yields nullopt, which leaves the reply to the radio's
        // normal behaviour. An empty map therefore ends earlier misbehaviour.
        Radio->Misbehave([replies = std::move(replies)](const std::string& command) {
            return replies.contains(command) ? std::optional(replies.at(command)) : std::nullopt;
        });
    }

    /// The radio gives `reply` for the command. If there is a `rest`, that meets the next command, and from
    /// then on each of the firmware's replies comes one command late.
    void FallBehindAt(const std::string& command, const std::string& reply, const std::string& rest,
                      const TRadioFirmware& firmware)
    {
        // The closure outlives this call, so it owns copies. The init-capture of the firmware
        // gives a non-const copy, which a plain copy of a const reference would not be.
        Radio->Misbehave([=, firmware = firmware, late = std::string()](const std::string& line) mutable {
            std::optional<std::string> bytes;
            if (line == command) {
                bytes = reply;
                late = rest;
            } else if (!late.empty()) {
                // Hands out the waiting bytes and stores this command's own answer in their place.
                // As that always ends in '\r', `late` never becomes empty again and the lag of one
                // reply lasts.
                bytes = std::exchange(late, firmware.Answer(line) + '\r');
            }
            return bytes;
        });
    }

    void ExpectWorking(TTransferForm& form)
    {
        // A finished read ends with DL 1 and a finished write with VMC 1,0, so the last command
        // shows whether the chain ran to its end.
        EXPECT_EQ(CommandsOfTransfer(form).back(), &form == &ReadForm ? "DL 1" : "VMC 1,0");
    }

    const std::array<TTransferForm*, 2> Both{&ReadForm, &WriteForm};
};

class RoundTrip : public TTransferTest, public WithParamInterface<std::tuple<TRadioVersion, bool>>
{
};

TEST_P(RoundTrip, AFullImageComesBackTheSame)
{
    Connect(std::get<0>(GetParam()), std::get<1>(GetParam()));
    Image = FullImageFor(Radio->Contents());
    const auto written = FieldsOf(Image);
    Transfer(WriteForm);
    // Back to defaults before the read, so that fields equal to the written ones must have come
    // from the radio.
    Image = NewImageFor(Radio->Contents());
    Transfer(ReadForm);
    EXPECT_THAT(FieldsOf(Image), ContainerEq(written));
    EXPECT_EQ(Radio->Contents().at("DL"), "0");
}

// Four versions with both values of the flag give eight runs.
INSTANTIATE_TEST_SUITE_P(Markets, RoundTrip, Combine(Values(Japan, General, Usa, Europe), Bool()));

TEST_F(Dialogs, HaveTheirTextsAndTimes)
{
    const TReadForm read(nullptr, Image);
    EXPECT_EQ(read.windowTitle(), "Read");
    EXPECT_EQ(WriteForm.windowTitle(), "Write");
    EXPECT_EQ(Find<QLabel>(read, "Label1")->text(), "Reading data from the Radio.");
    EXPECT_EQ(Find<QLabel>(WriteForm, "Label1")->text(), "Writing data to the Radio.");
    int number = 0;
    // The number grows before each look: Timer 1 has 2000 ms, Timer 2 has 1000, and so on to Timer
    // 5 with 10.
    for (const int interval : {2000, 1000, 300, 75, 10})
        EXPECT_EQ(Timer(read, ++number)->interval(), interval);
}

TEST_F(Dialogs, UseTheRequestedPortSpeedAndScope)
{
    // Line settings belong to the terminal and not to one descriptor, so this second opening sees
    // what the dialog has set.
    const int tty = open(Radio->DevicePath().c_str(), O_RDWR | O_NOCTTY);
    int number = 0;
    for (const speed_t speed : {B9600, B19200, B38400, B57600}) {
        ++number;
        // This must come before the next write. For number 2 both go to the same key, and the
        // radio's path has to win.
        TSettings().Write("Ports/COM2", "/dev/null");
        TSettings().Write("Ports/COM" + QString::number(number), Radio->DevicePath().c_str());
        // Port and speed share one number: COM1 goes with 9600 baud and COM4 with 57600.
        Request = {ScopeMenu, number, number};
        EXPECT_THAT(CommandsOfTransfer(ReadForm), AllOf(Contains("MUTE"), Not(Contains("VR 1"))));
        TSettings().Write("Ports/COM" + QString::number(number), "/dev/null");

        termios line{};
        tcgetattr(tty, &line);
        EXPECT_EQ(cfgetospeed(&line), speed);
        // The mask leaves just CS8 when the line has eight data bits, no parity, one stop bit and
        // no hardware flow control.
        EXPECT_EQ(line.c_cflag & (CSIZE | PARENB | CSTOPB | CRTSCTS), tcflag_t{CS8});
    }
    close(tty);
}

TEST_F(Dialogs, ProgressStartsAtRestAndIsClamped)
{
    const auto* bar = Find<QProgressBar>(ReadForm, "ProgressBar1");
    const auto cancelWithBar = [&](int position, int maximum) {
        // Captures by value because the step runs after cancelWithBar has returned and its
        // parameters are gone.
        return [=, this] {
            EXPECT_EQ(bar->value(), position);
            EXPECT_EQ(bar->maximum(), maximum);
            ClickCancel(ReadForm);
        };
    };
    Transfer(ReadForm);
    EXPECT_EQ(bar->value(), 331);
    FallSilentAt("TC 1");
    // The previous read left the bar at 331, so 0 of 1 shows that a new transfer resets it before
    // the link check is answered.
    Transfer(ReadForm, {{Received("TC 1"), cancelWithBar(0, 1)}});
    FallSilentAt("MR 0,0,006");
    Transfer(ReadForm, {{Received("MR 0,0,006"), cancelWithBar(5, 331)}});
}

TEST_F(Dialogs, ABusyOrMissingPortLeavesOnlyCancel)
{
    TSettings().Write("Ports/COM1", Folder.filePath("missing"));
    TPortComm rival;
    rival.SetCommPort(TCommPort::Com2);
    for (TTransferForm* form : Both) {
        rival.OpenCommport();
        // Port 1 has a path that does not exist and port 2 is held by the rival. Port 2 comes last
        // because ExpectWorking below uses the number left in Request, and that port works once
        // the rival lets go.
        for (const int port : {1, 2}) {
            Request.CommPortNumber = port;
            const auto cancel = [&] {
                ExpectAtRest(*form);
                // Escape must not set off Timer 3; the dialog stays up for the Cancel click that
                // follows.
                QTest::keyClick(form, Qt::Key_Escape);
                EXPECT_FALSE(Timer(*form, 3)->isActive());
                ClickCancel(*form);
            };
            Transfer(*form, {{AtOnce, cancel}});
            EXPECT_THAT(User.TakeMessages(), ElementsAre(TryAgain("COM port is invalid.")));
        }
        rival.CloseCommport();
        ExpectWorking(*form);
    }
}

TEST_F(Dialogs, ACancelLeavesNothingForTheNextTransfer)
{
    // Answered, the empty line meets a flag that was left set before the chain has started.
    Timer(WriteForm, 3)->setInterval(1h);
    // Keeps the chain from starting by itself, so the test decides whether the cancel or the start
    // comes first.
    Timer(WriteForm, 5)->setInterval(1h);
    const auto cancelThenStart = [&] {
        WriteForm.close();
        Fire(WriteForm, 5);
    };
    Transfer(WriteForm, {{AtOnce, cancelThenStart}});
    EXPECT_THAT(Radio->Commands(), ElementsAre("", "TC 1"));

    Answer({{"", "?\r"}});
    // Timer 1 guards the wait for a reply, so its stopping shows that the answer to the empty line
    // was taken.
    const auto lineWasTaken = [&] { return !Timer(WriteForm, 1)->isActive(); };
    Transfer(WriteForm, {{lineWasTaken, [&] { Fire(WriteForm, 5); }}});
    EXPECT_EQ(Radio->Commands().back(), "VMC 1,0");
}

TEST_F(Dialogs, EachMessageFindsThePortClosedAndAPartialReadStays)
{
    Radio->FillWithSamples();
    for (TTransferForm* form : Both) {
        // Runs while a message is up, when the port must already be closed. It refers to the loop
        // variable, so it has to be replaced after the loop before another message can appear.
        User.WhileShown = [&] {
            ClickCancel(*form);
            ExpectAtRest(*form);
        };
        Answer({{"ID", "ID XQ-R611\r"}});
        Transfer(*form);
        EXPECT_THAT(User.TakeMessages(), ElementsAre(TryAgain("The radio is invalid.")));
        EXPECT_EQ(Radio->Commands().back(), "ID");

        // Each dialog is stopped at its own command for channel 2, after channel 1 is done. Firing
        // Timer 1 brings the timeout without the wait.
        const std::string command = form == &ReadForm ? "MNA 0,002" : "MW 0,0,002";
        FallSilentAt(command);
        Transfer(*form, {{Received(command), [&] { Fire(*form, 1); }}});
        EXPECT_THAT(User.TakeMessages(), ElementsAre(Timeout));
        EXPECT_EQ(Image.GetField(TableMemory, 1, Field::MemoryName), "CH 1");
        // The name of channel 2 never came, so nothing of that channel may be stored.
        EXPECT_EQ(Image.GetMemoryRecord(2), "");
    }

    User.WhileShown = [&] { ExpectAtRest(WriteForm); };
    Image.SetRadioType("1,3,07,,,");
    Transfer(WriteForm);
    EXPECT_THAT(User.TakeMessages(), ElementsAre(TryAgain("The radio is invalid.")));
    EXPECT_EQ(Radio->Commands().back(), "TYD");
}

TEST_F(Dialogs, RefusedChannelsAreReportedOnceAtTheEnd)
{
    Image.SetMemoryRecord(5, "005,00050000000,0,0,0,0,0,0,09,0010,09,000600000,0,0,,,,SIX");
    User.WhileShown = [&] { ExpectAtRest(WriteForm); };
    Transfer(WriteForm);
    EXPECT_THAT(User.TakeMessages(), ElementsAre(TryAgain("The radio refused some channels.\n005")));
    // The refusal of channel 5 does not stop the chain: the write still gets to its last command
    // before the message.
    EXPECT_EQ(Radio->Commands().back(), "VMC 1,0");
    Image.ClearMemoryRecord(5);
    ExpectWorking(WriteForm);
}

TEST_F(Dialogs, ALineDuringAPauseMovesNothing)
{
    Connect(Europe);
    for (const int pause : {2, 4}) {
        const std::map<std::string, std::string> stubborn{{"BCN", "BCN 1\r"}, {"BCN 0", "N\r"}};
        Answer(pause == 2 ? stubborn : decltype(stubborn){});
        Timer(ReadForm, pause)->setInterval(1h);
        // Kept so that the wrapper can call it and endPause can put it back. Otherwise the second
        // round would wrap the first round's wrapper.
        const TCommEvent handler = ReadForm.PortComm1.OnCommEvent;
        bool lineTaken = false;
        const auto sendLine = [&] {
            // Empties the list, so front() below is the first command after this point. One sent
            // too early because of the stray line would show up there.
            Radio->TakeCommands();
            ReadForm.PortComm1.OnCommEvent = [&](TPortComm& port, std::uint32_t size) {
                handler(port, size);
                lineTaken = true;
            };
            Radio->Send("BCN 0\r");
        };
        const auto endPause = [&] {
            ReadForm.PortComm1.OnCommEvent = handler;
            EXPECT_FALSE(Timer(ReadForm, 1)->isActive());
            // A new interval restarts a running QTimer, so the pause now ends after 75 ms instead
            // of an hour.
            Timer(ReadForm, pause)->setInterval(75ms);
        };
        Transfer(ReadForm, {{[&] { return Timer(ReadForm, pause)->isActive(); }, sendLine},
                            {[&] { return lineTaken; }, endPause}});
        EXPECT_EQ(Radio->Commands().front(), pause == 2 ? "BCN 0" : "NAR 0");
    }
}

TEST_F(Dialogs, CancelInTheBeaconPauseSendsNothingMore)
{
    Answer({{"BCN", "BCN 1\r"}, {"BCN 0", "N\r"}});
    Timer(WriteForm, 2)->setInterval(1h);
    const auto cancel = [&] {
        ClickCancel(WriteForm);
        EXPECT_FALSE(Timer(WriteForm, 2)->isActive());
    };
    Transfer(WriteForm, {{[&] { return Timer(WriteForm, 2)->isActive(); }, cancel}});
    // BCN 0 appears once: it was refused, and the repeat that the pause leads to was never sent.
    EXPECT_THAT(Radio->Commands(), ElementsAre("", "TC 1", "AI 0", "BCN", "BCN 0"));
}

TEST_F(Dialogs, TheLinkCheckOutwaitsAStrayLine)
{
    Answer({{"TC 1", "\xFF\x01 noise\r"}});
    bool lineTaken = false;
    // The init-capture copies the old handler before the assignment replaces it. A reference would
    // make the new handler call itself without end.
    ReadForm.PortComm1.OnCommEvent = [&, handler = ReadForm.PortComm1.OnCommEvent](TPortComm& port,
                                                                                   std::uint32_t size) {
        handler(port, size);
        lineTaken = true;
    };
    const auto reply = [&] {
        EXPECT_TRUE(Timer(ReadForm, 1)->isActive());
        EXPECT_THAT(Radio->Commands(), ElementsAre("", "TC 1"));
        Radio->Send("TS 1\r");
    };
    Transfer(ReadForm, {{[&] { return lineTaken; }, reply}});
    EXPECT_EQ(Radio->Commands().back(), "DL 1");
}

TEST_F(Dialogs, TheLinkCheckPassesBehindACableThatBatches)
{
    Request.TransferScope = ScopeMenu;
    Radio->BatchEvery(2ms);
    for (TTransferForm* form : Both) {
        const std::vector<std::string> commands = CommandsOfTransfer(*form);
        // The answer to the empty line comes late. At the slow rate the ticks cut through the lines.
        for (const int bitRate : {0, 9600}) {
            Radio->PaceTo(bitRate);
            Answer({{"TC 1", "?\rTS 1\r"}});
            // The list starts with the empty line and TC 1, so commands[2] is the first one after
            // the link check. From there the slow rate has done its work and is lifted.
            Transfer(*form, {{Received(commands[2]), [&] { Radio->PaceTo(0); }}});
            EXPECT_EQ(Radio->TakeCommands(), commands);
        }
    }
}

TEST_F(Dialogs, ADamagedReadEndsRightOrWithAMessageAndTheNextIsExact)
{
    const TShownMessage invalidReply = TryAgain("The radio's reply is invalid.");
    // A second firmware with the same samples supplies the correct replies, which are then
    // damaged.
    TRadioFirmware healthy(General);
    healthy.FillWithSamples(2);
    Radio->FillWithSamples(2);
    const std::vector<std::string> commands = CommandsOfTransfer(ReadForm);
    const auto fields = FieldsOf(Image);
    User.WhileShown = [&] { ExpectAtRest(ReadForm); };

    // Channel 200 is empty, and L0 after it is in use.
    for (const std::string command : {"MR 0,0,002", "MR 0,0,200", "PF 3", "TYD"}) {
        const std::string reply = healthy.Answer(command) + '\r';
        for (const std::string& damaged :
             {'x' + reply, reply + reply, "?\r" + reply, "$GPGGA,,,,,,,\r" + reply}) {
            // Two lines arrive together, or the second only after the next command.
            for (const std::size_t cut : {damaged.size(), damaged.find('\r') + 1}) {
                SCOPED_TRACE(PrintToString(damaged) + " cut at " + std::to_string(cut));
                FallBehindAt(command, damaged.substr(0, cut), damaged.substr(cut), healthy);
                Transfer(ReadForm);
                // Either outcome will do, one message or an exact image. What must not happen is a
                // wrong image in silence.
                if (const auto messages = User.TakeMessages(); !messages.empty())
                    EXPECT_THAT(messages, ElementsAre(invalidReply));
                else
                    EXPECT_TRUE(FieldsOf(Image) == fields) << "a wrong image without a message";
                // This comes first because it runs the healthy read that fills Image for the next
                // check.
                EXPECT_EQ(CommandsOfTransfer(ReadForm), commands);
                EXPECT_EQ(FieldsOf(Image), fields);
            }
        }
    }
}

TEST_F(Dialogs, EndlessNoiseEndsInTheTimeout)
{
    FallSilentAt("TC 1");
    QTimer noise;
    // A line every 5 ms would hold off the timeout forever if each one restarted it.
    noise.callOnTimeout([&] { Radio->Send("$GPGGA,,,,\r\n"); });
    noise.start(5ms);
    Transfer(ReadForm);
    EXPECT_THAT(User.TakeMessages(), ElementsAre(Timeout));
    noise.stop();
    ExpectWorking(ReadForm);
}

TEST_F(Dialogs, FragmentsAndOverLongLinesDoNotPutTheChainOutOfStep)
{
    Request.TransferScope = ScopeMenu;
    Radio->PaceTo(115200);
    Radio->Set("PP", std::string(3000, 'x'));
    // Asked for after the long line, this value would be wrong if leftover x's were taken for a
    // reply.
    Radio->Set("UMSG", "3");
    Transfer(ReadForm);
    EXPECT_EQ(Image.GetRadioMenuItem(RadioItem::PowerOnMessage), "WELCOME");
    EXPECT_EQ(Image.GetTncMenuItem(TncItem::PacketPath), std::string(79, 'x'));
    EXPECT_EQ(Image.GetTncMenuItem(TncItem::MessageTextInUse), "3");
}

TEST_F(Dialogs, ACablePulledBeforeAReplyEndsInTheTimeout)
{
    for (TTransferForm* form : Both) {
        FallSilentAt("DL 1");
        // Silence at DL 1 keeps a reply from slipping in before the cable is out.
        Transfer(*form, {{Received("DL 1"), [&] { Radio->PullCable(); }}, {AtOnce, [&] { Fire(*form, 1); }}});
        EXPECT_THAT(User.TakeMessages(), ElementsAre(Timeout));
        Connect(General);
        ExpectWorking(*form);
    }
}

TEST_F(Dialogs, ACablePulledBeforeACommandBringsTheExceptionBoxAndCancelWorks)
{
    for (const int pause : {5, 4}) {
        Connect(Europe);
        Timer(WriteForm, pause)->setInterval(1h);
        const auto pull = [&] {
            Radio->PullCable();
            // Ending the pause by hand makes the next command meet the dead port. As that write
            // fails, no wait for a reply may begin.
            Fire(WriteForm, pause);
            EXPECT_FALSE(Timer(WriteForm, 1)->isActive());
        };
        Transfer(WriteForm, {{[&] { return Timer(WriteForm, pause)->isActive(); }, pull},
                             {AtOnce, [&] { ClickCancel(WriteForm); }}});
        EXPECT_THAT(User.TakeMessages(),
                    ElementsAre(TShownMessage{"Communication Write Error  ErrorMask=2", TMessageKind::Stop}));
        Timer(WriteForm, pause)->setInterval(10ms);
        Connect(General);
        ExpectWorking(WriteForm);
    }
}

} // namespace
