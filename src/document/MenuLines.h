#pragma once

#include "image/RadioImage.h"

// The menu settings in words, for the listing.

/// The entries of a section. One that this radio lacks is an empty text: it prints nothing, but it counts
/// where pages break.
using TEntries = std::vector<std::string>;

TEntries RadioMenuEntries(const TRadioImage& image);
TEntries TncMenuEntries(const TRadioImage& image);
TEntries SstvMenuEntries(const TRadioImage& image);
TEntries OrrelMenuEntries(const TRadioImage& image);
