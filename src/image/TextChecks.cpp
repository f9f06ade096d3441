/*
 * Checks names, callsigns, lists and SSTV texts and works out the form to store. Apart from the
 * name check, which returns the name or nothing, the checks answer with a TCheckResult: a pass
 * with the stored form, a failure, or the position of a misplaced comma or hyphen. A final hyphen
 * in a callsign or a final comma in a list can pass, and the stored form leaves it out. Empty text
 * passes each check.
 */
#include "image/TextChecks.h"

#include <algorithm>

namespace {

constexpr std::size_t LongestCallsign = 6;
constexpr int HighestSsid = 15;
constexpr std::size_t MostCallsigns = 8;
constexpr std::size_t MostGroups = 6;

TCheckResult Passed(std::string storedForm)
{
    return {.Outcome = TCheckResult::Pass, .StoredForm = std::move(storedForm)};
}

TCheckResult Failed()
{
    return {.Outcome = TCheckResult::Fail};
}

TCheckResult TrimAt(std::size_t position)
{
    return {.Outcome = TCheckResult::Trim, .TrimPosition = position};
}

std::string WithoutFinal(std::string_view text, char separator)
{
    return std::string(text.ends_with(separator) ? text.substr(0, text.size() - 1) : text);
}

/// A hyphen without its SSID is well formed: the user is still typing.
bool IsWellFormedCallsign(std::string_view callsign)
{
    const std::size_t hyphen = std::min(callsign.find('-'), callsign.size());
    // Without a hyphen this starts past the end, and the SSID is empty. "ABCDEF-15" passes;
    // "ABC-0", "ABC-16" and a second hyphen fail.
    const std::string ssid = Slice(callsign, hyphen + 1);
    return hyphen <= LongestCallsign && AllDigits(ssid) && !ssid.starts_with('0') &&
           LeadingNumber(ssid) <= HighestSsid;
}

// Finds gaps between entries only. The callers handle a leading comma before this, and a single
// final comma is allowed.
bool HasEmptyEntry(std::string_view list)
{
    return list.find(",,") != std::string_view::npos;
}

} // namespace

bool IsInNameCharacterSet(char c, TMarket market)
{
    // Where char is signed, bytes from 0x80 up are negative, and the range tests below would go
    // wrong.
    const auto code = static_cast<unsigned char>(c);
    if (IsPrintableAscii(c))
        return true;
    if (market == MarketJapan)
        return code >= 0xA1 && code <= 0xDF;
    // The two lists work in opposite ways: from 0xC0 up the first names the refused bytes, below
    // that the second names the accepted ones.
    return code >= 0xC0 ? !IsOneOf(c, "\xD7\xDE\xF7\xFE") : IsOneOf(c, "\x8A\x8C\x9A\x9C\x9F");
}

std::optional<std::string> CheckNameText(std::string_view text, TMarket market)
{
    // Because the cut comes first, a bad character after the eighth is dropped rather than
    // refused.
    std::string name = Slice(text, 0, NameLength);
    if (!std::ranges::all_of(name, [market](char c) { return IsInNameCharacterSet(c, market); }))
        return std::nullopt;
    return name;
}

bool IsCallsignCharacter(char c)
{
    return IsDigitOrCapital(c) || c == '-';
}

bool IsSstvCharacter(char c)
{
    return IsDigitOrCapital(c) || IsOneOf(c, "-/!? ");
}

TCheckResult CheckCallsignText(std::string_view text)
{
    if (text.starts_with('-'))
        return TrimAt(0);
    if (!std::ranges::all_of(text, IsCallsignCharacter) || !IsWellFormedCallsign(text))
        return Failed();
    return Passed(WithoutFinal(text, '-'));
}

TCheckResult CheckCallsignListText(std::string_view text)
{
    if (text.starts_with(','))
        return TrimAt(0);
    // The first offending character decides the answer: "AB,-1" is trimmed at 3. Testing for 0
    // first keeps the look at the previous character inside the text.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsCallsignCharacter(text[i]) && text[i] != ',')
            return Failed();
        if (text[i] == '-' && (i == 0 || text[i - 1] == ','))
            return TrimAt(i);
    }

    std::vector<std::string> callsigns = SplitFields(text);
    // A final comma adds an empty entry that counts too, so eight callsigns and a comma make nine
    // and fail.
    if (callsigns.size() > MostCallsigns || HasEmptyEntry(text) ||
        !std::ranges::all_of(callsigns, IsWellFormedCallsign))
        return Failed();
    // Hyphens go first, entry by entry, and then the final comma: "AB-,CD," is stored as "AB,CD".
    for (std::string& callsign : callsigns)
        callsign = WithoutFinal(callsign, '-');
    return Passed(WithoutFinal(JoinFields(callsigns), ','));
}

TCheckResult CheckGroupListText(std::string_view text, std::size_t longestName, bool starAllowed)
{
    if (text.starts_with(','))
        return TrimAt(0);

    const auto isAllowed = [&](char c) { return IsCallsignCharacter(c) || (starAllowed && c == '*'); };
    // Length and characters are all that count here. Unlike in a callsign, a hyphen may stand
    // anywhere, and no SSID is checked.
    const auto isName = [&](const std::string& name) {
        return name.size() <= longestName && std::ranges::all_of(name, isAllowed);
    };
    const std::vector<std::string> names = SplitFields(text);
    if (names.size() > MostGroups || HasEmptyEntry(text) || !std::ranges::all_of(names, isName))
        return Failed();
    return Passed(WithoutFinal(text, ','));
}

TCheckResult CheckSstvText(std::string_view text)
{
    return std::ranges::all_of(text, IsSstvCharacter) ? Passed(std::string(text)) : Failed();
}
