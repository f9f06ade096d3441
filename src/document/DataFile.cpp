#include "document/DataFile.h"

#include "document/FileLines.h"

namespace {

constexpr TRecordTitles Titles{"MEMORY DATA", "CALL DATA", "VFO DATA", "DTMF DATA"};

/// A channel or program-VFO record up to this length holds nothing and is not written. The reader tells
/// narrow flags from program-VFO records by it.
constexpr std::size_t LongestEmptyRecord = 4;
constexpr std::size_t LongestEmptyDtmfRecord = 1;

std::string TabSeparate(std::string_view record, std::size_t commas)
{
    std::string line(record);
    for (char& c : line) {
        if (c == ',' && commas > 0) {
            c = '\t';
            --commas;
        }
    }
    return line;
}

class TWriter
{
public:
    explicit TWriter(const TRadioImage& image) : Image(image) {}

    void Line(std::string_view text) { Content.append(text).append("\r\n"); }

    void Records(TRecordTable table, int lastIndex, std::string (*separate)(std::string_view),
                 std::size_t longestEmpty = LongestEmptyRecord)
    {
        for (int index = 0; index <= lastIndex; ++index) {
            const std::string record = Image.GetRecord(table, index);
            if (record.size() > longestEmpty)
                Line(separate(record));
        }
    }

    void Menu(std::string_view title, TMenuTable table)
    {
        Line(title);
        for (int number = 0; number < ItemCount(table); ++number)
            Line(Image.GetMenuItem({table, number}));
    }

    std::string Content;

private:
    const TRadioImage& Image;
};

std::optional<TMenuTable> MenuTableOf(TSection section)
{
    switch (section) {
    case TSection::RadioMenu: return MenuRadio;
    case TSection::TncMenu: return MenuTnc;
    case TSection::SstvMenu: return MenuSstv;
    case TSection::OrrelMenu: return MenuOrrel;
    default: return std::nullopt;
    }
}

/// Whether `lines`, which stand right behind a menu's title, hold all its items and then the title that
/// the writer puts next. If so, an item that reads like a title is a value all the same.
bool IsWholeMenu(TFileLines lines, TMenuTable table)
{
    for (int number = 0; number < ItemCount(table); ++number) {
        const auto line = lines.Next();
        if (!line || (SectionOfTitle(*line, Titles) && line->size() >= SlotWidth({table, number})))
            return false;
    }

    // Behind the radio menu's items stand up to nine program-VFO records and nine narrow flags. Behind
    // the last menus an editor may have left empty lines.
    auto line = lines.Next();
    for (int passed = 0; line && passed < 2 * BandCount; ++passed) {
        const bool mayStandBetween = table == MenuRadio ? !SectionOfTitle(*line, Titles) : line->empty();
        if (!mayStandBetween)
            break;
        line = lines.Next();
    }

    switch (table) {
    case MenuRadio: return line == OrvintaMenuTitle || line == AprsMenuTitle;
    case MenuTnc: return line == SstvMenuTitle;
    case MenuSstv: return !line || line == OrrelMenuTitle;
    case MenuOrrel: return !line;
    }
    return false;
}

std::optional<TBandIndex> BandOfLine(std::string_view line)
{
    for (const TBandIndex band : AllBands) {
        if (LabelOf(line) == BandCodeOf(band))
            return band;
    }
    return std::nullopt;
}

class TReader
{
public:
    explicit TReader(TRadioImage& image) : Image(image) {}

    void Read(TFileLines lines)
    {
        while (const auto line = lines.Next()) {
            const auto section = Counter < SureItems ? std::nullopt : SectionOfTitle(*line, Titles);
            if (section)
                Enter(*section, lines);
            else if (Section)
                Store(*Section, *line);
        }
    }

private:
    void Enter(TSection section, const TFileLines& following)
    {
        const auto table = MenuTableOf(section);
        Section = section;
        Counter = 0;
        SureItems = table && IsWholeMenu(following, *table) ? ItemCount(*table) : 0;
    }

    void Store(TSection section, const std::string& line)
    {
        const auto table = MenuTableOf(section);
        if (table && Counter < ItemCount(*table))
            Image.SetMenuItem({*table, Counter++}, line);
        else if (section == TSection::RadioMenu)
            StoreBandLine(line);
        else if (section == TSection::Memory)
            StoreMemoryLine(Image, line);
        else if (section == TSection::Call)
            StoreCallLine(Image, line);
        else if (section == TSection::Dtmf)
            StoreDtmfLine(Image, line);
        else if (const auto band = BandOfLine(line); band && section == TSection::Vfo)
            Image.SetVfoRecord(*band, line);
    }

    void StoreBandLine(const std::string& line)
    {
        if (line.size() > LongestEmptyRecord) {
            if (const auto band = BandOfLine(line))
                Image.SetProgramVfoRecord(*band, line);
        } else if (Image.Market() == MarketEurope) {
            Image.SetNarrowFlag(static_cast<TBandIndex>(Counter++ - ItemCount(MenuRadio)), line);
        }
    }

    TRadioImage& Image;
    std::optional<TSection> Section;
    int Counter = 0;   ///< the next item of the menu, and behind the radio menu's items the next narrow flag
    int SureItems = 0; ///< so many lines of this section are values, whatever they say
};

} // namespace

std::string WriteDataFile(const TRadioImage& image, std::string_view comment)
{
    TWriter file(image);
    file.Line("COMMENT");
    file.Line(FitToSlot(comment, TRadioImage::ChannelWidth));

    file.Line(Titles.Memory);
    file.Records(TableMemory, MemorySlotCount, TabSeparateMemoryRecord);
    file.Line(Titles.Call);
    file.Records(TableCall, CallChannelCount - 1, TabSeparateRecord);
    file.Line(Titles.Vfo);
    file.Records(TableVfo, Band1200, TabSeparateRecord);
    file.Line(Titles.Dtmf);
    file.Records(TableDtmf, DtmfMemoryCount - 1, TabSeparateDtmfRecord, LongestEmptyDtmfRecord);

    file.Menu(RadioMenuTitle, MenuRadio);
    file.Records(TableProgramVfo, Band1200, TabSeparateRecord);
    if (image.Market() == MarketEurope) {
        for (const TBandIndex band : AllBands)
            file.Line(image.GetNarrowFlag(band));
    }
    file.Menu(image.Market() == MarketJapan ? OrvintaMenuTitle : AprsMenuTitle, MenuTnc);
    file.Menu(SstvMenuTitle, MenuSstv);
    if (image.Market() == MarketUsaCanada)
        file.Menu(OrrelMenuTitle, MenuOrrel);
    return file.Content;
}

std::string ReadDataFile(TRadioImage& image, std::string_view content)
{
    TFileLines lines(content);
    std::string comment = lines.ReadComment();
    TReader(image).Read(lines);
    return comment;
}

std::string TabSeparateRecord(std::string_view record)
{
    return Replaced(record, ',', '\t');
}

std::string TabSeparateMemoryRecord(std::string_view record)
{
    // One more than stand before the name, so a name's first comma is a TAB too. It reads back the same.
    return TabSeparate(record, ChannelFieldCount);
}

std::string TabSeparateDtmfRecord(std::string_view record)
{
    return TabSeparate(record, PlaceOf(Field::DtmfName));
}
