/*
 * Builds the key filters for the dialogs' text boxes; the name filter holds a reference to its
 * image, so the image must outlive each box that uses it.
 */
#include "dialogs/KeyFilters.h"

#include "platform/Messages.h"

TKeyFilter StrictKeyFilter(std::function<bool(char)> accepts, TKeyFilter::TCase letters)
{
    return {.Accepts = std::move(accepts),
            .OnRefused = [] { ShowMessage(Messages::InvalidCharacter); },
            .Case = letters};
}

TKeyFilter NameKeyFilter(const TRadioImage& image)
{
    return StrictKeyFilter([&image](char c) { return IsInNameCharacterSet(c, image.Market()); });
}

TKeyFilter NumberKeyFilter()
{
    return {.Accepts = [](char c) { return IsDigit(c) || c == '.'; }};
}
