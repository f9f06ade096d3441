/*
 * Lays the whole image out as pages of text. BuildListing gathers the entries of one section after
 * another, and TPager spreads them over pages that each start with the caption and an empty row.
 * Unused records are passed on as empty entries, which the pager leaves out, so they take up no
 * row.
 */
#include "document/Listing.h"

#include "document/ChannelLine.h"
#include "document/MenuLines.h"

namespace {

/// Deals lines onto pages.
class TPager
{
public:
    // Only a view of the caption is kept and it is written again on each new page, so its text
    // must live as long as the pager.
    explicit TPager(std::string_view caption) : Caption(caption) { NewPage(); }

    // Does not turn the page: the caller makes sure that a row is free. Longer text is cut without
    // notice.
    void Write(std::string_view line) { Pages.back().at(Row++) = line.substr(0, ListingLineLength); }

    void WriteEntries(const TEntries& entries)
    {
        for (const std::string& entry : entries) {
            if (Row >= RowsPerPage)
                NewPage();
            if (!entry.empty())
                Write(entry);
        }
    }

    /// An empty row, the title and a first entry stay together.
    void WriteSection(std::string_view title, const TEntries& entries)
    {
        // Exactly three free rows are enough. On a new page the empty row below the caption does
        // the separating, so none is added.
        if (Row + 3 > RowsPerPage)
            NewPage();
        else
            Write("");
        Write(title);
        WriteEntries(entries);
    }

    std::vector<TListingPage> Pages;

private:
    void NewPage()
    {
        Pages.emplace_back();
        Row = 0;
        Write(Caption);
        Write("");
    }

    std::string_view Caption;
    std::size_t Row = 0;
};

TEntries ChannelEntries(const TRadioImage& image, TRecordTable table, int first, int last)
{
    TEntries entries;
    for (int index = first; index <= last; ++index) {
        // A receive frequency of at most one character marks a channel that is not in use.
        const bool inUse = image.GetField(table, index, Field::RxFrequency).size() > 1;
        entries.push_back(inUse ? FormatChannelLine(image, table, index) : "");
    }
    return entries;
}

TEntries DtmfEntries(const TRadioImage& image)
{
    // Sized in advance, so a memory without a code simply keeps its empty entry.
    TEntries entries(DtmfMemoryCount);
    for (int memory = 0; memory < DtmfMemoryCount; ++memory) {
        const std::string code = image.GetField(TableDtmf, memory, Field::DtmfCode);
        const std::string name = image.GetField(TableDtmf, memory, Field::DtmfName);
        if (code.empty())
            continue;
        entries[memory] = image.GetField(TableDtmf, memory, Field::DtmfNumber) + ' ' + code;
        if (!name.empty())
            entries[memory] += " Name:" + name;
    }
    return entries;
}

} // namespace

std::vector<TListingPage> BuildListing(const TRadioImage& image, std::string_view caption,
                                       std::string_view comment)
{
    TPager pager(caption);
    if (!comment.empty()) {
        pager.Write("[Comment]");
        pager.Write(comment);
        pager.Write("");
    }
    // Written directly and not through WriteSection, because an empty row already stands above it,
    // from the page's head or from behind the comment.
    pager.Write("[Memory Channel]");
    // Memory slots count from 1, unlike the CALL channels and DTMF memories, which count from 0.
    pager.WriteEntries(ChannelEntries(image, TableMemory, 1, MemorySlotCount));
    pager.WriteSection("[VFO]", ChannelEntries(image, TableVfo, Band118, Band1200));
    pager.WriteSection("[CALL Channel]", ChannelEntries(image, TableCall, 0, CallChannelCount - 1));
    pager.WriteSection("[DTMF Memory]", DtmfEntries(image));
    pager.WriteSection("[Radio Menu]", RadioMenuEntries(image));
    pager.WriteSection(image.Market() == MarketJapan ? "[ORVINTA Menu]" : "[APRS Menu]",
                       TncMenuEntries(image));
    pager.WriteSection("[SSTV Menu]", SstvMenuEntries(image));
    if (image.Market() == MarketUsaCanada)
        pager.WriteSection("[Orrel command Menu]", OrrelMenuEntries(image));
    // Pages is a member of a local object, which a plain return would copy, hence the explicit
    // move.
    return std::move(pager.Pages);
}
