/*
 * Supplies the entry point of the fuzz targets and the checks that they share. The first input
 * byte picks the market of a new image and the rest goes to the target's Fuzz, which calls back
 * into RequireSound. That check ends in a simulated write, where RunChain feeds the replies of an
 * agreeing radio to the chain. A broken rule reaches Require, which aborts, so that the fuzzer
 * reports the input.
 */
#include "fuzz/Fuzz.h"

#include "support/Fixtures.h"
#include "support/Soundness.h"
#include "transfer/WriteChain.h"

#include <iostream>

void Require(bool condition, std::string_view finding)
{
    if (condition)
        return;
    std::cerr << "Finding: " << finding << '\n';
    std::abort();
}

std::string Agreement(const std::string& command)
{
    if (command == "TC 1")
        return "TS 1";
    return command == "ID" ? "ID XQ-R610" : command;
}

TNextMove RunChain(TCommandChain& chain, const std::function<std::string(const std::string&)>& replyTo)
{
    constexpr int MostCommands = 1000;
    TNextMove move = chain.Start();
    const auto sends = [&move] {
        using enum TNextMove;
        return move == Send || move == SendAfterBeaconPause || move == SendAfterBandPause;
    };
    for (int sent = 0; sends(); ++sent) {
        // Without this bound an endless chain would look like a hang; the 1001st command is the
        // finding.
        Require(sent < MostCommands, "a chain does not end");
        Require(!chain.Command().empty() && IsOneLine(chain.Command()), chain.Command());
        move = chain.Reply(replyTo(chain.Command()) + '\r');
    }
    return move;
}

void RequireWritable(const TRadioImage& image)
{
    TWriteChain chain(image, ScopeAll);
    const TNextMove end = RunChain(chain, [&image](const std::string& command) {
        // An echo would carry no market, so the type query is answered with the image's own.
        return command == "TYD" ? std::string("TYD 1,") + static_cast<char>(image.Market())
                                : Agreement(command);
    });
    Require(end == TNextMove::Done && chain.RefusedChannels().empty(), "a write to a willing radio failed");
}

void RequireSound(const TRadioImage& image, std::string_view comment)
{
    const std::string fault = FaultOf(image, comment);
    Require(fault.empty(), fault);
    RequireWritable(image);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 0) {
        TRadioImage image = NewImage(AllMarkets[data[0] % AllMarkets.size()]);
        Fuzz(image, {reinterpret_cast<const char*>(data) + 1, size - 1});
    }
    return 0;
}
