#pragma once

#include "image/RadioImage.h"

// The ".610" document file; docs/file-format.md describes it.

/// The whole content of the file.
std::string WriteDataFile(const TRadioImage& image, std::string_view comment);

/// Stores what `content` holds and returns its comment. It clears nothing: what the file lacks stays as
/// the caller left it.
std::string ReadDataFile(TRadioImage& image, std::string_view content);

// A record with TABs for its separators, as in a file and on the clipboard.
std::string TabSeparateRecord(std::string_view record);
std::string TabSeparateMemoryRecord(std::string_view record);
std::string TabSeparateDtmfRecord(std::string_view record);
