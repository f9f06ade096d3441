#pragma once

#include "transfer/CommandChain.h"

/// Each target defines this. The first byte of an input has picked the market of the new `image`.
void Fuzz(TRadioImage& image, std::string_view input);

/// Ends the run with a finding unless the condition holds.
void Require(bool condition, std::string_view finding);

/// The reply of a radio that agrees to everything.
std::string Agreement(const std::string& command);

/// Runs a chain for as long as it sends, and checks its commands. Gives its last move.
TNextMove RunChain(TCommandChain& chain, const std::function<std::string(const std::string&)>& replyTo);

/// Checks the commands of a write of everything.
void RequireWritable(const TRadioImage& image);

/// Takes the image on into a file, the listing and the commands of a write.
void RequireSound(const TRadioImage& image, std::string_view comment = {});
