#pragma once

#include "image/RadioImage.h"

/// The most characters that a line of the listing holds.
constexpr std::size_t ListingLineLength = 99;

/// A memory channel, VFO or CALL channel in words: label, frequency, step, and whatever is switched on.
std::string FormatChannelLine(const TRadioImage& image, TRecordTable table, int index);

/// "+", "-" or "-7.6"; empty for simplex.
std::string ShiftSign(TShiftCode shift);
