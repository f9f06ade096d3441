#pragma once

#include "document/ClipboardRecords.h"
#include "platform/Controls.h"
#include "platform/StringGrid.h"

#include <map>

/// The four record lists. One of them is the active list, on whose selected row the Edit commands act.
class TMemoryPage : public QWidget
{
public:
    explicit TMemoryPage(const TRadioImage& image);

    void UpdateMarketLayout();

    /// The rows and their labels, which depend on the radio's type.
    void UpdateGridLabels();

    void Refresh();

    /// The record in the selected row of the active list.
    TRecordPlace SelectedRecord() const;

    /// When another list becomes active or another row selected.
    TEvent OnSelect;

    TStringGrid* const StringGrid1; ///< memory channels
    TStringGrid* const StringGrid2; ///< VFOs
    TStringGrid* const StringGrid3; ///< CALL channels
    TStringGrid* const StringGrid4; ///< DTMF memories

private:
    void AddList(TRecordTable table, TGroupBox* group, QRect place, TStringGrid* grid, QPoint gridPlace);
    void Activate(TRecordTable table);

    const TRadioImage& Image;
    std::map<TRecordTable, TGroupBox*> Groups;
    TRecordTable ActiveGrid = TableMemory;

    /// The band of each row of the VFO list. During a read the image's type changes before the list does.
    std::vector<TBandIndex> VfoBands;
};
