#include "fuzz/Fuzz.h"
#include "image/Defaults.h"
#include "support/Soundness.h"
#include "transfer/ReadChain.h"

#include <set>

namespace {

/// A radio that answers from a script of lines ended by CR:
///
///     MNA 0,001,Home   the reply to the command that it begins with
///     MNA 0,001=?      a garbled reply to that command
///     *1               the value for every other command
class TScriptedRadio
{
public:
    explicit TScriptedRadio(std::string_view script)
    {
        while (!script.empty()) {
            const std::string_view line = script.substr(0, script.find('\r'));
            script.remove_prefix(std::min(line.size() + 1, script.size()));
            Lines.emplace(line);
        }
    }

    std::string ReplyTo(const std::string& command)
    {
        const char separator = command.find(' ') == std::string::npos ? ' ' : ',';
        if (const auto garbage = After(command + '=')) {
            Garbled = true;
            return *garbage;
        }
        if (const auto value = After(command + separator))
            return command + separator + *value;
        const auto value = After("*");
        return value && Agreement(command) == command ? command + separator + *value : Agreement(command);
    }

    bool Garbled = false;

private:
    /// The rest of a line that begins with `start`.
    std::optional<std::string> After(const std::string& start) const
    {
        const auto line = Lines.lower_bound(start);
        if (line == Lines.end() || !line->starts_with(start))
            return std::nullopt;
        return line->substr(start.size());
    }

    std::set<std::string> Lines;
};

} // namespace

/// The input is the script of a radio that is read. However the read ends, the image has to be sound.
void Fuzz(TRadioImage& image, std::string_view input)
{
    TScriptedRadio radio(input);
    TReadChain chain(image, ScopeAll);
    RunChain(chain, [&radio](const std::string& command) { return radio.ReplyTo(command); });
    SetDefaultWideBandVfos(image);

    // A file has no place for a TAB inside a value, nor for a record under another slot's key.
    if (radio.Garbled || input.find('\t') != std::string_view::npos) {
        const std::string fault = FaultInTexts(image, "");
        Require(fault.empty(), fault);
        RequireWritable(image);
        image = Reopened(image);
    }
    RequireSound(image);
}
