/*
 * Breaks a read or a write at one command after another and checks that the link recovers. BreakAt
 * makes the radio swallow one command, then ends the wait by a cancel or a timeout. After each
 * break a complete transfer has to send the same commands as before and leave image and radio as
 * they were. At the end neither descriptors nor threads may have piled up. The steps are dealt out
 * over four shards.
 */
#include "transfer/TransferTest.h"

#include <QThreadPool>

#include <sched.h>

using namespace testing;
using namespace std::chrono_literals;

namespace {

enum TDirection { Reading, Writing };
enum TBreak { CancelBeforeReply, CancelWithoutReply, Silence };

constexpr int ShardCount = 4;

/// Without the threads that Qt keeps for painting.
std::pair<long, long> OwnResources()
{
    QThreadPool::globalInstance()->waitForDone();
    return DescriptorsAndThreads();
}

/// Breaks a transfer at each of its commands in turn. The European radio has the longest chain.
class BrokenLink : public TTransferTest, public WithParamInterface<std::tuple<TDirection, TBreak, int>>
{
protected:
    // Each line wakes three threads in turn, which is several times faster on one processor than across them.
    BrokenLink()
    {
        sched_getaffinity(0, sizeof Processors, &Processors);
        cpu_set_t current{};
        CPU_SET(sched_getcpu(), &current);
        sched_setaffinity(0, sizeof current, &current);
    }

    // The pinning would outlast this test, as it applies to the thread.
    ~BrokenLink() override { sched_setaffinity(0, sizeof Processors, &Processors); }

    void BreakAt(TTransferForm& form, std::size_t step, TBreak how)
    {
        // Counts down to the command to swallow: with step 2, commands 0 and 1 pass and 2 gets no
        // reply. The counter then wraps round to a huge number, so later commands pass again.
        Radio->Misbehave([left = step](const std::string&) mutable {
            return left-- == 0 ? std::optional<std::string>("") : std::nullopt;
        });
        const auto reached = [&] { return Radio->Commands().size() > step; };
        const auto breakLink = [&] {
            if (how != Silence)
                ClickCancel(form);
            if (how == CancelBeforeReply)
                Radio->Send("TS 1\r");
            else
                Fire(form, how == Silence ? 1 : 3);
        };
        Transfer(form, {{reached, breakLink}});
        EXPECT_EQ(User.TakeMessages(), std::vector(how == Silence ? 1 : 0, Timeout));
        EXPECT_EQ(Radio->Commands().size(), step + 1);
    }

    cpu_set_t Processors{};
};

TEST_P(BrokenLink, EndsCleanlyAndTheNextTransferWorks)
{
    // Shard 0 breaks at steps 1, 5, 9 and so on, shard 3 at 4, 8, 12.
    const auto [direction, how, shard] = GetParam();
    TTransferForm& form = direction == Reading ? static_cast<TTransferForm&>(ReadForm) : WriteForm;
    form.setUpdatesEnabled(false);
    // Too long to run out by itself, so that only Fire ends this wait.
    Timer(form, 3)->setInterval(1h);
    for (const int pause : {2, 4, 5})
        Timer(form, pause)->setInterval(0ms);

    Connect(TRadioVersion::Europe, true);
    Radio->FillWithSamples(3);
    // Fills the image from the radio first, so that a later write sends what the radio already
    // holds.
    CommandsOfTransfer(ReadForm);
    const std::vector<std::string> commands = CommandsOfTransfer(form);
    const auto fields = FieldsOf(Image);
    const TRadioContents contents = Radio->Contents();
    const auto resources = OwnResources();

    // Step 0 is the empty line, which awaits no reply.
    for (std::size_t step = 1 + shard; step < commands.size() && !HasFailure(); step += ShardCount) {
        SCOPED_TRACE(commands[step]);
        BreakAt(form, step, how);
        EXPECT_EQ(CommandsOfTransfer(form), commands);
        EXPECT_EQ(FieldsOf(Image), fields);
        EXPECT_EQ(Radio->Contents(), contents);
    }
    EXPECT_EQ(OwnResources().first, resources.first);
    EXPECT_TRUE(WaitUntil([&] { return OwnResources().second <= resources.second; }));
}

INSTANTIATE_TEST_SUITE_P(AtEveryStep, BrokenLink,
                         Combine(Values(Reading, Writing),
                                 Values(CancelBeforeReply, CancelWithoutReply, Silence),
                                 Range(0, ShardCount)));

} // namespace
