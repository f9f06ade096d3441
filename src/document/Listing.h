#pragma once

#include "image/RadioImage.h"

constexpr std::size_t RowsPerPage = 60;

/// The rows of one printed page; most pages leave some empty.
using TListingPage = std::array<std::string, RowsPerPage>;

/// The whole image in words, every page headed by `caption`.
std::vector<TListingPage> BuildListing(const TRadioImage& image, std::string_view caption,
                                       std::string_view comment);
