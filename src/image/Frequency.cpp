/*
 * Converts frequencies and offsets between digits in Hz and the MHz text a user reads and types.
 * Both typed conversions go through ParseTypedNumber and pass its refusal on as nothing, while
 * numbers out of range become fixed values. Stored digits are brought to a fixed length first, so
 * that the cuts by position stay inside the text.
 */
#include "image/Frequency.h"

#include "image/Text.h"

namespace {

struct TTypedNumber
{
    int Whole;
    std::optional<std::string> Decimals; ///< nothing when no point was typed
};

std::optional<TTypedNumber> ParseTypedNumber(std::string_view text)
{
    // Without a point `whole` is the entire text. A second point lands in the decimals and fails
    // the digit check. Empty text passes as 0 without decimals.
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    TTypedNumber number{LeadingNumber(whole), std::nullopt};
    if (point != std::string_view::npos)
        number.Decimals = text.substr(point + 1);
    if (!AllDigits(whole) || !AllDigits(number.Decimals.value_or("")))
        return std::nullopt;
    return number;
}

} // namespace

std::string FrequencyToText(std::string_view digits)
{
    if (digits.empty())
        return {};
    const std::string hz = ZeroFilled(digits, FrequencyDigits);
    const std::string megahertz = hz[1] == '0' ? hz.substr(2, 3) : hz.substr(1, 4);
    std::string decimals = hz.substr(5, 5);
    // "01250" becomes "0125", but "00000" stops at "000".
    while (decimals.size() > 3 && decimals.back() == '0')
        decimals.pop_back();
    return megahertz + '.' + decimals;
}

std::string OffsetToText(std::string_view digits)
{
    const std::string hz = ZeroFilled(digits, 5);
    return (hz[1] == '0' ? hz.substr(2, 1) : hz.substr(1, 2)) + '.' + hz.substr(3, 2);
}

std::optional<std::string> TextToFrequency(std::string_view text)
{
    const auto number = ParseTypedNumber(text);
    if (!number)
        return std::nullopt;
    if (number->Whole < 100)
        return "000000000";
    if (!number->Decimals && number->Whole >= 1300)
        return "1299999999";
    if (number->Whole > 9999)
        return "9999999999";
    return std::to_string(number->Whole) + ZeroFilled(number->Decimals.value_or(""), 6);
}

std::optional<std::string> TextToOffset(std::string_view text)
{
    const auto number = ParseTypedNumber(text);
    if (!number)
        return std::nullopt;
    if (number->Whole >= 30)
        return "29950000";
    const int hundredths = LeadingNumber(ZeroFilled(number->Decimals.value_or(""), 2));
    // For "0.63" the 63 hundredths lose their remainder of 3, and 60 becomes "0060" and then
    // "00600000".
    return ZeroPadded(number->Whole * 100 + hundredths - hundredths % 5, 4) + "0000";
}

// Compares the leading digits alone, so the zeros in front of an 11-digit stored frequency would
// hide the band.
bool IsNoAmFrequency(std::string_view frequency)
{
    return FirstChar(frequency) == '5' || (FirstChar(frequency) == '4' && CharAt(frequency, 1) >= '7');
}
