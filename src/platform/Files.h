#pragma once

#include <QString>

#include <optional>
#include <stdexcept>
#include <string>

/// Nothing when the file cannot be opened or read, is no plain file, or is far too large for a document.
std::optional<std::string> ReadWholeFile(const QString& name);

class EFileOpenError : public std::runtime_error
{
    using runtime_error::runtime_error;
};

/// Its text is the system's reason.
class EFileWriteError : public std::runtime_error
{
    using runtime_error::runtime_error;
};

/// Replaces the file in one step. When it throws one of the two errors above, an old file is intact.
void WriteWholeFile(const QString& name, std::string_view content);
