/*
 * Cuts, pads, reads and joins the short texts that records and fields are made of. Callers lean on
 * these functions to absorb texts of the wrong length. JoinFields turns the pieces from
 * SplitFields back into the same text, and FitToSlot decides what a slot of the radio image keeps.
 */
#include "image/Text.h"

#include <algorithm>

std::string Slice(std::string_view text, std::size_t position, std::size_t length)
{
    // substr throws when the position lies past the end, hence the clamp.
    return std::string(text.substr(std::min(position, text.size()), length));
}

// Empty text passes, which lets a typed number end at its point.
bool AllDigits(std::string_view text)
{
    return std::ranges::all_of(text, IsDigit);
}

int LeadingNumber(std::string_view text)
{
    constexpr std::int64_t Largest = 999'999'999;
    std::int64_t number = 0;
    for (const char c : text) {
        if (!IsDigit(c))
            break;
        // Capping at each step keeps the product far inside 64 bits and the result inside an int,
        // however long the text.
        number = std::min(number * 10 + (c - '0'), Largest);
    }
    return static_cast<int>(number);
}

std::string ZeroPadded(std::int64_t number, std::size_t digits)
{
    const std::string text = std::to_string(number);
    // The min keeps the unsigned subtraction from wrapping. A longer number is not cut: 1000 in
    // three digits stays "1000".
    return std::string(digits - std::min(digits, text.size()), '0') + text;
}

std::string ZeroFilled(std::string_view text, std::size_t length)
{
    std::string filled(text);
    filled.resize(length, '0');
    return filled;
}

std::string Replaced(std::string_view text, char from, char to)
{
    std::string replaced(text);
    std::ranges::replace(replaced, from, to);
    return replaced;
}

std::string FitToSlot(std::string_view text, std::size_t width)
{
    std::string kept;
    for (const char c : text) {
        // Adding 1 to the size, rather than taking 1 from the width, also works for a width of 0.
        if (c == '\0' || kept.size() + 1 >= width)
            break;
        if (c != '\r' && c != '\n')
            kept += c;
    }
    return kept;
}

std::vector<std::string> SplitFields(std::string_view text)
{
    std::vector<std::string> fields(1);
    for (const char c : text) {
        if (c == ',')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

std::string JoinFields(const std::vector<std::string>& fields)
{
    std::string text;
    for (const std::string& field : fields)
        text += field + ',';
    // Calling pop_back on an empty string is undefined, and an empty list leaves one.
    if (!text.empty())
        text.pop_back();
    return text;
}
