#pragma once

#include "image/RadioImage.h"

// What the program's own files and the imported ones have in common: lines, sections and record labels.

/// Walks the lines of a file's content. A copy walks on by itself, which serves to look ahead.
class TFileLines
{
public:
    explicit TFileLines(std::string_view content) : Rest(content) {}

    /// Skips the first line and gives the second, with its TABs. Comes before the first Next.
    std::string ReadComment();

    /// The first 99 characters of the next line with commas for its TABs, or nothing at the end.
    std::optional<std::string> Next();

private:
    std::string TakeLine();

    std::string_view Rest;
};

enum class TSection { Memory, Call, Vfo, Dtmf, RadioMenu, TncMenu, SstvMenu, OrrelMenu };

constexpr std::string_view RadioMenuTitle = "RADIO MENU";
constexpr std::string_view OrvintaMenuTitle = "ORVINTA MENU";
constexpr std::string_view AprsMenuTitle = "APRS MENU";
constexpr std::string_view SstvMenuTitle = "SSTV MENU";
constexpr std::string_view OrrelMenuTitle = "ORREL COMMAND MENU";

/// The titles of the four record sections, in which the kinds of file differ.
struct TRecordTitles
{
    std::string_view Memory, Call, Vfo, Dtmf;
};

std::optional<TSection> SectionOfTitle(std::string_view line, const TRecordTitles& titles);

/// A record line's text up to its first comma.
std::string_view LabelOf(std::string_view line);

// Each stores a record in the slot that its label names, and drops one whose label names none.
void StoreMemoryLine(TRadioImage& image, std::string_view line);
void StoreCallLine(TRadioImage& image, std::string_view line);
void StoreDtmfLine(TRadioImage& image, std::string_view line);
