#pragma once

#include "image/RadioImage.h"
#include "platform/TextControls.h"

/// Refuses every other character with the message "Invalid character.".
TKeyFilter StrictKeyFilter(std::function<bool(char)> accepts,
                           TKeyFilter::TCase letters = TKeyFilter::AsTyped);

/// The characters of a name in the market that the image has when the key comes.
TKeyFilter NameKeyFilter(const TRadioImage& image);

/// Digits and the point; everything else is dropped without a word.
TKeyFilter NumberKeyFilter();
