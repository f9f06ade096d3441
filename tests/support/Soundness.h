#pragma once

#include "document/ChannelLine.h"
#include "document/DataFile.h"
#include "document/Listing.h"
#include "support/ImageContent.h"

// What has to hold for an image, whatever came into it from outside.

inline bool IsOneLine(std::string_view text)
{
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

/// Whether the file is all lines of at most 99 characters, each ended by CR LF.
inline bool HasWholeLines(std::string_view file)
{
    while (!file.empty()) {
        const std::size_t end = file.find("\r\n");
        if (end > 99 || !IsOneLine(file.substr(0, end)))
            return false;
        file.remove_prefix(end + 2);
    }
    return true;
}

/// The image saved and opened again, without defaults that would cover up a loss.
inline TRadioImage Reopened(const TRadioImage& image)
{
    TRadioImage opened;
    opened.SetRadioType(image.GetRecord(TableRadioType, 0));
    ReadDataFile(opened, WriteDataFile(image, ""));
    return opened;
}

/// The first thing wrong with the image's slots, its file or its listing; empty when all is well.
inline std::string FaultInTexts(const TRadioImage& image, std::string_view comment)
{
    for (const TSlot& slot : SlotsOf(image)) {
        if (slot.Text.size() >= slot.Width || !IsOneLine(slot.Text))
            return slot.Name + " holds " + slot.Text;
    }

    const std::string file = WriteDataFile(image, comment);
    if (!HasWholeLines(file))
        return "a line of the file is broken:\n" + file;

    for (const TListingPage& page : BuildListing(image, "Caption", comment)) {
        for (const std::string& row : page) {
            if (row.size() > ListingLineLength || !IsOneLine(row))
                return "the listing holds " + row;
        }
    }
    return {};
}

/// Like FaultInTexts, and the file has to come back through Open and Save.
inline std::string FaultOf(const TRadioImage& image, std::string_view comment)
{
    const std::string file = WriteDataFile(image, comment);
    if (WriteDataFile(Reopened(image), comment) != file)
        return "the file does not come back:\n" + file;
    return FaultInTexts(image, comment);
}
