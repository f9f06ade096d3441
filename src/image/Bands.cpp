#include "image/Bands.h"

#include "image/Frequency.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace {

constexpr std::int64_t HzPerMhz = 1'000'000;

TStepIndex StepOfferedIn(TBandIndex band, TStepIndex step)
{
    step = std::clamp(step, Step5kHz, Step100kHz);
    if (band == Band1200 && (step == Step5kHz || step == Step15kHz))
        return Step10kHz;
    if (band == Band1200 && step == Step6_25kHz)
        return Step12_5kHz;
    return step;
}

} // namespace

std::vector<TBandIndex> BandsOf(const TRadioImage& image)
{
    std::vector<TBandIndex> bands(AllBands.begin(), AllBands.end());
    if (!image.HasWideBand())
        std::erase_if(bands, IsWideBandOnly);
    return bands;
}

std::string BandLabel(TBandIndex band, TMarket market)
{
    const bool is440 = market == MarketUsaCanada;
    switch (band) {
    case Band118: return "118MHz";
    case Band144: return "144MHz";
    case BandS144: return "S144MHz";
    case Band200: return "200MHz";
    case Band300: return "300MHz";
    case BandS300: return "S300MHz";
    case Band430: return is440 ? "440MHz" : "430MHz";
    case BandS430: return is440 ? "S440MHz" : "S430MHz";
    case Band1200: return "1200MHz";
    }
    return {};
}

TBandIndex TextToBandIndex(const TRadioImage& image, std::string_view text)
{
    const bool wide = image.HasWideBand();
    const auto digits = std::ranges::find_if_not(text, IsDigit) - text.begin();
    const char second = CharAt(text, 1);

    if (digits == 4 || digits == 10)
        return wide ? Band1200 : Band430;
    if (digits == 0) {
        if (second == '1')
            return BandS144;
        return second == '3' && wide ? BandS300 : BandS430;
    }
    if (!wide)
        return text[0] <= '2' ? Band144 : Band430;

    switch (text[0]) {
    case '0': return Band118;
    case '1': return IsOneOf(second, "012") || (second == '3' && CharAt(text, 2) < '6') ? Band118 : Band144;
    case '2': return Band200;
    case '3': return Band300;
    case '8':
    case '9': return Band1200;
    default: return Band430;
    }
}

TMhzRange BandLimitsOf(const TRadioImage& image, TBandIndex band)
{
    return {LeadingNumber(image.GetField(TableBandLimit, band, Field::LowerLimit)),
            LeadingNumber(image.GetField(TableBandLimit, band, Field::UpperLimit))};
}

TMhzRange ProgramVfoEdgesOf(const TRadioImage& image, TBandIndex band)
{
    return {LeadingNumber(image.GetField(TableProgramVfo, band, Field::LowerEdge)),
            LeadingNumber(image.GetField(TableProgramVfo, band, Field::UpperEdge))};
}

std::optional<TMhzRange> SkippedRangeAt(TMarket market, TBandIndex band, int megahertz)
{
    constexpr TMhzRange Skipped[] = {{824, 848}, {869, 893}, {914, 933}, {1213, 1228}};
    if (market != MarketUsaCanada || band != Band1200)
        return std::nullopt;
    for (const TMhzRange& range : Skipped) {
        if (range.Contains(megahertz))
            return range;
    }
    return std::nullopt;
}

std::string TRoundedFrequency::FieldText() const
{
    return std::string(FrequencyDigits - Digits.size(), '0') + Digits;
}

std::optional<TRoundedFrequency> RoundToStep(TMarket market, std::string_view frequency, TBandIndex band,
                                             TMhzRange range, TStepIndex step)
{
    if (!range.IsUsable())
        return std::nullopt;

    frequency = frequency.substr(0, FrequencyDigits);
    std::int64_t hz = 0;
    std::from_chars(frequency.data(), frequency.data() + frequency.size(), hz);
    const auto megahertz = static_cast<int>(hz / HzPerMhz);

    if (const auto skipped = SkippedRangeAt(market, band, megahertz))
        hz = (skipped->Lower - 1) * HzPerMhz;
    if (megahertz < range.Lower)
        hz = range.Lower * HzPerMhz;
    else if (megahertz > range.Upper)
        hz = (range.Upper + 1) * HzPerMhz - 1;

    step = StepOfferedIn(band, step);
    const std::int64_t remainder = hz % StepInHz(step);
    hz -= remainder;
    if (hz / HzPerMhz < range.Lower)
        hz += StepInHz(step);
    return TRoundedFrequency{std::to_string(hz), step, !range.Contains(megahertz) || remainder != 0};
}

void ParseBandLimits(TRadioImage& image, std::string_view text)
{
    for (const TBandIndex band : AllBands)
        image.SetBandLimit(band, "");

    // The radio lists a band right before its "S" twin, so one toggle tells all three pairs apart.
    bool twinIsNext = false;
    const auto bandOf = [&twinIsNext](const std::string& lower) {
        if (lower < "00136")
            return Band118;
        if (lower < "00200")
            return std::exchange(twinIsNext, !twinIsNext) ? BandS144 : Band144;
        if (lower < "00300")
            return Band200;
        if (lower < "00400")
            return std::exchange(twinIsNext, !twinIsNext) ? BandS300 : Band300;
        if (lower < "00600")
            return std::exchange(twinIsNext, true) ? BandS430 : Band430;
        return Band1200;
    };

    std::vector<std::string> limits = SplitFields(text);
    if (limits.back().empty())
        limits.pop_back();
    for (std::size_t i = 0; i + 1 < limits.size(); i += 2) {
        const std::string lower = Slice(limits[i], 0, 5);
        image.SetBandLimit(bandOf(lower), lower + ',' + Slice(limits[i + 1], 0, 5));
    }
}
