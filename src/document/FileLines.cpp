/*
 * Splits the content of a data file into lines, recognises section titles, and stores record lines
 * under the number or name in their label. The lines are views into the caller's content until
 * TakeLine copies them out, so that content must outlive the walker.
 */
#include "document/FileLines.h"

#include <algorithm>

std::string TFileLines::ReadComment()
{
    TakeLine();
    return TakeLine();
}

std::optional<std::string> TFileLines::Next()
{
    if (Rest.empty())
        return std::nullopt;
    return Replaced(TakeLine(), '\t', ',');
}

std::string TFileLines::TakeLine()
{
    const std::string_view line = Rest.substr(0, Rest.find('\n'));
    // A last line without a line feed takes all that is left; the minimum then keeps the step over
    // the missing line feed from running past the end.
    Rest.remove_prefix(std::min(line.size() + 1, Rest.size()));
    return FitToSlot(line, TRadioImage::ChannelWidth);
}

std::optional<TSection> SectionOfTitle(std::string_view line, const TRecordTitles& titles)
{
    const std::pair<std::string_view, TSection> sections[] = {
        {titles.Memory, TSection::Memory},     {titles.Call, TSection::Call},
        {titles.Vfo, TSection::Vfo},           {titles.Dtmf, TSection::Dtmf},
        {RadioMenuTitle, TSection::RadioMenu}, {OrvintaMenuTitle, TSection::TncMenu},
        {AprsMenuTitle, TSection::TncMenu},    {SstvMenuTitle, TSection::SstvMenu},
        {OrrelMenuTitle, TSection::OrrelMenu},
    };
    for (const auto& [title, section] : sections) {
        // Only a line equal to the whole title counts; a title with anything behind it is data.
        if (line == title)
            return section;
    }
    return std::nullopt;
}

std::string_view LabelOf(std::string_view line)
{
    return line.substr(0, line.find(','));
}

void StoreMemoryLine(TRadioImage& image, std::string_view line)
{
    // Edge slots go by a name and not by a number, so that reading is tried first.
    image.SetMemoryRecord(EdgeSlotOf(LabelOf(line)).value_or(LeadingNumber(line)), line);
}

void StoreCallLine(TRadioImage& image, std::string_view line)
{
    // The label is compared whole, so "10" or "01" is dropped and does not land in channel 1.
    if (LabelOf(line) == "0" || LabelOf(line) == "1")
        image.SetCallRecord(LeadingNumber(line), line);
}

void StoreDtmfLine(TRadioImage& image, std::string_view line)
{
    if (IsDigit(FirstChar(line)))
        image.SetDtmfRecord(LeadingNumber(line), line);
}
