#pragma once

#include <QString>

#include <optional>
#include <string>

/// Replaces whatever the desktop's clipboard holds by these bytes in one private format.
void PutOnClipboard(const QString& format, std::string_view bytes);

/// Nothing when the clipboard does not offer the format.
std::optional<std::string> GetFromClipboard(const QString& format);
