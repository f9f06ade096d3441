#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Small tools for the radio's byte texts. None of them minds a text that is too short.

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr bool IsDigitOrCapital(char c)
{
    return IsDigit(c) || (c >= 'A' && c <= 'Z');
}

constexpr bool IsPrintableAscii(char c)
{
    return c >= ' ' && c <= '~';
}

constexpr bool IsOneOf(char c, std::string_view characters)
{
    return characters.find(c) != std::string_view::npos;
}

/// The character at `position`, or NUL beyond the end.
constexpr char CharAt(std::string_view text, std::size_t position)
{
    return position < text.size() ? text[position] : '\0';
}

constexpr char FirstChar(std::string_view text)
{
    return CharAt(text, 0);
}

/// Like substr, but empty where the text has ended.
std::string Slice(std::string_view text, std::size_t position, std::size_t length = std::string::npos);

bool AllDigits(std::string_view text);

/// The number that the leading digits make, 0 without any. It stops growing at 999999999.
int LeadingNumber(std::string_view text);

std::string ZeroPadded(std::int64_t number, std::size_t digits);

/// Exactly `length` characters: cut, or filled up with zeros at the end.
std::string ZeroFilled(std::string_view text, std::size_t length);

std::string Replaced(std::string_view text, char from, char to);

/// What a slot of `width` keeps of a text: no CR or LF, nothing from a NUL on, `width` - 1 characters.
std::string FitToSlot(std::string_view text, std::size_t width);

constexpr const char* FlagText(bool on)
{
    return on ? "1" : "0";
}

/// The pieces between the commas; there is always at least one.
std::vector<std::string> SplitFields(std::string_view text);
std::string JoinFields(const std::vector<std::string>& fields);
