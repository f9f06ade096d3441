/*
 * Shows the image's memory channels, VFOs, CALL channels and DTMF memories in four grids and tells
 * which record is selected. A focused grid becomes the active list through Activate, and
 * SelectedRecord turns its row into a table and index. Activate and row clicks both raise
 * OnSelect. UpdateGridLabels must run before Refresh, because it fills VfoBands, by which the VFO
 * rows are filled and looked up. The page only reads the image.
 */
#include "app/MemoryPage.h"

#include "image/Bands.h"
#include "image/Frequency.h"
#include "platform/Form.h"
#include "platform/Look.h"

namespace {

// Column numbers shared by the four grids. Only the memory list fills the mark column, and only it
// has names.
enum TColumn { MarkColumn, LabelColumn, ValueColumn, NameColumn };

std::string FrequencyCell(const TRadioImage& image, TRecordTable table, int index)
{
    const std::string frequency = image.GetField(table, index, Field::RxFrequency);
    // A field of one character or none marks an unused record. Refresh relies on the empty result
    // to blank the mark and the name too.
    return frequency.size() > 1 ? FrequencyToText(frequency) : "";
}

} // namespace

TMemoryPage::TMemoryPage(const TRadioImage& image)
    : StringGrid1(
          new TStringGrid("StringGrid1", {245, 274}, 15, {{" ch.", 27}, {" RX Frequency", 89}, {" Name"}})),
      StringGrid2(new TStringGrid("StringGrid2", {177, 55}, 3, {{"Band", 58}, {"Rx Frequency"}})),
      StringGrid3(new TStringGrid("StringGrid3", {177, 55}, 3, {{"Band", 59}, {"Rx Frequency"}})),
      StringGrid4(new TStringGrid("StringGrid4", {209, 104}, 5, {{"No.", 23}, {"DTMF Code"}})), Image(image)
{
    setObjectName("TabSheet1");
    AddList(TableMemory, new TGroupBox("GroupBox1", "Memory channel"), {4, 4, 262, 293}, StringGrid1,
            {8, 16});
    AddList(TableVfo, new TGroupBox("GroupBox2", "VFO"), {276, 4, 193, 77}, StringGrid2, {8, 16});
    AddList(TableCall, new TGroupBox("GroupBox3", "CALL channel"), {276, 86, 193, 77}, StringGrid3, {8, 16});
    AddList(TableDtmf, new TGroupBox("GroupBox4", "DTMF memory"), {276, 169, 223, 128}, StringGrid4, {8, 17});

    StringGrid1->SetDataRowCount(MemorySlotCount);
    // Slots count from 1 and so equal their grid rows. CALL channels and DTMF memories count from
    // 0 and sit one row lower than their index: DTMF memory 0 is in row 1.
    for (int slot = 1; slot <= MemorySlotCount; ++slot)
        StringGrid1->SetCell(LabelColumn, slot, MemorySlotLabel(slot));
    StringGrid3->SetDataRowCount(CallChannelCount);
    StringGrid4->SetDataRowCount(DtmfMemoryCount);
    for (int memory = 0; memory < DtmfMemoryCount; ++memory)
        StringGrid4->SetCell(LabelColumn, memory + 1, std::to_string(memory));
    // Comes after the four AddList calls so that each group is there to be set bold or plain.
    // Nobody can have attached to OnSelect yet.
    Activate(TableMemory);
}

// Puts the grid in its group and the group on the page, which makes Qt delete them with the page.
// The table is captured so that focus on the grid activates the right list.
void TMemoryPage::AddList(TRecordTable table, TGroupBox* group, QRect place, TStringGrid* grid,
                          QPoint gridPlace)
{
    Groups[table] = group;
    group->setParent(this);
    group->setGeometry(place);
    grid->setParent(group);
    grid->move(gridPlace);
    grid->OnClick = [this] { Raise(OnSelect); };
    WatchFocus(grid, [this, table](bool entered) {
        if (entered)
            Activate(table);
    });
}

void TMemoryPage::Activate(TRecordTable table)
{
    ActiveGrid = table;
    for (const auto& [listed, group] : Groups)
        group->SetBold(listed == table);
    Raise(OnSelect);
}

void TMemoryPage::UpdateMarketLayout()
{
    for (TStringGrid* grid : {StringGrid1, StringGrid2, StringGrid3})
        grid->SetCharset(CharsetOf(Image.Market()));
}

void TMemoryPage::UpdateGridLabels()
{
    // Kept rather than asked for again, so rows and bands stay matched until the labels are next
    // rebuilt.
    VfoBands = BandsOf(Image);
    StringGrid2->SetDataRowCount(static_cast<int>(VfoBands.size()));
    for (int row = 1; const TBandIndex band : VfoBands)
        StringGrid2->SetCell(LabelColumn, row++, BandLabel(band, Image.Market()));
    // Row 1 gets the first transmit band and Refresh puts CALL record 0 there, so TransmitBands
    // must keep the order of the CALL records.
    for (int row = 1; const TBandIndex band : TransmitBands)
        StringGrid3->SetCell(LabelColumn, row++, BandLabel(band, Image.Market()));
}

void TMemoryPage::Refresh()
{
    for (int slot = 1; slot <= MemorySlotCount; ++slot) {
        const std::string frequency = FrequencyCell(Image, TableMemory, slot);
        const bool inUse = !frequency.empty();
        // Edge slots are never shown as locked out, whatever their records hold.
        const bool lockedOut = !IsEdgeSlot(slot) && Image.GetField(TableMemory, slot, Field::LockOut) == "1";
        StringGrid1->SetCell(MarkColumn, slot, inUse && lockedOut ? "*" : "");
        StringGrid1->SetCell(ValueColumn, slot, frequency);
        StringGrid1->SetCell(NameColumn, slot,
                             inUse ? Image.GetField(TableMemory, slot, Field::MemoryName) : "");
    }
    for (int row = 1; const TBandIndex band : VfoBands)
        StringGrid2->SetCell(ValueColumn, row++, FrequencyCell(Image, TableVfo, band));
    for (int call = 0; call < CallChannelCount; ++call)
        StringGrid3->SetCell(ValueColumn, call + 1, FrequencyCell(Image, TableCall, call));
    for (int memory = 0; memory < DtmfMemoryCount; ++memory)
        StringGrid4->SetCell(ValueColumn, memory + 1, Image.GetField(TableDtmf, memory, Field::DtmfCode));
}

TRecordPlace TMemoryPage::SelectedRecord() const
{
    switch (ActiveGrid) {
    case TableVfo:
        // The row is held within the list: with 3 bands, row 5 gives the band at index 2 and row 0
        // the one at index 0. VfoBands must not be empty here, so UpdateGridLabels has to have
        // run.
        return {TableVfo, VfoBands[std::clamp<int>(StringGrid2->Row(), 1, std::ssize(VfoBands)) - 1]};
    case TableCall: return {TableCall, StringGrid3->Row() - 1};
    case TableDtmf: return {TableDtmf, StringGrid4->Row() - 1};
    default: return {TableMemory, StringGrid1->Row()};
    }
}
