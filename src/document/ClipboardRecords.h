#pragma once

#include "image/RadioImage.h"

// Single records on their way through the clipboard. The record last read from it waits in the image's
// TableClipboard.

/// One record of the Memory page: a memory slot, a VFO, a CALL channel or a DTMF memory.
struct TRecordPlace
{
    TRecordTable Table;
    int Index;
};

enum TClipboardKind { ClipboardOfSibling = 1, ClipboardOfOwn = 2 };

/// The record as it goes onto the clipboard, with its final NUL.
std::string ClipboardPayload(const TRadioImage& image, TRecordPlace place);

/// Takes any bytes from the clipboard as the waiting record.
void TakeClipboardPayload(TRadioImage& image, std::string_view payload);

/// Whether the waiting record is of the place's kind and its frequency suits the place.
bool CanPasteRecord(const TRadioImage& image, TRecordPlace place);

/// The place keeps its key and takes the other fields of the waiting record.
void PasteRecord(TRadioImage& image, TRecordPlace place, TClipboardKind kind);

/// VFOs and CALL channels cannot be emptied.
constexpr bool CanClearRecord(TRecordPlace place)
{
    return place.Table == TableMemory || place.Table == TableDtmf;
}

void ClearRecord(TRadioImage& image, TRecordPlace place);
