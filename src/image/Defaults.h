#pragma once

#include "image/RadioImage.h"
#include "image/ValueTables.h"

// What a radio holds when it leaves the factory, by the type record in the image.

constexpr const char* DefaultRemoteControlCode = "846";

/// The type record that stands for a market until a read brings the radio's own.
std::string BuiltInTypeRecord(TMarket market);

/// The limits that stand for a band until a read brings the radio's own.
std::string DefaultBandLimit(TBandIndex band, TMarket market);

/// The VFOs, the CALL channels, the program-VFO edges and the narrow flags.
void SetDefaultVfoAndCallRecords(TRadioImage& image);

void SetDefaultMenuSettings(TRadioImage& image);

/// A new document: no memories, and everything else at its default.
void ResetToDefaults(TRadioImage& image);

/// After a read: empties the wide-band VFOs of a radio without them, or fills them if none came back.
void SetDefaultWideBandVfos(TRadioImage& image);

/// The offset field for a channel that has none, by its receive frequency field.
std::string DefaultOffset(std::string_view rxFrequency, TMarket market);

// What the channel dialogs show for an empty field; frequencies in MHz.
std::string GetDefaultVhfFrequency(const TRadioImage& image);
std::string GetDefaultUhfFrequency(const TRadioImage& image);
std::string GetDefault1200Frequency(const TRadioImage& image);
TStepIndex GetDefaultVhfStep(const TRadioImage& image);
TStepIndex GetDefaultUhfStep(const TRadioImage& image);
