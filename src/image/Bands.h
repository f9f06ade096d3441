#pragma once

#include "image/RadioImage.h"
#include "image/ValueTables.h"

/// Only a radio with the wide band set has the 118, 200, 300 and 1200 MHz bands.
constexpr bool IsWideBandOnly(TBandIndex band)
{
    return band != Band144 && band != BandS144 && band != Band430 && band != BandS430;
}

/// The two bands that transmit. Each has an output power and a CALL channel.
constexpr std::array<TBandIndex, CallChannelCount> TransmitBands{Band144, Band430};

constexpr bool IsTransmitBand(TBandIndex band)
{
    return band == Band144 || band == Band430;
}

/// The bands that this radio has, in the order of the VFO list.
std::vector<TBandIndex> BandsOf(const TRadioImage& image);

/// "144MHz", "S430MHz" and so on.
std::string BandLabel(TBandIndex band, TMarket market);

/// The band of a frequency in MHz, of one in Hz without leading zeros, or of a band label.
TBandIndex TextToBandIndex(const TRadioImage& image, std::string_view text);

/// Whole MHz; the range includes all of its last MHz.
struct TMhzRange
{
    int Lower = 0;
    int Upper = 0;

    bool IsUsable() const { return Lower > 0 && Lower <= Upper && Upper <= 9999; }
    bool Contains(int megahertz) const { return megahertz >= Lower && megahertz <= Upper; }
};

TMhzRange BandLimitsOf(const TRadioImage& image, TBandIndex band);
TMhzRange ProgramVfoEdgesOf(const TRadioImage& image, TBandIndex band);

/// The U.S.A./Canada version skips four ranges of its 1200 MHz band. Gives the range that holds
/// `megahertz`; the radio goes to the MHz below it instead.
std::optional<TMhzRange> SkippedRangeAt(TMarket market, TBandIndex band, int megahertz);

struct TRoundedFrequency
{
    std::string Digits; ///< in Hz, without leading zeros
    TStepIndex Step;    ///< the 1200 MHz band lacks the finest steps and takes a coarser one
    bool Changed;       ///< clamped or rounded: the user is to be told

    /// As a record holds it.
    std::string FieldText() const;
};

/// Clamps a result of TextToFrequency into `range`, the limits or the program-VFO edges of its band, and
/// rounds it down to the step. Nothing when the band has no usable range.
std::optional<TRoundedFrequency> RoundToStep(TMarket market, std::string_view frequency, TBandIndex band,
                                             TMhzRange range, TStepIndex step);

/// Spreads the radio's ascending list of lower and upper limits over the nine bands.
void ParseBandLimits(TRadioImage& image, std::string_view text);
