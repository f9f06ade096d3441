#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The radio's fixed lists of values, for the pages, the dialogs, the status bar and the listing alike.

using TTextList = std::vector<std::string>;

/// The entry at `index`, or the empty text outside the list.
std::string EntryOf(const TTextList& list, int index);

/// The entry that a stored number picks. An empty value counts as 0; one that is no number picks none.
std::string NumberedEntry(const TTextList& list, std::string_view number);

enum TStepIndex : int {
    Step5kHz,
    Step6_25kHz,
    Step10kHz,
    Step12_5kHz,
    Step15kHz,
    Step20kHz,
    Step25kHz,
    Step30kHz,
    Step50kHz,
    Step100kHz,
};

const TTextList& StepNames();

/// A step outside the table counts as the nearest one.
int StepInHz(TStepIndex step);

constexpr const char* DefaultToneNumber = "09"; // 88.5 Hz
constexpr const char* DefaultDcsCode = "0010";  // code 023

/// "88.5Hz" for "09"; empty for a number outside the table.
std::string ToneText(std::string_view toneNumber);

/// The tones on offer. They leave out number 02 (69.4 Hz), which shows as number 03.
const TTextList& ToneChoices();
int ToneChoiceOf(std::string_view toneNumber);
std::string ToneNumberOf(int choice);

const TTextList& DcsCodes();
int DcsChoiceOf(std::string_view dcsCode);
std::string DcsCodeOf(int choice);

/// "023" for "0010"; empty for an index outside the table.
std::string DcsText(std::string_view dcsCode);

/// High, Mid and Low.
const TTextList& OutputPowerNames();
const TTextList& KeyFunctionNames();
const TTextList& TimeZoneNames();
const TTextList& TimeOutTimerNames();
const TTextList& VoiceNames();
const TTextList& WaypointNames();
const TTextList& StatusTxRateNames();
const TTextList& PositionCommentNames();
const TTextList& SstvColorNames();

constexpr int BuiltInIconCount = 15;
const TTextList& AprsIconNames();
const TTextList& OrvintaIconNames();

/// The position that the icon character of a station icon such as "0,A" names.
std::optional<int> BuiltInIconOf(std::string_view stationIcon);
std::string BuiltInIconText(int position);

/// The position limit that switches the limit off.
constexpr const char* NoPositionLimit = "0000";
