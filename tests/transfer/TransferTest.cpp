/*
 * Runs a transfer dialog against the simulated radio and steers it from inside its own event loop.
 * The constructor stretches each form's Timer1 to an hour, then Connect stores the radio's device
 * path under COM2 and renews the document. While Run blocks, a polling timer in Transfer plays the
 * cues, whose conditions often come from Received and whose actions can call Fire or ClickCancel.
 */
#include "transfer/TransferTest.h"

#include "platform/Settings.h"

#include <QTest>

using namespace std::chrono_literals;

TTransferTest::TTransferTest()
{
    Timer(ReadForm, 1)->setInterval(1h);
    Timer(WriteForm, 1)->setInterval(1h);
    Connect(TRadioVersion::General);
}

void TTransferTest::Connect(TRadioVersion version, bool wideBand)
{
    Radio.emplace(version, wideBand);
    TSettings().Write("Ports/COM2", Radio->DevicePath().c_str());
    Image = NewImageFor(Radio->Contents());
}

void TTransferTest::Transfer(TTransferForm& form, std::deque<TCue> cues)
{
    const QDeadlineTimer patience(60s);
    QTimer watch;
    watch.callOnTimeout([&] {
        if (patience.hasExpired()) {
            ADD_FAILURE() << "the transfer hangs";
            // Closing the form lets Run return, so a stuck transfer fails after 60 s instead of
            // blocking the test run.
            form.Close();
        } else if (!cues.empty() && cues.front().When()) {
            // Copied and removed before it runs, so an action that spins the event loop cannot
            // start the same cue twice.
            const TCue cue = cues.front();
            cues.pop_front();
            cue.Do();
        }
    });
    watch.start(1ms);
    form.Run(Request);
    EXPECT_EQ(cues.size(), 0U) << "the dialog closed too early";
    ExpectAtRest(form);
}

std::vector<std::string> TTransferTest::CommandsOfTransfer(TTransferForm& form)
{
    Radio->Misbehave({});
    // Drops commands from earlier transfers, so the result holds this one's alone.
    Radio->TakeCommands();
    Transfer(form);
    EXPECT_THAT(User.TakeMessages(), testing::IsEmpty());
    return Radio->TakeCommands();
}

void TTransferTest::FallSilentAt(const std::string& command)
{
    Radio->TakeCommands();
    Radio->Misbehave([command](const std::string& line) {
        return line == command ? std::optional<std::string>("") : std::nullopt;
    });
}

// A command left from an earlier transfer satisfies this at once, unless TakeCommands came first.
std::function<bool()> TTransferTest::Received(const std::string& command) const
{
    return [this, command] { return std::ranges::count(Radio->Commands(), command) > 0; };
}

TTimer* TTransferTest::Timer(const TTransferForm& form, int number)
{
    return Find<TTimer>(form, "Timer" + QString::number(number));
}

void TTransferTest::Fire(const TTransferForm& form, int timer)
{
    EXPECT_TRUE(Timer(form, timer)->isActive()) << "Timer" << timer;
    // Stopped before the signal, so that a restart by the handler survives.
    Timer(form, timer)->Stop();
    QMetaObject::invokeMethod(Timer(form, timer), "timeout");
}

void TTransferTest::ClickCancel(const TTransferForm& form)
{
    QTest::mouseClick(Find(form, "Button1"), Qt::LeftButton);
}

void TTransferTest::ExpectAtRest(const TTransferForm& form)
{
    EXPECT_FALSE(form.PortComm1.GetPortStatus());
    for (int number = 1; number <= 5; ++number)
        EXPECT_FALSE(Timer(form, number)->isActive()) << "Timer" << number;
}
