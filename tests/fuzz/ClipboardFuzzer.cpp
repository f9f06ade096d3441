/*
 * Loads arbitrary bytes as a clipboard payload and pastes them into sample slots of the memory,
 * VFO, call and DTMF tables, once for each clipboard kind. A paste that was offered must leave the
 * slot's key in place and store a name that the market can show. The image keeps the pastes of the
 * first round during the second, and its soundness is checked after each round.
 */
#include "document/ClipboardRecords.h"
#include "fuzz/Fuzz.h"

namespace {

void PasteIfOffered(TRadioImage& image, TRecordPlace place, TClipboardKind kind, const std::string& key)
{
    if (!CanPasteRecord(image, place))
        return;
    PasteRecord(image, place, kind);
    Require(image.GetRecord(place.Table, place.Index).starts_with(key + ','), "a paste changed a key");

    const Field name = place.Table == TableDtmf ? Field::DtmfName : Field::MemoryName;
    const std::string pasted = image.GetField(place.Table, place.Index, name);
    // The check may cut a name or refuse it with an empty optional, and neither equals the stored
    // name.
    Require(CheckNameText(pasted, image.Market()) == pasted,
            "a paste stored a name that the radio cannot show");
}

} // namespace

/// The input is a payload, pasted in both formats wherever Paste is offered.
void Fuzz(TRadioImage& image, std::string_view input)
{
    TakeClipboardPayload(image, input);
    for (const TClipboardKind kind : {ClipboardOfOwn, ClipboardOfSibling}) {
        for (const int slot : {1, MemorySlotCount})
            PasteIfOffered(image, {TableMemory, slot}, kind, MemorySlotLabel(slot));
        for (const TBandIndex band : AllBands)
            PasteIfOffered(image, {TableVfo, band}, kind, BandCodeOf(band));
        for (int call = 0; call < CallChannelCount; ++call)
            PasteIfOffered(image, {TableCall, call}, kind, std::to_string(call));
        PasteIfOffered(image, {TableDtmf, 9}, kind, "09");
        RequireSound(image);
    }
}
