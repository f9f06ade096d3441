#pragma once

#include <array>
#include <map>
#include <string>

enum class TRadioVersion { Japan, General, Usa, Europe };

/// All that a radio holds, each value under the command that asks for it and without that command's echo:
/// "MNA 0,001" has "HOME", "MUTE" has "0". The narrow flag of band code 2 is under "NAR band 2".
using TRadioContents = std::map<std::string, std::string>;

/// What an XQ-R610 answers. It says "N" to what it cannot do, and "?" to what it does not know.
class TRadioFirmware
{
public:
    /// A radio without memories. Only the U.S.A. version has the wide band, unless it is asked for.
    explicit TRadioFirmware(TRadioVersion version, bool wideBand = false);

    /// Both without the line end.
    std::string Answer(const std::string& command);

    /// Channels from 001 on, every third of them split, and the edges L0 and U0, and two DTMF memories.
    void FillWithSamples(int channelCount);

    TRadioContents Contents;

private:
    void AddBands(TRadioVersion version, bool wideBand);
    void AddSettings(TRadioVersion version);
    bool CanTune(const std::string& frequency) const;

    std::string Tell(const std::string& query) const;
    bool Store(const std::string& word, const std::string& arguments);
    bool StoreChannel(const std::string& word, const std::string& arguments);
    bool Replace(const std::string& query, const std::string& value);
    std::string NarrowKey(bool sideB) const { return "NAR band " + ShownBands[sideB ? 1 : 0]; }

    std::map<int, int> Coverage; ///< from the lowest to the highest MHz
    std::array<std::string, 2> ShownBands{"2", "7"};
};
