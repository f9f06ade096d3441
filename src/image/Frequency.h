#pragma once

#include <optional>
#include <string>
#include <string_view>

// Frequencies and offsets are stored as digits in Hz, and shown and typed in MHz.

constexpr std::size_t FrequencyDigits = 11;

/// "00145012500" gives "145.0125": three to five decimals. An empty field stays empty.
std::string FrequencyToText(std::string_view digits);

/// "000600000" gives "0.60".
std::string OffsetToText(std::string_view digits);

/// A typed frequency as 9 or 10 digits in Hz; one far out of range gives a fixed least or greatest value.
/// Nothing unless the text is digits with at most one point.
std::optional<std::string> TextToFrequency(std::string_view text);

/// A typed offset as 8 digits in Hz, rounded down to 50 kHz and at most 29.95 MHz.
/// Nothing unless the text is digits with at most one point.
std::optional<std::string> TextToOffset(std::string_view text);

/// The radio has no AM from 470 to 599 MHz. Takes a frequency as shown or as 9 digits.
bool IsNoAmFrequency(std::string_view frequency);
