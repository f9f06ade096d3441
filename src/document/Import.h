#pragma once

#include "image/RadioImage.h"

// The files of the sibling programs. Both functions take an image at its defaults.

/// Converts the records and menu values of a ZEP-R6 file and returns its comment.
std::string ImportR6File(TRadioImage& image, std::string_view content);

/// A ".q5" file is accepted, but nothing in it suits this radio.
inline void ImportQ5File() {}
