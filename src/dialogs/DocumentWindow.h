#pragma once

/// The lists of the main window from which a record dialog is opened.
enum class TRecordList { Memory, Vfo, Call, Dtmf, Positions, Messages };

/// All that a dialog or a page knows of the window that shows the radio image.
class TDocumentWindow
{
public:
    virtual ~TDocumentWindow() = default;

    /// Rewrites every list and every settings control from the image.
    virtual void RefreshAll() = 0;

    virtual void MarkModified() = 0;

    /// Counts from 1.
    virtual int SelectedRow(TRecordList list) const = 0;
};
