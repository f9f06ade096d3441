#pragma once

#include "image/RadioImage.h"
#include "radio/RadioFirmware.h"

/// A new document for that radio, with its type and its band limits.
TRadioImage NewImageFor(const TRadioContents& radio);

/// The same with every record in use, and with values that differ from the defaults and from one another.
TRadioImage FullImageFor(const TRadioContents& radio);

/// Every field and item under a name of its own. A field that is missing and one that is empty are alike.
std::map<std::string, std::string> FieldsOf(const TRadioImage& image);
